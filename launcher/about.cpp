// --about: a member as its family's page describes it, with a sample session; a
// family's page; a subsystem's families.
#include <iostream>

#include "build.hpp"
#include "commands.hpp"
#include "names.hpp"
#include "page.hpp"
#include "session.hpp"

namespace {

// The sample a member is best shown on: one kept for it alone, else the first it can take.
const catalogue::Sample* pick_sample(const std::vector<catalogue::Sample>& samples, const std::string& member) {
    // The first pass prefers a sample whose `only` list is non-empty and that for_member accepts
    // for this member. The second pass falls back to the first sample, in the given order, that
    // for_member accepts. The result is nullptr when no sample is for the member, and it points
    // into `samples`, so the vector must outlive it.
    for (const catalogue::Sample& s : samples)
        if (!s.only.empty() && s.for_member(member)) return &s;
    for (const catalogue::Sample& s : samples)
        if (s.for_member(member)) return &s;
    return nullptr;
}

// Joins the names with ", " between them. For example, {"a", "b"} gives "a, b", one name gives
// just that name, and an empty list gives "".
std::string listed(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    return all;
}

// The blocks of the page's "Data files" section about a file: those where it is the
// first of the family's data files named.
std::vector<std::string> data_file_blocks(const std::string& text, const catalogue::Family& f,
                                          const std::string& file) {
    // Each candidate block names `file` somewhere, but it is kept only when no other data file of
    // the family is named earlier in it.
    std::vector<std::string> about;
    for (const std::string& block : page::blocks_naming(page::section(text, "Data files"), file)) {
        // The file the block is about: the first data file it names.
        std::size_t first = page::find_word(block, file);
        // For example, if `file` is found at offset 10 and another data file at offset 4, `first`
        // drops to 4, the check below fails, and the block is left to the other file.
        for (const catalogue::DataFile& other : f.files) first = std::min(first, page::find_word(block, other.name));
        if (first != page::find_word(block, file)) continue;
        about.push_back(block);
    }
    return about;
}

// Prints each line of `text` with `indent` before it, but empty lines are printed bare. A final
// newline ends the loop without an extra blank line: "a\n" prints one line, and "a\n\nb" prints "
// a", "", "  b".
void indented(const std::string& text, const std::string& indent = "  ") {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::cout << (line.empty() ? "" : indent) << line << "\n";
        if (end == std::string::npos) break;
        at = end + 1;
    }
}

void about_family(const Collection& col, const catalogue::Family& f) {
    // The page, when there is one, is printed as it is, with a newline added only when it lacks
    // one at the end. Otherwise a summary is built from the catalogue alone.
    const std::string text = col.page(f);
    if (!text.empty()) {
        std::cout << text << (text.back() == '\n' ? "" : "\n");
        return;
    }
    std::cout << f.title << " (" << f.dir << ")\n\nMembers:";
    for (const std::string& m : f.members) std::cout << " " << m;
    std::cout << "\n";
    for (const catalogue::DataFile& d : f.files) {
        std::cout << (d.written ? "Writes " : "Reads ") << d.name << ":";
        for (const std::string& m : d.members) std::cout << " " << m;
        std::cout << "\n";
    }
    std::cout << "\nThis family has no page yet.\n";
}

// The member's header, how it differs, its data files and the page's notes on it.
void describe_member(const catalogue::Family& f, const std::string& member, const std::string& text) {
    // The page text may be empty, and each section below then has nothing to add.
    std::cout << member << ": " << f.title << " (a member of " << f.dir << ")\n";
    if (text.empty()) std::cout << "\nThe family has no page yet: nothing here yet on how " << member << " differs.\n";
    const auto row = page::member_row(text, member);
    // This is said only when a page exists, so a member of a family without a page gets just the
    // one message above.
    if (row.empty() && !text.empty()) std::cout << "\nThe family's page has no row for " << member << " yet.\n";
    if (!row.empty()) {
        std::cout << "\nHow it differs from the others:\n";
        for (const auto& [heading, cell] : row)
            std::cout << "  " << (row.size() > 1 && !heading.empty() ? heading + ": " : "") << cell << "\n";
    }

    // The data files listed here come from the catalogue, and each is followed by the page's "Data
    // files" blocks that are about it, indented by four spaces.
    const std::vector<catalogue::DataFile> files = f.files_of(member);
    if (files.empty()) std::cout << "\nData files: none; it uses standard input and output only.\n";
    else std::cout << "\nData files:\n";
    for (const catalogue::DataFile& d : files) {
        std::cout << "  " << (d.written ? "writes " : "reads ") << d.name << "\n";
        for (const std::string& block : data_file_blocks(text, f, d.name)) indented(block, "    ");
    }

    // Gathers the blocks naming the member from "Bounds and refusals" and then "Kept on purpose",
    // in that order, with a blank line between blocks.
    std::string notes;
    for (const char* heading : {"Bounds and refusals", "Kept on purpose"})
        for (const std::string& block : page::blocks_naming(page::section(text, heading), member))
            notes += (notes.empty() ? "" : "\n") + block;
    if (!notes.empty()) {
        std::cout << "\nFrom the family's page:\n";
        indented(notes);
    }
}

