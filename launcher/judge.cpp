/*
 * Compares a checked program's run with the member's run on the same setup and reports each
 * difference as a short phrase. judge first notes a run that did not start or was stopped. It then
 * compares output, either as the sequence of printed numbers taken by numbers_in or byte for byte
 * through first_difference. After that it compares the exit status and finally the files each run
 * left. The phrases collect in Judgement::differences, which summary joins. The same pass sets
 * mark_mine and mark_member, the output line indices to mark, from the first differing number or
 * line.
 */
#include "judge.hpp"

#include <algorithm>
#include <set>

#include "numbers.hpp"

std::string ordinal(std::size_t n) {
    // The tens digit is checked first so that 11, 12 and 13 take "th". Examples: 112 gives 112 %
    // 100 / 10 == 1, so "112th"; 21 gives "21st"; 3 gives "3rd".
    const char* suffix = n % 100 / 10 == 1 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

std::string Judgement::summary() const {
    std::string all;
    // Phrases are joined with "; " between them, so {"a", "b"} becomes "a; b", and no differences
    // at all give "same".
    for (const std::string& d : differences) all += (all.empty() ? "" : "; ") + d;
    return all.empty() ? "same" : all;
}

namespace {

// A character that cannot be seen, named; "" for one that can.
std::string invisible(char c) {
    // Bytes 32 and above, including 127 and every byte from 128 up when read as unsigned char,
    // count as visible and give "".
    switch (c) {
    case ' ': return "a blank";
    case '\t': return "a tab";
    case '\r': return "a carriage return";
    case '\n': return "the end of the line";
    default: return static_cast<unsigned char>(c) < 32 ? "a control character" : "";
    }
}

// Where two outputs first part, as "line L, column C", and what stands there when it
// cannot be seen.
std::string first_difference(const std::string& a, const std::string& b, const std::string& member) {
    // A final newline present in only one output is named before the general search, which would
    // otherwise report it only as one output ending early.
    if (a + "\n" == b) return "output differs in the newline at the end: it has none, " + member + "'s has one";
    if (b + "\n" == a) return "output differs in the newline at the end: it has one, " + member + "'s has none";
    // The four-iterator mismatch stops at the end of the shorter string, so offset can equal
    // a.size() or b.size() when one output is a prefix of the other.
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const auto offset = static_cast<std::size_t>(at.first - a.begin());
    // The search for the last '\n' starts before offset, and offset 0 is handled apart because
    // offset - 1 would wrap around.
    const auto line_start = offset == 0 ? std::string::npos : a.rfind('\n', offset - 1);
    const std::size_t line = static_cast<std::size_t>(std::count(a.begin(), at.first, '\n')) + 1;
    // Example: a = "ab\ncd" and b = "ab\nce" part at offset 4. line_start is 2, there is one '\n'
    // before the offset so line is 2, and column is 4 - 3 + 1 = 2.
    const std::size_t column = offset - (line_start == std::string::npos ? 0 : line_start + 1) + 1;
    std::string where = "output differs at line " + std::to_string(line) + ", column " + std::to_string(column);
    if (offset == a.size()) return where + ": it ends there, " + member + "'s goes on";
    if (offset == b.size()) return where + ": it goes on where " + member + "'s ends";
    const std::string x = invisible(a[offset]), y = invisible(b[offset]);
    // When both differing characters are visible, only the position is given; the characters
    // themselves are not quoted.
    if (x.empty() && y.empty()) return where;
    const auto name = [](const std::string& kind, char c) {
        // A visible character is shown in quotes, and an invisible one by its name from invisible.
        return kind.empty() ? "'" + std::string(1, c) + "'" : kind;
    };
    return where + ": " + name(x, a[offset]) + " where " + member + " has " + name(y, b[offset]);
}

std::string status_of(const process::Result& r, const Setup& setup) {
    const std::string how = ending(r, setup);
    // When ending returns an empty phrase, the status is spelled out as "exit status 0" so that
    // the two sides of the comparison always read alike.
    return how.empty() ? "exit status 0" : how;
}

}  // namespace

Judgement judge(const process::Result& a, const process::Result& b, const Setup& setup, const std::string& member,
                bool numbers_only) {
    Judgement j;
    std::vector<std::string>& found = j.differences;
    // A run counts as whole when it started and was not stopped at a limit; only whole runs have
    // their output and status compared in full.
    const bool a_whole = a.stopped == process::Stop::none && a.not_started.empty();
    const bool b_whole = b.stopped == process::Stop::none && b.not_started.empty();
    if (!a.not_started.empty()) found.push_back(ending(a, setup));
    else if (!a_whole) found.push_back(ending(a, setup));
    // The member's failure is prefixed with its name so that it is not mistaken for the checked
    // program's own.
    if (!b_whole) found.push_back(member + ": " + ending(b, setup));

    if (numbers_only) {
        // Numbers are compared by their printed text, so 7 and 7.000000 differ.
        const std::vector<Number> x = numbers_in(a.out), y = numbers_in(b.out);
        std::size_t i = 0;
        while (i < x.size() && i < y.size() && x[i].text == y[i].text) ++i;
        // A differing pair inside both lists is reported by its position, for example "the 3rd
        // number". If one list is only a prefix of the other, the counts are reported instead.
        if (i < x.size() && i < y.size())
            found.push_back("the " + ordinal(i + 1) + " number is " + x[i].text + ", " + member + "'s " + y[i].text);
        else if (x.size() != y.size())
            found.push_back("prints " + std::to_string(x.size()) + (x.size() == 1 ? " number, " : " numbers, ") +
                            member + " " + std::to_string(y.size()));
        if (i < x.size() || i < y.size()) {
            // When one list has run out, its mark is the count of output lines, one past the last
            // index.
            j.mark_mine = i < x.size() ? x[i].line : lines_of(a.out).size();
            j.mark_member = i < y.size() ? y[i].line : lines_of(b.out).size();
        }
    } else if (a.out != b.out && a.not_started.empty()) {
        // A program stopped at a limit printed only part of its output: the limit says it.
        if (a_whole) found.push_back(first_difference(a.out, b.out, member));
        // The marks go on the first differing line. This holds even for a stopped program, whose
        // differing output was not itself reported.
        const std::vector<std::string> x = lines_of(a.out), y = lines_of(b.out);
        std::size_t i = 0;
        while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
        j.mark_mine = j.mark_member = i;
    }
    // Status is compared only when both runs are whole, because a stopped run has already been
    // reported above.
    if (a_whole && b_whole && (a.status != b.status || a.signal != b.signal || a.left_behind != b.left_behind))
        found.push_back(status_of(a, setup) + ", " + member + "'s " + status_of(b, setup));
    if (!numbers_only && a.not_started.empty()) {
        // The union of the file names left by both runs is taken, so that a file present on only
        // one side is still visited.
        std::set<std::string> names;
        for (const auto& f : a.files) names.insert(f.first);
        for (const auto& f : b.files) names.insert(f.first);
        for (const std::string& n : names) {
            // before records whether the setup supplied the file. A file missing from one run is
            // then read as removed when the setup supplied it, and as never written when it did
            // not.
            const bool in_a = a.files.count(n), in_b = b.files.count(n), before = setup.files.count(n);
            if (in_a && in_b && a.files.at(n) != b.files.at(n)) found.push_back(n + " differs");
            if (in_a && !in_b)
                found.push_back(before ? "keeps " + n + ", " + member + " removes it"
                                       : "writes " + n + ", " + member + " does not");
            if (!in_a && in_b)
                found.push_back(before ? "removes " + n + ", " + member + " keeps it"
                                       : "does not write " + n + ", " + member + " does");
        }
    }
    return j;
}
