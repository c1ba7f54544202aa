/*
 * Reads a family's page as Markdown lines. section collects the lines under one "## " heading,
 * member_row reads the table in the Members section, and blocks_naming splits a section into
 * blocks and keeps those that name a word. Both readers split text with lines_of. cells, bare and
 * trim do the table work, and is_item and is_code tell list items and indented code from
 * paragraphs. find_word decides every whole-word match.
 */
#include "page.hpp"

#include <cctype>

#include "session.hpp"

namespace page {
namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The cells of a table row "| a | b |", with "\|" standing for a bar inside a cell.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> all;
    std::string cell;
    // When the trimmed row starts with a bar, the cells start after that bar. Each further bar
    // closes a cell, and text after the last bar counts only when it is not blank: "| a | b |"
    // gives a and b.
    for (std::size_t i = trim(row).front() == '|' ? row.find('|') + 1 : 0; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (row[i] == '|') {
            all.push_back(trim(cell));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    if (!trim(cell).empty()) all.push_back(trim(cell));
    return all;
}

// A member's name as a cell may write it: `klargest07`, **klargest07**.
std::string bare(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '`' && c != '*') out += c;
    return out;
}

bool is_item(const std::string& line) {
    const std::string t = trim(line);
    // An item is "- " or "* " indented by at most one space; deeper bullets are not items here.
    return line.find_first_not_of(' ') < 2 && (t.rfind("- ", 0) == 0 || t.rfind("* ", 0) == 0);
}

bool is_code(const std::string& line) { return line.rfind("    ", 0) == 0 || line.rfind("\t", 0) == 0; }

}  // namespace

std::string section(const std::string& page, const std::string& heading) {
    std::string text;
    bool inside = false;
    for (const std::string& line : lines_of(page)) {
        // Only "## " lines bound a section. "### " does not begin with "## ", so subsections stay
        // inside it, and only the first section with the heading is read.
        if (line.rfind("## ", 0) == 0) {
            if (inside) break;
            inside = trim(line.substr(3)) == heading;
            continue;
        }
        if (inside) text += line + "\n";
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> member_row(const std::string& page, const std::string& member) {
    std::vector<std::string> headings;
    for (const std::string& line : lines_of(section(page, "Members"))) {
        if (trim(line).rfind('|', 0) != 0) continue;
        const std::vector<std::string> row = cells(line);
        // The first bar row holds the headings. The separator row under it is read like any other
        // row and passed over, since its first cell is not the member.
        if (headings.empty()) {
            headings = row;
            continue;
        }
        if (row.empty() || bare(row[0]) != member) continue;
        std::vector<std::pair<std::string, std::string>> found;
        // Cells past the last heading get an empty heading.
        for (std::size_t i = 1; i < row.size(); ++i) found.emplace_back(i < headings.size() ? headings[i] : "", row[i]);
        return found;
    }
    return {};
}

std::vector<std::string> blocks_naming(const std::string& section, const std::string& word) {
    // Blocks: "### " subsections whole; otherwise paragraphs and list items, a code block
    // staying with what comes before it.
    std::vector<std::string> blocks;
    bool in_subsection = false, after_blank = true, in_fence = false;
    for (const std::string& line : lines_of(section)) {
        const bool fence = trim(line).rfind("```", 0) == 0;
        // Inside a fence nothing starts a block. Once a "### " has been seen, only another "### "
        // starts one, so the rest of the section goes to subsections whole.
        const bool starts =
            !in_fence &&
            (line.rfind("### ", 0) == 0 ||
             (!in_subsection && (is_item(line) || (after_blank && !trim(line).empty() && !is_code(line) && !fence))));
        if (line.rfind("### ", 0) == 0) in_subsection = true;
        // Lines before the first start form a block of their own.
        if (starts || blocks.empty()) blocks.emplace_back();
        blocks.back() += line + "\n";
        if (fence) in_fence = !in_fence;
        after_blank = trim(line).empty();
    }
    std::vector<std::string> naming;
    for (std::string& b : blocks) {
        while (b.size() >= 2 && b[b.size() - 1] == '\n' && b[b.size() - 2] == '\n') b.pop_back();
        if (names(b, word)) naming.push_back(b);
    }
    return naming;
}

bool names(const std::string& text, const std::string& word) { return find_word(text, word) != std::string::npos; }

std::size_t find_word(const std::string& text, const std::string& word) {
    // Each occurrence is tried in turn, the search going on from one past it, until one has no
    // word character on either side. In "klargest07 klargest0", the word "klargest0" is found at
    // 11.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at > 0 && word_char(text[at - 1]);
        const bool after = at + word.size() < text.size() && word_char(text[at + word.size()]);
        if (!before && !after) return at;
    }
    return std::string::npos;
}

}  // namespace page
