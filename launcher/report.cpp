// The grade reports: a CSV table and a JSON record for systems, JUnit XML for CI, and one
// HTML page for people; grades of several shards joined; a report written whole or not
// at all.
#include "report.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#ifdef COURSEWORK_HAS_JSON
#include <nlohmann/json.hpp>
#endif

namespace report {

namespace {

// ---- Text as it may stand in a report. ----

const char hex_digits[] = "0123456789ABCDEF";

// One byte as \xHH with upper-case digits: 0x1B gives \x1B.
std::string hex_byte(unsigned char c) { return std::string("\\x") + hex_digits[c >> 4] + hex_digits[c & 15]; }

// The length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
std::size_t utf8_length(const std::string& s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    // low and high bound the second byte. They are narrowed for the lead bytes where the full
    // range would allow overlong forms, surrogates or code points past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    // C0, C1, F5 to FF and lone continuation bytes never lead a sequence, so they fall to return
    // 0.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, low = 0xA0;
    else if (c == 0xED) n = 3, high = 0x9F;  // no surrogates
    else if (c >= 0xE1 && c <= 0xEF) n = 3;
    else if (c == 0xF0) n = 4, low = 0x90;
    else if (c == 0xF4) n = 4, high = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else return 0;
    // A sequence cut off by the end of the string is not well-formed.
    if (i + n > s.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// Text that any XML or HTML reader takes, with nothing hidden in it: well-formed UTF-8,
// tabs and newlines kept; a carriage return shown as \r, other control characters and
// bytes that are not UTF-8 as \xHH, C1 controls and the non-characters U+FFFE and U+FFFF
// as \uHHHH.
std::string clean(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = utf8_length(s, i);
        // A byte that starts no well-formed sequence is shown alone, and the scan goes on at the
        // next byte, so one bad byte never swallows valid text after it.
        if (n == 0) {
            out += hex_byte(c);
            ++i;
            continue;
        }
        if (n == 1) {
            // Tab, newline and printable ASCII pass. DEL (0x7F) and the other controls below 0x20
            // become \xHH.
            if (c == '\t' || c == '\n' || (c >= 0x20 && c != 0x7F)) out += s[i];
            else if (c == '\r') out += "\\r";
            else out += hex_byte(c);
        } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
            const auto b = static_cast<unsigned char>(s[i + 1]);
            out += std::string("\\u00") + hex_digits[b >> 4] + hex_digits[b & 15];
        } else if (n == 3 && c == 0xEF && s[i + 1] == '\xBF' && (s[i + 2] == '\xBE' || s[i + 2] == '\xBF')) {
            out += s[i + 2] == '\xBE' ? "\\uFFFE" : "\\uFFFF";
        } else {
            out.append(s, i, n);
        }
        i += n;
    }
    return out;
}

// The marked line, its invisible characters shown too: a tab as \t and blanks at its end
// as "·".
std::string shown_marked(const std::string& line) {
    // Only trailing spaces become dots, and a tab ends the run, so "x\t  " is shown as x\t
    // followed by two dots.
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == ' ') --end;
    std::string out;
    for (std::size_t i = 0; i < end; ++i) out += line[i] == '\t' ? std::string("\\t") : std::string(1, line[i]);
    // The middle dot is two UTF-8 bytes that clean leaves as they are.
    for (std::size_t i = end; i < line.size(); ++i) out += "\u00b7";
    return clean(out);
}

// Text with the characters markup gives a meaning written as references; an apostrophe
// as `apostrophe`, for XML and HTML name it differently.
std::string markup_text(const std::string& s, const char* apostrophe) {
    std::string out;
    // clean runs first, so the backslashes it adds are plain text, and every character it keeps is
    // then escaped as needed.
    for (const char c : clean(s)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += apostrophe; break;
        default: out += c;
        }
    }
    return out;
}

std::string xml_text(const std::string& s) { return markup_text(s, "&apos;"); }

// An attribute's value: as text, with tabs and newlines as references so that a reader
// keeps them.
std::string xml_attribute(const std::string& s) {
    std::string out;
    for (const char c : xml_text(s)) {
        // XML readers turn a literal newline or tab in an attribute into a space, so both are
        // written as character references.
        if (c == '\n') out += "&#10;";
        else if (c == '\t') out += "&#9;";
        else out += c;
    }
    return out;
}