// The member's session on the sample, and where to see more.
int show_session(Collection& col, const catalogue::Family& f, const std::string& member,
                 const std::vector<catalogue::Sample>& samples, const catalogue::Sample* sample,
                 const std::string& text, bool page_first) {
    // With no sample this still returns 0: it is not an error, and the reader is told how to start
    // a session by hand.
    if (!sample) {
        std::cout << "\n"
                  << (samples.empty() ? "The family has no sample inputs yet"
                                      : "None of the family's samples is for it")
                  << "; to see a session, type one yourself: " << col.command << " " << member << "\n";
        return 0;
    }
    const Setup setup = setup_for(f, member, *sample);
    std::cout << "\nA session on the sample " << sample->name << " (" << sample->description << "):\n";
    print_files(std::cout, setup, f.files_of(member));
    std::cout << "\n";
    // The session is run in transcript mode on the setup built from the sample, after the files
    // the member uses are shown.
    print_session(std::cout, run_session(col.program(member), {}, setup, Mode::transcript), setup);

    std::vector<std::string> others;
    // Other samples are those for this member apart from the one shown, compared by address within
    // `samples`.
    for (const catalogue::Sample& s : samples)
        if (s.for_member(member) && &s != sample) others.push_back(s.name);
    std::cout << "\n";
    if (!others.empty())
        std::cout << "Other samples: " << listed(others) << " (" << col.command << " --about " << member
                  << " SAMPLE)\n";
    // The pointer to the family's page is left out when there is no page, or when the whole page
    // was printed above.
    if (!text.empty() && !page_first)
        std::cout << "The family's page: " << col.command << " --about " << f.name << "\n";
    return 0;
}

// A member on its family's page and in a session; with `page_first` (a family whose
// only program has its name), the whole page, then the session.
int about_member(Collection& col, const catalogue::Family& f, const std::string& member,
                 const std::optional<std::string>& sample_name, bool page_first = false) {
    const std::vector<catalogue::Sample> samples = col.samples(f);
    const catalogue::Sample* sample = pick_sample(samples, member);
    // A named sample replaces the default pick, and it is searched for only among the samples for
    // this member. An unknown name exits with 2 and lists the names that were offered.
    if (sample_name) {
        sample = nullptr;
        std::vector<std::string> offered;
        for (const catalogue::Sample& s : samples) {
            if (!s.for_member(member)) continue;
            offered.push_back(s.name);
            if (s.name == *sample_name) sample = &s;
        }
        if (!sample) {
            std::cerr << col.name << ": " << member << " has no sample named '" << *sample_name << "'"
                      << (offered.empty() ? "" : "; its samples: " + either(offered)) << "\n";
            return 2;
        }
    }
    // A build runs only when a session will be shown, and a failed or missing build exits with 1.
    if (sample && !bring_up_to_date(col, {member})) return 1;

    const std::string text = col.page(f);
    if (page_first) about_family(col, f);
    else describe_member(f, member, text);

    return show_session(col, f, member, samples, sample, text, page_first);
}

}  // namespace

int about(Collection& col, const std::string& name, const std::optional<std::string>& sample) {
    const Named found = expect_any(col, name);
    // When expect_any finds nothing, the command exits with status 2.
    if (found.kind == Named::none) return 2;
    if (found.kind == Named::is_member) return about_member(col, *found.family, found.name, sample);
    // A family whose only program has its name (recfile, transdet): the program.
    if (found.kind == Named::is_family && found.family->has(name))
        return about_member(col, *found.family, name, sample, !sample);
    // A sample cannot go with a plain family or any other kind of name, so this is exit status 2.
    if (sample) {
        std::cerr << col.name << ": a sample goes with a member: " << col.command << " --about MEMBER SAMPLE\n";
        return 2;
    }
    if (found.kind == Named::is_family) {
        about_family(col, *found.family);
    } else {
        // Any other kind of name found is handed to list, and its status is returned.
        return list(col, name);
    }
    return 0;
}