std::string html(const std::string& s) { return markup_text(s, "&#39;"); }

std::string csv_field(const std::string& s) {
    // A field is quoted when it holds a comma, quote, CR or LF, or begins or ends with a space.
    // Quotes inside are doubled: a"b becomes "a""b".
    const bool quoted =
        s.find_first_of(",\"\r\n") != std::string::npos || (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    if (!quoted) return s;
    std::string out = "\"";
    for (const char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// ---- What the reports share. ----

// passed/total with at most four decimals, "0" for no trials; "1" only when all passed
// and "0" only when none did.
std::string score(const Submission& s) {
    if (s.total == 0) return "0";
    // Rounded half up: 2 of 3 gives (20000 + 1) / 3 = 6667, shown as "0.6667".
    std::size_t tenths = (s.passed * 10000 + s.total / 2) / s.total;  // ten-thousandths
    // 19999 of 20000 would round to 10000 and is held at 9999, "0.9999". 1 of 30000 would round to
    // 0 and is raised to 1, "0.0001".
    if (s.passed < s.total && tenths >= 10000) tenths = 9999;
    if (s.passed > 0 && tenths == 0) tenths = 1;
    std::string text = std::to_string(tenths / 10000);
    if (const std::size_t part = tenths % 10000; part != 0) {
        std::string decimals = std::to_string(part);
        // The part is padded to four digits before trailing zeros go: 1 of 20 gives 500, then
        // "0500", then "05", so "0.05".
        decimals.insert(0, 4 - decimals.size(), '0');
        while (decimals.back() == '0') decimals.pop_back();
        text += "." + decimals;
    }
    return text;
}

const Trial* first_differing(const Submission& s) {
    for (const Trial& t : s.trials)
        if (!t.same) return &t;
    return nullptr;
}

std::string nth(std::size_t n) {
    // The tens check sends 11 to 13 to "th": 12 gives "12th", 22 gives "22nd", 111 gives "111th".
    const char* suffix = n % 100 / 10 == 1 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

// The lines of a text, without their newlines.
std::vector<std::string> lines_in(const std::string& text) {
    // A final newline adds no empty line: "a\nb\n" gives a and b, and "" gives none.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

// One line of a session as shown: the output's own (cleaned), or a note in parentheses.
struct ShownLine {
    std::string text;
    // Marked lines get ">>> " in text and <mark> in HTML.
    bool marked = false;
    // A note is the report's own words in parentheses, not program output.
    bool note = false;
};

constexpr std::size_t shown_at_most = 60;  // lines of a session shown
constexpr std::size_t shown_head = 10;     // of a long one, its first lines, then those around the mark

// A session's output as a report shows it: all of a short one; of a long one, its start
// and the lines around the mark; the marked line (or where the output ends) marked.
std::vector<ShownLine> session_lines(const std::vector<std::string>& lines, std::optional<std::size_t> mark) {
    std::vector<ShownLine> shown;
    std::size_t from = 0, to = lines.size();
    if (lines.size() > shown_at_most) {
        const std::size_t at = std::min(mark.value_or(0), lines.size());
        to = std::min(lines.size(), std::max(shown_at_most - shown_head, at + 10));
        from = to - (shown_at_most - shown_head);
        // When the window would reach back near the head, the first 60 lines are shown whole. Mark
        // 5 gives to 50 and from 0, then to 60 and from 0.
        if (from <= shown_head) from = 0, to = shown_at_most;
    }
    for (std::size_t i = 0; i < to; ++i) {
        if (i >= shown_head && i < from) {
            if (i == shown_head)
                shown.push_back({"... (" + std::to_string(from - shown_head) + " lines)", false, true});
            continue;
        }
        if (mark == i) shown.push_back({shown_marked(lines[i]), true, false});
        else shown.push_back({clean(lines[i]), false, false});
    }
    if (to < lines.size()) shown.push_back({"... (" + std::to_string(lines.size() - to) + " more lines)", false, true});
    // A mark equal to the line count points just past the last line, so it is shown as a marked
    // note.
    if (mark && *mark == lines.size()) shown.push_back({"(the output ends here)", true, true});
    if (mark && *mark > lines.size())
        shown.push_back({"(the marked line, the " + nth(*mark + 1) + ", is past the lines kept)", true, true});
    if (lines.empty() && !mark) shown.push_back({"(nothing on standard output)", false, true});
    return shown;
}

// The notes under a session: a missing newline at the end, and how it ended.
std::vector<std::string> session_notes(const std::string& ending, bool no_newline, const Grade& g) {
    std::vector<std::string> notes;
    // In numbers-only grading, a missing final newline is not noted.
    if (no_newline && !g.numbers_only) notes.push_back("no newline at the end");
    // An empty ending stands for exit status 0.
    notes.push_back(ending.empty() ? "exit status 0" : ending);
    return notes;
}

// What was typed, line by line (at most 40 lines).
std::vector<std::string> typed_lines(const std::string& input) {
    const std::vector<std::string> lines = lines_in(input);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < lines.size() && i < 40; ++i) shown.push_back(clean(lines[i]));
    if (lines.size() > 40) shown.push_back("... (" + std::to_string(lines.size() - 40) + " more lines)");
    return shown;
}

// Both sessions of a differing trial as plain text, as the console shows them.
std::string sessions_as_text(const Trial& t, const std::string& submission, const Grade& g) {
    std::ostringstream out;
    if (!t.description.empty()) out << t.name << ": " << t.description << "\n";
    const std::vector<std::string> typed = typed_lines(t.input);
    out << (typed.empty() ? "with nothing on standard input\n" : "typed:\n");
    for (const std::string& line : typed) out << "  | " << line << "\n";
    // Each session prints its name, its shown lines with ">>> " on marked ones, and its notes in
    // parentheses. The submission comes first, then the member.
    const auto session = [&](const std::string& who, const std::vector<std::string>& lines,
                             std::optional<std::size_t> mark, const std::string& ending, bool no_newline) {
        out << "\n" << clean(who) << ":\n";
        for (const ShownLine& l : session_lines(lines, mark)) out << (l.marked ? ">>> " : "    ") << l.text << "\n";
        for (const std::string& note : session_notes(ending, no_newline, g)) out << "    (" << clean(note) << ")\n";
    };
    session(submission, t.mine, t.mine_mark, t.mine_ending, t.mine_no_newline);
    session(g.member, t.member, t.member_mark, t.member_ending, t.member_no_newline);
    return out.str();
}

#ifndef COURSEWORK_HAS_JSON
// Thrown whenever a JSON report is written or read in a build without the library.
[[noreturn]] void no_json() {
    throw std::runtime_error(
        "JSON reports need nlohmann-json, which this launcher was built without: install nlohmann-json3-dev "
        "(Debian) and build again");
}
#endif

// ---- JSON. ----

#ifdef COURSEWORK_HAS_JSON

using Json = nlohmann::ordered_json;

constexpr const char* json_format = "coursework grade";
constexpr int json_version = 1;

// An absent mark is written as null, which maybe_number reads back as nullopt.
Json mark_json(std::optional<std::size_t> mark) { return mark ? Json(*mark) : Json(nullptr); }

// ordered_json keeps keys in insertion order, so the file lists them as written here.
Json grade_json(const Grade& g) {
    Json subs = Json::array();
    for (const Submission& s : g.submissions) {
        Json trials = Json::array();
        for (const Trial& t : s.trials) {
            trials.push_back({{"name", t.name},
                              {"description", t.description},
                              {"same", t.same},
                              {"verdict", t.verdict},
                              {"input", t.input},
                              {"mine", t.mine},
                              {"member", t.member},
                              {"mine_mark", mark_json(t.mine_mark)},
                              {"member_mark", mark_json(t.member_mark)},
                              {"mine_ending", t.mine_ending},
                              {"member_ending", t.member_ending},
                              {"mine_no_newline", t.mine_no_newline},
                              {"member_no_newline", t.member_no_newline}});
        }
        // score and verdict are there for the reader; read_json works them out again.
        subs.push_back({{"name", s.name},
                        {"kind", s.kind},
                        {"error", s.error},
                        {"passed", s.passed},
                        {"total", s.total},
                        {"score", s.total ? static_cast<double>(s.passed) / static_cast<double>(s.total) : 0.0},
                        {"verdict", s.verdict()},
                        {"trials", std::move(trials)}});
    }
    // format and version are what read_json checks before any other field.
    return {{"format", json_format},
            {"version", json_version},
            {"member", g.member},
            {"family", g.family},
            {"numbers_only", g.numbers_only},
            {"limits", g.limits},
            {"protections", g.protections},
            {"seed", g.seed ? Json(*g.seed) : Json(nullptr)},
            {"submissions", std::move(subs)}};
}

// Reading a report back, every field checked; a mistake names where it is:
// "submissions[2].trials[0].same is not true or false".
class Reader {
public:
    // The Reader keeps a reference to the object, so it must not outlive it. where_ is the path
    // used in messages, empty at the top level.
    explicit Reader(const nlohmann::json& object, std::string where) : o_(object), where_(std::move(where)) {
        if (!o_.is_object()) fail(where_.empty() ? "it is not a JSON object" : where_ + " is not an object");
    }
    const nlohmann::json& get(const char* key) const {
        const auto it = o_.find(key);
        if (it == o_.end()) fail(name(key) + " is missing");
        return *it;
    }
    std::string text(const char* key) const {
        const auto& v = get(key);
        if (!v.is_string()) fail(name(key) + " is not a string");
        return v.get<std::string>();
    }
    bool flag(const char* key) const {
        const auto& v = get(key);
        if (!v.is_boolean()) fail(name(key) + " is not true or false");
        return v.get<bool>();
    }
    unsigned long long number(const char* key) const {
        const auto& v = get(key);
        // Only an unsigned whole number passes: -1 and 2.5 fail.
        if (!v.is_number_unsigned()) fail(name(key) + " is not a whole number from 0 up");
        return v.get<unsigned long long>();
    }
    std::optional<unsigned long long> maybe_number(const char* key) const {
        // null means absent; anything else must pass number.
        if (get(key).is_null()) return std::nullopt;
        return number(key);
    }
    std::vector<std::string> lines(const char* key) const {
        const auto& v = get(key);
        if (!v.is_array()) fail(name(key) + " is not a list of lines");
        std::vector<std::string> all;
        for (const auto& line : v) {
            if (!line.is_string()) fail(name(key) + " holds something other than text");
            all.push_back(line.get<std::string>());
        }
        return all;
    }
    const nlohmann::json& list(const char* key) const {
        const auto& v = get(key);
        if (!v.is_array()) fail(name(key) + " is not a list");
        return v;
    }
    // Under where_ "submissions[2].trials[0]", name("same") gives "submissions[2].trials[0].same".
    std::string name(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }
    [[noreturn]] static void fail(const std::string& what) {
        throw std::runtime_error("not a grade report as this launcher writes them: " + what);
    }

private:
    const nlohmann::json& o_;
    std::string where_;
};

Trial trial_from(const nlohmann::json& j, const std::string& where) {
    // Every field of a trial must be present and of its type; the first that is not throws through
    // Reader::fail.
    const Reader r(j, where);
    Trial t;
    t.name = r.text("name");
    t.description = r.text("description");
    t.same = r.flag("same");
    t.verdict = r.text("verdict");
    t.input = r.text("input");
    t.mine = r.lines("mine");
    t.member = r.lines("member");
    t.mine_mark = r.maybe_number("mine_mark");
    t.member_mark = r.maybe_number("member_mark");
    t.mine_ending = r.text("mine_ending");
    t.member_ending = r.text("member_ending");
    t.mine_no_newline = r.flag("mine_no_newline");
    t.member_no_newline = r.flag("member_no_newline");
    return t;
}

Submission submission_from(const nlohmann::json& j, const std::string& where) {
    const Reader r(j, where);
    Submission s;
    s.name = r.text("name");
    s.kind = r.text("kind");
    s.error = r.text("error");
    s.passed = r.number("passed");
    s.total = r.number("total");
    // passed above total is refused, because score and verdict are worked out from the two.
    if (s.passed > s.total) Reader::fail(r.name("passed") + " is more than " + r.name("total"));
    const auto& trials = r.list("trials");
    for (std::size_t i = 0; i < trials.size(); ++i)
        s.trials.push_back(trial_from(trials[i], r.name("trials[" + std::to_string(i) + "]")));
    return s;
}

#endif  // COURSEWORK_HAS_JSON

// ---- HTML. ----

const char* const page_style = R"(
body { font-family: system-ui, sans-serif; color: #222; background: #fff; line-height: 1.4;
       max-width: 90em; margin: 1.5em auto; padding: 0 1em; }
h1 { font-size: 1.5em; margin-bottom: .3em; }
h2 { font-size: 1.2em; margin-top: 2em; border-bottom: 1px solid #ccc; }
h3 { font-size: 1em; margin: .8em 0 .2em; }
.about { color: #444; margin-top: 0; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #ccc; padding: .25em .6em; text-align: left; vertical-align: top; }
th { background: #eee; }
td.score { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
tr.same td.verdict { color: #1a6b1a; }
tr.differs td.verdict { color: #8a4b00; }
tr.error td.verdict { color: #a00; }
pre { background: #f6f6f6; border: 1px solid #ddd; padding: .5em; margin: .2em 0; overflow-x: auto;
      font-size: .9em; }
mark { background: #ffd966; color: #000; }
.pair { display: grid; grid-template-columns: 1fr 1fr; gap: 1em; }
.pair > div { min-width: 0; }
.note { color: #555; font-style: italic; margin: .2em 0; }
@media (max-width: 50em) { .pair { grid-template-columns: 1fr; } }
)";

void html_session(std::ostream& out, const std::string& who, const std::string& role,
                  const std::vector<std::string>& lines, std::optional<std::size_t> mark, const std::string& ending,
                  bool no_newline, const Grade& g) {
    out << "<div>\n<h3>" << html(who) << " <span class=\"note\">(" << role << ")</span></h3>\n<pre>";
    for (const ShownLine& l : session_lines(lines, mark)) {
        // The cleaned lines are escaped once more by html; marked ones are wrapped in <mark> with
        // ">>> " before them.
        if (l.marked) out << "<mark>&gt;&gt;&gt; " << html(l.text) << "</mark>\n";
        else out << "    " << html(l.text) << "\n";
    }
    out << "</pre>\n";
    for (const std::string& note : session_notes(ending, no_newline, g))
        out << "<p class=\"note\">(" << html(note) << ")</p>\n";
    out << "</div>\n";
}

void html_details(std::ostream& out, const Submission& s, std::size_t index, const Grade& g) {
    // Called only for a submission with an error or a differing trial. Without an error, it goes
    // straight to the first differing trial. The id s<index> is what the summary table links to.
    out << "<section id=\"s" << index << "\">\n<h2>" << html(s.name) << "</h2>\n";
    if (!s.error.empty()) {
        out << "<p>Not run: " << html(s.verdict()) << ".</p>\n";
        // The whole error is shown only when it says more than the verdict line, with or without a
        // trailing newline.
        if (s.error != s.verdict() && s.error != s.verdict() + "\n") out << "<pre>" << html(s.error) << "</pre>\n";
        out << "</section>\n";
        return;
    }
    const Trial& t = *first_differing(s);
    out << "<p>The first difference, on <b>" << html(t.name) << "</b>"
        << (t.description.empty() ? "" : " (" + html(t.description) + ")") << ": " << html(t.verdict) << "</p>\n";
    const std::vector<std::string> typed = typed_lines(t.input);
    if (typed.empty()) {
        out << "<p class=\"note\">(nothing typed on standard input)</p>\n";
    } else {
        out << "<h3>Typed</h3>\n<pre>";
        for (const std::string& line : typed) out << html(line) << "\n";
        out << "</pre>\n";
    }
    out << "<div class=\"pair\">\n";
    html_session(out, s.name, "submission", t.mine, t.mine_mark, t.mine_ending, t.mine_no_newline, g);
    html_session(out, g.member, "member", t.member, t.member_mark, t.member_ending, t.member_no_newline, g);
    out << "</div>\n</section>\n";
}

// ---- Writing a file whole. ----

[[noreturn]] void cannot_write(const std::string& path, int error) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

void write_whole(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    // The temporary file goes in the target's directory so that rename stays within one file
    // system. rename then replaces the target in one step, and readers see the old file or the new
    // one, never a part.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A file of its own beside the target, renamed over it once complete.
    static std::atomic<unsigned> made{0};
    std::string temp;
    int fd = -1;
    // The name carries the process id and a counter shared by all calls. O_EXCL refuses a name
    // that is already there. After more than a hundred such clashes, or on any other error, the
    // write gives up.
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = (dir / ("." + target.filename().string() + "." + std::to_string(getpid()) + "." +
                       std::to_string(made++) + ".part"))
                   .string();
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) cannot_write(path, errno);
    }
    const auto give_up = [&](int error) {
        close(fd);
        unlink(temp.c_str());
        cannot_write(path, error);
    };
    // write may write less than asked or be interrupted, so the loop resumes from what was done.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) give_up(errno);
        done += static_cast<std::size_t>(n);
    }
    // A file system that cannot sync the file, answering EINVAL or EROFS, does not stop the write.
    if (fsync(fd) != 0 && errno != EINVAL && errno != EROFS) give_up(errno);
    // close can report a delayed write error, so its failure also removes the temporary file.
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        cannot_write(path, error);
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        cannot_write(path, error);
    }
}

}  // namespace

// The order decides the verdict: an error comes first, then the first differing trial, then the
// counts. A source that failed is "does not compile" whatever its error says. Other errors give
// their first line, cleaned.
std::string Submission::verdict() const {
    if (!error.empty()) {
        if (kind == "source") return "does not compile";
        return clean(error.substr(0, error.find('\n')));
    }
    if (const Trial* t = first_differing(*this)) return t->name + ": " + (t->verdict.empty() ? "differs" : t->verdict);
    if (total == 0) return "nothing was run";
    // Counts alone tell of differences when no kept trial is marked differing: 3 of 10 give "3 of
    // 10 differ".
    if (passed < total) return std::to_string(total - passed) + " of " + std::to_string(total) + " differ";
    return "all same";
}

void write_csv(std::ostream& out, const Grade& g) {
    // Lines end in CR LF, as RFC 4180 has them.
    out << "submission,kind,passed,total,score,verdict\r\n";
    for (const Submission& s : g.submissions)
        out << csv_field(s.name) << "," << csv_field(s.kind) << "," << s.passed << "," << s.total << "," << score(s)
            << "," << csv_field(s.verdict()) << "\r\n";
}

bool has_json() {
#ifdef COURSEWORK_HAS_JSON
    return true;
#else
    return false;
#endif
}

void write_json(std::ostream& out, const Grade& g) {
#ifdef COURSEWORK_HAS_JSON
    // Text that is not UTF-8 (a program may print any bytes) is written with U+FFFD in
    // place of the bytes that are not.
    out << grade_json(g).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
#else
    (void)out;
    (void)g;
    no_json();
#endif
}

Grade read_json(const std::string& text) {
#ifdef COURSEWORK_HAS_JSON
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // The library's message begins with a bracketed tag; only the text after "] " is kept.
        if (what.rfind("[json.exception.", 0) == 0) what = what.substr(what.find("] ") + 2);
        throw std::runtime_error("not JSON: " + what);
    }
    const Reader r(j, "");
    const auto format = j.is_object() ? j.find("format") : j.end();
    // format is checked before version, so a file of another kind is named as such rather than as
    // a report of the wrong version.
    if (format == j.end() || *format != json_format)
        Reader::fail("it has no \"format\": \"" + std::string(json_format) + "\"");
    if (r.number("version") != json_version)
        throw std::runtime_error("a grade report of version " + std::to_string(r.number("version")) +
                                 ", which this launcher does not read (it reads version " +
                                 std::to_string(json_version) + ")");
    Grade g;
    g.member = r.text("member");
    g.family = r.text("family");
    g.numbers_only = r.flag("numbers_only");
    g.limits = r.text("limits");
    g.protections = r.text("protections");
    g.seed = r.maybe_number("seed");
    const auto& subs = r.list("submissions");
    for (std::size_t i = 0; i < subs.size(); ++i)
        g.submissions.push_back(submission_from(subs[i], "submissions[" + std::to_string(i) + "]"));
    return g;
#else
    (void)text;
    no_json();
#endif
}

void write_junit(std::ostream& out, const Grade& g) {
    // Each submission is one testsuite. An error is one testcase holding <error>, and each trial
    // is one testcase, holding <failure> with both sessions as text when it differs. A submission
    // with 5 trials, 2 differing, counts tests 5, failures 2, errors 0. The root sums the suites.
    std::size_t tests = 0, failures = 0, errors = 0;
    // Suites are built aside first, because the root element's counts must be known before it is
    // written.
    std::ostringstream suites;
    for (const Submission& s : g.submissions) {
        std::size_t suite_tests = 0, suite_failures = 0, suite_errors = 0;
        std::ostringstream cases;
        const std::string classname = xml_attribute(s.name);
        if (!s.error.empty()) {
            suite_tests = suite_errors = 1;
            cases << "    <testcase name=\"" << (s.kind == "source" ? "compile" : "run") << "\" classname=\""
                  << classname << "\">\n      <error message=\"" << xml_attribute(s.verdict()) << "\" type=\"not run\">"
                  << xml_text(s.error) << "</error>\n    </testcase>\n";
        }
        for (const Trial& t : s.trials) {
            ++suite_tests;
            cases << "    <testcase name=\"" << xml_attribute(t.name) << "\" classname=\"" << classname << "\"";
            if (t.same) {
                cases << "/>\n";
                continue;
            }
            ++suite_failures;
            cases << ">\n      <failure message=\"" << xml_attribute(t.verdict.empty() ? "differs" : t.verdict)
                  << "\" type=\"differs\">" << xml_text(sessions_as_text(t, s.name, g)) << "</failure>\n"
                  << "    </testcase>\n";
        }
        suites << "  <testsuite name=\"" << classname << "\" tests=\"" << suite_tests << "\" failures=\""
               << suite_failures << "\" errors=\"" << suite_errors << "\" skipped=\"0\">\n"
               << "    <properties>\n"
               << "      <property name=\"member\" value=\"" << xml_attribute(g.member) << "\"/>\n"
               << "      <property name=\"family\" value=\"" << xml_attribute(g.family) << "\"/>\n"
               << "      <property name=\"kind\" value=\"" << xml_attribute(s.kind) << "\"/>\n"
               << "      <property name=\"compared\" value=\""
               << (g.numbers_only ? "numbers and exit status" : "whole sessions") << "\"/>\n";
        if (g.seed) suites << "      <property name=\"seed\" value=\"" << *g.seed << "\"/>\n";
        suites << "    </properties>\n" << cases.str() << "  </testsuite>\n";
        tests += suite_tests;
        failures += suite_failures;
        errors += suite_errors;
    }
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<testsuites name=\"" << xml_attribute("graded against " + g.member) << "\" tests=\"" << tests
        << "\" failures=\"" << failures << "\" errors=\"" << errors << "\">\n"
        << suites.str() << "</testsuites>\n";
}

void write_html(std::ostream& out, const Grade& g) {
    // full counts the submissions that ran with at least one trial and all of them passed; the
    // rest not in error are "with differences". So 10 submissions with 6 full and 1 not run give 3
    // with differences, any run of no trials among them.
    std::size_t full = 0, not_run = 0;
    for (const Submission& s : g.submissions) {
        full += s.error.empty() && s.total > 0 && s.passed == s.total;
        not_run += !s.error.empty();
    }
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>Grades against " << html(g.member) << "</title>\n<style>" << page_style << "</style>\n"
        << "</head>\n<body>\n<h1>Grades against " << html(g.member) << "</h1>\n<p class=\"about\">Family "
        << html(g.family) << "; "
        << (g.numbers_only ? "only the numbers printed and the exit status compared" : "whole sessions compared")
        << (g.seed ? "; random dialogues from seed " + std::to_string(*g.seed) : "")
        << ".<br>\nEach run: " << html(g.protections) << ".<br>\nLimits: " << html(g.limits) << ".</p>\n";
    out << "<p>" << g.submissions.size() << (g.submissions.size() == 1 ? " submission: " : " submissions: ") << full
        << " all same, " << g.submissions.size() - full - not_run << " with differences, " << not_run
        << " not run.</p>\n";
    out << "<table>\n<thead><tr><th>Submission</th><th>Score</th><th>Verdict</th></tr></thead>\n<tbody>\n";
    for (std::size_t i = 0; i < g.submissions.size(); ++i) {
        const Submission& s = g.submissions[i];
        // A row links to #s<i>, the id html_details gives the section of the same index. Rows with
        // nothing more to show are not links.
        const bool details = !s.error.empty() || first_differing(s);
        // A submission with no error and no trials gets the "differs" class.
        const char* kind = !s.error.empty() ? "error" : (s.total > 0 && s.passed == s.total) ? "same" : "differs";
        out << "<tr class=\"" << kind << "\"><td>";
        if (details) out << "<a href=\"#s" << i << "\">" << html(s.name) << "</a>";
        else out << html(s.name);
        out << "</td><td class=\"score\">" << score(s) << " (" << s.passed << "/" << s.total
            << ")</td><td class=\"verdict\">" << html(s.verdict()) << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n";
    for (std::size_t i = 0; i < g.submissions.size(); ++i) {
        const Submission& s = g.submissions[i];
        if (!s.error.empty() || first_differing(s)) html_details(out, s, i, g);
    }
    out << "</body>\n</html>\n";
}

Grade merge(const std::vector<Grade>& parts) {
    if (parts.empty()) throw std::runtime_error("no grades to join");
    // The first part gives the header fields. Each later part must agree with it on member,
    // family, comparison, limits and seed, or the join fails, naming the first field that differs.
    Grade whole = parts[0];
    whole.submissions.clear();
    std::map<std::string, std::size_t> part_of;  // each submission's part, from 0
    // Distinct protections are kept in first-seen order and joined with "; ".
    std::vector<std::string> protections{whole.protections};
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Grade& g = parts[p];
        const auto differs = [&](const std::string& what, const std::string& first, const std::string& this_one) {
            throw std::runtime_error("the grades do not belong together: they differ in their " + what + ", " + first +
                                     " in the 1st and " + this_one + " in the " + nth(p + 1));
        };
        const auto seed = [](const std::optional<unsigned long long>& s) {
            return s ? std::to_string(*s) : std::string("none");
        };
        if (g.member != parts[0].member) differs("member", parts[0].member, g.member);
        if (g.family != parts[0].family) differs("family", parts[0].family, g.family);
        if (g.numbers_only != parts[0].numbers_only)
            differs("comparison", parts[0].numbers_only ? "numbers only" : "whole sessions",
                    g.numbers_only ? "numbers only" : "whole sessions");
        if (g.limits != parts[0].limits) differs("limits", "\"" + parts[0].limits + "\"", "\"" + g.limits + "\"");
        if (g.seed != parts[0].seed) differs("seed", seed(parts[0].seed), seed(g.seed));
        // Shards run on different machines may have been contained differently: say each way.
        if (std::find(protections.begin(), protections.end(), g.protections) == protections.end()) {
            protections.push_back(g.protections);
            whole.protections += "; " + g.protections;
        }
        for (const Submission& s : g.submissions) {
            const auto seen = part_of.find(s.name);
            // A name found in two parts is refused. The same name twice within one part is kept
            // both times.
            if (seen != part_of.end() && seen->second != p)
                throw std::runtime_error("the grades overlap: " + s.name + " is in the " + nth(seen->second + 1) +
                                         " and the " + nth(p + 1));
            part_of.emplace(s.name, p);
            whole.submissions.push_back(s);
        }
    }
    // Sorted by name, so shards given in any order give the same report; the sort is stable, so
    // equal names keep their order within their part.
    std::stable_sort(whole.submissions.begin(), whole.submissions.end(),
                     [](const Submission& a, const Submission& b) { return a.name < b.name; });
    return whole;
}

void write_file(const std::string& path, const Grade& g) {
    // The extension is compared exactly, so ".CSV" is refused.
    const std::string ext = std::filesystem::path(path).extension().string();
    std::ostringstream out;
    if (ext == ".csv") write_csv(out, g);
    else if (ext == ".json") write_json(out, g);
    else if (ext == ".xml") write_junit(out, g);
    else if (ext == ".html") write_html(out, g);
    else throw std::runtime_error("cannot write " + path + ": a report is .csv, .json, .xml (JUnit) or .html");
    // The whole report is made in memory first, so a failure while forming it, such as JSON
    // without the library, writes nothing.
    write_whole(path, out.str());
}

}  // namespace report
