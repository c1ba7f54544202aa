/*
 * Reads a declaration of a family's possible inputs, makes random or replayed dialogues from it,
 * and shrinks the ones that fail. read splits the file into groups, each begun by "@@ members",
 * and each group into sections for standard input or for a named data file. Reader parses those
 * sections into lines of items, repeats and oneofs, checking that every field a bound or count
 * names was made earlier. make walks a group's sections with one Choices object; every decision
 * goes through Choices::draw, which records it, so replaying the recorded sequence gives the same
 * dialogue. shrink edits such sequences and keeps any simpler one whose dialogue still fails;
 * as_sample writes a dialogue in the samples-file form.
 */
#include "inputs.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace inputs {

// ---- Reading a declaration. ----

namespace {

// Splits on any run of whitespace; a blank text gives no words.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool is_name(const std::string& s) {
    // A field name starts with a lower-case letter or an underscore; after that, lower-case
    // letters, digits and underscores may follow.
    if (s.empty() || !(std::islower(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
    });
}

// "a-z0-9_" with ranges spelled out; in a line's alphabet "~" is a blank.
std::string alphabet_of(const std::string& listed, bool line) {
    std::string chars;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // A range needs a character, "-" and a greater character: "a-c" gives "abc". "c-a", or a
        // "-" at either end, is kept literally.
        if (i + 2 < listed.size() && listed[i + 1] == '-' && listed[i] < listed[i + 2]) {
            for (char c = listed[i]; c <= listed[i + 2]; ++c) chars += c;
            i += 2;
        } else {
            chars += line && listed[i] == '~' ? ' ' : listed[i];
        }
    }
    return chars;
}

// Parses the pieces of a declaration, and turns every mistake into an exception that names the
// file and the line.
class Reader {
public:
    explicit Reader(std::string path) : path_(std::move(path)) {}

    [[noreturn]] void fail(int line, const std::string& what) const {
        throw std::runtime_error(path_ + ":" + std::to_string(line) + ": " + what);
    }

    // A bound is either a finite number taking the whole text, or an earlier field with an
    // optional signed offset: "n-1" gives name n and offset -1, "2.5" gives the number 2.5.
    Bound bound(int line, const std::string& text, const std::vector<std::string>& names) const {
        Bound b;
        std::size_t used = 0;
        try {
            b.number = std::stod(text, &used);
            if (used == text.size() && std::isfinite(b.number)) return b;
        } catch (const std::exception&) {
        }
        // The search for a sign starts after the first character, so a leading sign is left in the
        // name, which then fails is_name.
        const auto sign = text.find_first_of("+-", 1);
        b.name = text.substr(0, sign);
        if (!is_name(b.name)) fail(line, "\"" + text + "\" is neither a number nor an earlier field (n, n-1)");
        if (std::find(names.begin(), names.end(), b.name) == names.end())
            fail(line, b.name + " is not a field named before this line");
        if (sign != std::string::npos) {
            try {
                b.offset = std::stod(text.substr(sign), &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() - sign) fail(line, "\"" + text + "\": the offset must be a number (n-1, n+2)");
        }
        // "inf" and "nan" parse as numbers that are not finite, so they are taken as names; this
        // clears the value their parse left in number.
        b.number = 0;
        return b;
    }

    long long whole_number(int line, const std::string& text) const {
        std::size_t used = 0;
        long long n = 0;
        try {
            // Out-of-range text makes stoll throw, which is reported like any other text that is
            // not a whole number.
            n = std::stoll(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != text.size() || text.empty()) fail(line, "\"" + text + "\" is not a whole number");
        return n;
    }

    // One item of a line; `names` are the fields it may refer to, and it adds its own.
    Item item(int line, const std::vector<std::string>& w, std::vector<std::string>& names) const {
        Item it;
        it.line_no = line;
        // A text item writes its words literally; it has no name and adds none to the fields.
        if (w[0] == "text") {
            if (w.size() < 2) fail(line, "text needs the words to write");
            it.kind = Item::text;
            it.words.assign(w.begin() + 1, w.end());
            return it;
        }
        if (w.size() < 2)
            fail(line, "\"" + w[0] + "\" is not an item: NAME KIND ... (int, float, word, line, char, choice)");
        it.name = w[0];
        if (!is_name(it.name)) fail(line, "\"" + it.name + "\" is not a name (lower case, digits, _)");
        const std::string& kind = w[1];
        const std::size_t n = w.size();
        if (kind == "int") {
            if (n != 4) fail(line, "int takes LO HI: " + it.name + " int 1 50");
            it.kind = Item::whole;
            // Bounds may name earlier fields, so the range can depend on values already drawn.
            it.lo = bound(line, w[2], names);
            it.hi = bound(line, w[3], names);
        } else if (kind == "float") {
            if (n != 5) fail(line, "float takes LO HI DIGITS: " + it.name + " float 0 100 2");
            it.kind = Item::decimal;
            it.lo = bound(line, w[2], names);
            it.hi = bound(line, w[3], names);
            it.digits = static_cast<int>(whole_number(line, w[4]));
            // At most 9 digits keeps the scale, 10^9, far inside the long long range used for the
            // scaled units.
            if (it.digits < 0 || it.digits > 9) fail(line, "DIGITS must be from 0 to 9");
        } else if (kind == "word" || kind == "line") {
            if (n != 5) fail(line, kind + " takes MIN MAX ALPHABET: " + it.name + " " + kind + " 1 10 a-z");
            it.kind = kind == "word" ? Item::word : Item::line;
            it.min = whole_number(line, w[2]);
            it.max = whole_number(line, w[3]);
            // Lengths are capped at 100000 characters.
            if (it.min < 0 || it.max < it.min || it.max > 100000) fail(line, "the length must be 0 <= MIN <= MAX");
            it.alphabet = alphabet_of(w[4], kind == "line");
            if (it.alphabet.empty()) fail(line, "the alphabet is empty");
        } else if (kind == "char") {
            if (n != 3) fail(line, "char takes an ALPHABET: " + it.name + " char a-z");
            it.kind = Item::character;
            it.alphabet = alphabet_of(w[2], false);
        } else if (kind == "choice") {
            if (n < 3) fail(line, "choice takes the words to choose from: " + it.name + " choice boy girl");
            it.kind = Item::choice;
            it.words.assign(w.begin() + 2, w.end());
        } else {
            fail(line, "\"" + kind + "\" is not a kind (int, float, word, line, char, choice)");
        }
        // A name may not repeat any field already visible here, including one from an enclosing
        // block or an earlier section.
        if (std::find(names.begin(), names.end(), it.name) != names.end())
            fail(line, it.name + " is named twice in the same place");
        names.push_back(it.name);
        return it;
    }

    // Lines until "end" (or "or" when in a branch, or the section's end), from `at`.
    std::vector<Line> block(const std::vector<std::pair<int, std::string>>& lines, std::size_t& at,
                            std::vector<std::string> names, const char* closing, bool& closed_by_or) const {
        // `names` is a copy, so fields made inside a repeat or oneof stay visible only to the
        // later lines of that block and to its inner blocks. A null `closing` means the top level,
        // where neither "end" nor "or" is allowed.
        std::vector<Line> out;
        closed_by_or = false;
        for (; at < lines.size(); ++at) {
            const auto& [line, text] = lines[at];
            const std::vector<std::string> w = split(text);
            if (w[0] == "end" && w.size() == 1) {
                if (!closing) fail(line, "\"end\" without a repeat or oneof");
                return out;
            }
            if (w[0] == "or" && w.size() == 1) {
                if (!closing || std::string(closing) != "oneof") fail(line, "\"or\" outside a oneof");
                closed_by_or = true;
                return out;
            }
            if (w[0] == "repeat") {
                Item it;
                it.kind = Item::repeat;
                it.line_no = line;
                std::size_t k = 1;
                // "repeat n" counts by an earlier field, unless the word is "join"; otherwise two
                // bounds give a range that is drawn from.
                if (w.size() >= 2 && is_name(w[1]) && w[1] != "join") {
                    if (std::find(names.begin(), names.end(), w[1]) == names.end())
                        fail(line, w[1] + " is not a field named before this line");
                    it.count = w[1];
                    k = 2;
                } else if (w.size() >= 3) {
                    it.lo = bound(line, w[1], names);
                    it.hi = bound(line, w[2], names);
                    k = 3;
                } else {
                    fail(line, "repeat takes a count: repeat n, or repeat LO HI");
                }
                if (k < w.size() && w[k] == "join") it.join = true, ++k;
                if (k != w.size()) fail(line, "repeat takes a count and perhaps \"join\", not \"" + w[k] + "\"");
                // The body starts on the next line. The inner block returns with `at` on its
                // "end", and the loop's ++at then steps past it.
                ++at;
                bool by_or = false;
                it.body = block(lines, at, names, "repeat", by_or);
                if (at >= lines.size()) fail(line, "this repeat has no \"end\"");
                // A joined repeat writes its repetitions on one line, so its body must be one
                // plain line of items.
                if (it.join &&
                    (it.body.size() != 1 || std::any_of(it.body[0].begin(), it.body[0].end(), [](const Item& i) {
                         return i.kind == Item::repeat || i.kind == Item::oneof;
                     })))
                    fail(line, "a joined repeat holds one line of items");
                out.push_back({it});
                continue;
            }
            if (w[0] == "oneof") {
                if (w.size() != 1) fail(line, "oneof stands alone on its line");
                Item it;
                it.kind = Item::oneof;
                it.line_no = line;
                // Each branch runs until "or" or "end"; an "or" starts the next branch, and "end"
                // closes the oneof.
                for (;;) {
                    ++at;
                    bool by_or = false;
                    it.branches.push_back(block(lines, at, names, "oneof", by_or));
                    if (at >= lines.size()) fail(line, "this oneof has no \"end\"");
                    if (!by_or) break;
                }
                out.push_back({it});
                continue;
            }
            // Items on one line, separated by " ; ".
            Line items;
            std::string rest = text;
            for (;;) {
                // Items are split only at " ; " with a space on each side. "a int 1 5 ; b int a
                // 10" gives two items, and b's bound may use a, because item adds a to names
                // first.
                const auto semi = rest.find(" ; ");
                const std::vector<std::string> iw = split(rest.substr(0, semi));
                if (iw.empty()) fail(line, "an empty item between \";\"");
                items.push_back(item(line, iw, names));
                if (semi == std::string::npos) break;
                rest = rest.substr(semi + 3);
            }
            out.push_back(items);
        }
        // Running out of lines inside a repeat or oneof is reported at the last line of the
        // section.
        if (closing) fail(lines.empty() ? 0 : lines.back().first, std::string("a ") + closing + " has no \"end\"");
        return out;
    }

private:
    std::string path_;
};

}  // namespace

const Group* Declaration::group_for(const std::string& member) const {
    // An explicit listing wins over the "*" group, whatever order the groups appear in; with
    // neither, the result is nullptr.
    for (const Group& g : groups)
        if (std::find(g.members.begin(), g.members.end(), member) != g.members.end()) return &g;
    for (const Group& g : groups)
        if (g.members.empty()) return &g;
    return nullptr;
}

Declaration read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    const Reader reader(path);
    Declaration d;
    d.path = path;
    // The lines of each section, comments and blank lines left out.
    struct Raw {
        // Each section pairs a file name ("" for standard input) with its numbered lines.
        Group group;
        std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> sections;
    };
    std::vector<Raw> raw;
    bool started = false, everyone = false;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        // Everything before the first line that starts with "@@" is free text.
        if (text.rfind("@@", 0) == 0) started = true;
        if (!started) continue;
        // Everything from a "#" to the end of the line is dropped, and so is trailing whitespace;
        // lines left empty are skipped.
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        const std::vector<std::string> w = split(text);
        if (w.empty()) continue;
        // A glued word such as "@@members" is rejected with the spelling it should have.
        if (w[0].rfind("@@", 0) == 0 && w[0] != "@@") reader.fail(number, "write \"@@ " + w[0].substr(2) + "\"");
        if (w[0] == "@@") {
            if (w.size() < 2) reader.fail(number, "\"@@\" is followed by a word: members, file, input or spacing");
            const std::string& what = w[1];
            if (what == "members") {
                if (w.size() < 3) reader.fail(number, "@@ members names the members, or * for the rest");
                Raw r;
                r.group.line = number;
                if (w.size() == 3 && w[2] == "*") {
                    if (everyone) reader.fail(number, "\"@@ members *\" is used twice");
                    everyone = true;
                } else {
                    r.group.members.assign(w.begin() + 2, w.end());
                }
                // Each group starts in a standard-input section, so items may follow "@@ members"
                // directly.
                r.sections.push_back({"", {}});
                raw.push_back(std::move(r));
            } else if (raw.empty()) {
                reader.fail(number, "the first \"@@\" line is \"@@ members ...\"");
            } else if (what == "file") {
                if (w.size() != 3) reader.fail(number, "@@ file takes the file's name");
                raw.back().sections.push_back({w[2], {}});
            } else if (what == "input") {
                // Sections for the same file, or several input sections, are appended in order
                // when a dialogue is made.
                raw.back().sections.push_back({"", {}});
            } else if (what == "spacing") {
                if (w.size() != 3 || w[2] != "free") reader.fail(number, "the only spacing is \"@@ spacing free\"");
                raw.back().group.free_spacing = true;
            } else {
                reader.fail(number, "\"@@ " + what + "\" is not members, file, input or spacing");
            }
            continue;
        }
        if (raw.empty()) reader.fail(number, "items come after \"@@ members ...\"");
        raw.back().sections.back().second.emplace_back(number, text);
    }
    if (raw.empty()) throw std::runtime_error(path + ": no \"@@ members\" line");
    // A member may be listed in only one group.
    std::vector<std::string> seen;
    for (Raw& r : raw) {
        for (const std::string& m : r.group.members) {
            if (std::find(seen.begin(), seen.end(), m) != seen.end())
                reader.fail(r.group.line, m + " is in two groups");
            seen.push_back(m);
        }
        // Fields are visible from where they are made to the group's end, across sections.
        std::vector<std::string> names;
        for (const auto& [file, lines] : r.sections) {
            std::size_t at = 0;
            bool by_or = false;
            Section s{.file = file, .lines = reader.block(lines, at, names, nullptr, by_or)};
            // Only top-level fields carry over to later sections; fields made inside blocks do
            // not.
            for (const Line& l : s.lines)
                for (const Item& it : l)
                    if (!it.name.empty()) names.push_back(it.name);
            r.group.sections.push_back(std::move(s));
        }
        d.groups.push_back(std::move(r.group));
    }
    return d;
}

// ---- Choices. ----

Choices::Choices(std::uint64_t seed) : random_(true), rng_(seed) {}

Choices::Choices(std::vector<std::uint64_t> replayed) : random_(false), replayed_(std::move(replayed)) {}

std::uint64_t Choices::draw(std::uint64_t bound, std::initializer_list<std::uint64_t> special) {
    // A range with one value or none uses no randomness and records 0, so a replay draws the same
    // positions as the original run.
    if (bound <= 1) {
        made_.push_back(0);
        return 0;
    }
    std::uint64_t c = 0;
    if (random_) {
        // About 2 draws in 10 take one of the special values when any are given, 2 in 10 take
        // something below 4, and the rest are uniform over the range.
        const std::uint64_t how = rng_() % 10;
        if (how < 2 && special.size() > 0) c = *(special.begin() + static_cast<long>(rng_() % special.size()));
        else if (how < 4) c = rng_() % std::min<std::uint64_t>(bound, 4);
        else c = rng_() % bound;
    } else {
        // A replay past its recorded end draws 0.
        c = at_ < replayed_.size() ? replayed_[at_++] : 0;
    }
    // Replayed or special values are clamped to the range, so any edited sequence still makes a
    // valid dialogue; made_ records the value actually used.
    c = std::min(c, bound - 1);
    made_.push_back(c);
    return c;
}

// ---- Making a dialogue. ----

namespace {

using Env = std::map<std::string, double>;

double value_of(const Bound& b, const Env& env) {
    if (b.name.empty()) return b.number;
    const auto at = env.find(b.name);
    // A field that stores no number (word, line, char, choice, or one not yet drawn) counts as 0
    // here, plus the offset.
    return (at == env.end() ? 0 : at->second) + b.offset;
}

// A whole number from the range, or lo when the range is empty: its distance from the
// simplest value (the one nearest 0) and, where both sides reach that far, its side; so
// that smaller choices are values nearer 0, whatever their sign.
long long draw_whole(long long lo, long long hi, Choices& c) {
    // lo -3, hi 5: s is 0, up 5, down 3. A distance of 2 needs one more draw to pick the side,
    // while a distance of 4 can only go up and gives 4. With lo 2 and hi 7, s is 2, so a distance
    // of 3 gives 5.
    if (hi <= lo) return lo;
    const long long s = std::clamp(0LL, lo, hi);
    const auto up = static_cast<std::uint64_t>(hi - s), down = static_cast<std::uint64_t>(s - lo);
    const std::uint64_t distance = c.draw(std::max(up, down) + 1, {up, down});
    if (distance == 0) return s;
    const bool both = distance <= up && distance <= down;
    const bool below = both ? c.draw(2) == 1 : distance > up;
    return below ? s - static_cast<long long>(distance) : s + static_cast<long long>(distance);
}

// The sign is written apart because -5 / 100 is 0: units -5 with 2 digits give "-0.05", the
// fraction padded to "05".
std::string decimal_text(long long units, int digits) {
    if (digits == 0) return std::to_string(units);
    long long scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    const bool negative = units < 0;
    const long long a = std::llabs(units);
    std::string frac = std::to_string(a % scale);
    frac.insert(0, static_cast<std::size_t>(digits) - frac.size(), '0');
    return (negative ? "-" : "") + std::to_string(a / scale) + "." + frac;
}

struct Writer {
    Choices& choices;
    bool free_spacing;
    std::string text;

    // The separator before the next value: as declared, or, with free spacing, as a
    // person might type it.
    void separate(bool newline) {
        if (!free_spacing) {
            text += newline ? '\n' : ' ';
            return;
        }
        // Choice 0 keeps the declared separator, so shrinking moves toward the declared spacing; 1
        // swaps space and newline; 2 adds an extra space.
        switch (choices.draw(3)) {
        case 0: text += newline ? '\n' : ' '; break;
        case 1: text += newline ? ' ' : '\n'; break;
        default: text += newline ? " \n" : "  "; break;
        }
    }
};

std::string value(const Item& it, Env& env, Choices& c) {
    switch (it.kind) {
    case Item::whole: {
        // Bounds are rounded inward, so 1.5 to 3.7 allows 2 and 3; when the range is empty the low
        // bound is used.
        const auto lo = static_cast<long long>(std::ceil(value_of(it.lo, env)));
        const auto hi = static_cast<long long>(std::floor(value_of(it.hi, env)));
        const long long v = draw_whole(lo, std::max(lo, hi), c);
        env[it.name] = static_cast<double>(v);
        return std::to_string(v);
    }
    case Item::decimal: {
        const double scale = std::pow(10.0, it.digits);
        // The 1e-9 tolerance guards against rounding: with 2 digits, hi 0.29 scales to
        // 28.999999999999996, and plain floor would lose 29.
        const auto lo = static_cast<long long>(std::ceil(value_of(it.lo, env) * scale - 1e-9));
        const auto hi = static_cast<long long>(std::floor(value_of(it.hi, env) * scale + 1e-9));
        const long long units = draw_whole(lo, std::max(lo, hi), c);
        // The field is stored as the written decimal value, so later bounds see 2.5 rather than
        // 250 units.
        env[it.name] = static_cast<double>(units) / scale;
        return decimal_text(units, it.digits);
    }
    case Item::word:
    case Item::line: {
        // The length is drawn first, then one draw per character; these fields do not enter env.
        const long long length = draw_whole(it.min, it.max, c);
        std::string s;
        for (long long i = 0; i < length; ++i) s += it.alphabet[c.draw(it.alphabet.size())];
        return s;
    }
    case Item::character: return std::string(1, it.alphabet[c.draw(it.alphabet.size())]);
    case Item::choice: return it.words[c.draw(it.words.size())];
    case Item::text: {
        std::string s;
        for (const std::string& w : it.words) s += (s.empty() ? "" : " ") + w;
        return s;
    }
    // Repeats and oneofs are written by write_block, not here.
    default: return "";
    }
}

// Declared ahead of use because write_block and write_lines call each other.
void write_lines(const std::vector<Line>& lines, Env& env, Writer& out);

// One line of items, without the newline after it.
void write_items(const Line& items, Env& env, Writer& out) {
    bool first = true;
    for (const Item& it : items) {
        if (!first) out.separate(false);
        first = false;
        out.text += value(it, env, out.choices);
    }
}

// A repeat or a oneof; the fields named inside it are its own (a copy of env each time).
void write_block(const Item& it, const Env& env, Writer& out) {
    if (it.kind == Item::oneof) {
        // A oneof with a single branch draws nothing.
        const std::size_t b = it.branches.size() > 1 ? out.choices.draw(it.branches.size()) : 0;
        Env inner = env;
        write_lines(it.branches[b], inner, out);
        return;
    }
    long long count = 0;
    if (!it.count.empty()) {
        // The count is the named field's value truncated toward zero; a negative value gives no
        // repetitions.
        count = static_cast<long long>(value_of(Bound{.name = it.count}, env));
    } else {
        const auto lo = static_cast<long long>(std::ceil(value_of(it.lo, env)));
        const auto hi = static_cast<long long>(std::floor(value_of(it.hi, env)));
        // A range is clamped at 0: "repeat -2 3" draws from 0 to 3.
        count = draw_whole(std::max(0LL, lo), std::max({0LL, lo, hi}), out.choices);
    }
    for (long long i = 0; i < count; ++i) {
        // Each repetition gets a fresh copy of env, so fields drawn inside it restart every time.
        Env inner = env;
        if (!it.join) {
            write_lines(it.body, inner, out);
            continue;
        }
        if (i > 0) out.separate(false);
        write_items(it.body[0], inner, out);
    }
    // A joined repeat ends its single line only if it wrote something, so zero repetitions write
    // nothing, not even an empty line.
    if (it.join && count > 0) out.separate(true);
}

void write_lines(const std::vector<Line>& lines, Env& env, Writer& out) {
    for (const Line& l : lines) {
        // A line holding one repeat or oneof is a block and ends no line of its own; each other
        // line is ended by a newline separator.
        if (l.size() == 1 && (l[0].kind == Item::repeat || l[0].kind == Item::oneof)) {
            write_block(l[0], env, out);
            continue;
        }
        write_items(l, env, out);
        out.separate(true);
    }
}

}  // namespace

Dialogue make(const Group& group, Choices& choices) {
    Dialogue d;
    // One env serves every section, so a data file may use fields drawn for standard input.
    Env env;
    for (const Section& s : group.sections) {
        // A data file is read as written; only standard input may be spaced freely.
        Writer out{choices, group.free_spacing && s.file.empty(), ""};
        write_lines(s.lines, env, out);
        // Free spacing can leave a trailing space where a newline was declared, so each section's
        // text is made to end with a newline.
        if (!out.text.empty() && out.text.back() != '\n') out.text += '\n';
        if (s.file.empty()) d.input += out.text;
        else d.files[s.file] += out.text;
    }
    return d;
}

// ---- Shrinking. ----

std::vector<std::uint64_t> shrink(const Group& group, std::vector<std::uint64_t> choices,
                                  const std::function<bool(const Dialogue&)>& fails, int budget) {
    // Choices already as small as they can be, by their place, while the sequence keeps
    // its length: not searched again.
    std::map<std::size_t, std::uint64_t> smallest;
    // What each dialogue tried did, so that none is run twice.
    std::map<std::string, bool> tried;
    // A candidate is kept when its dialogue still fails; what it made is the new start.
    auto attempt = [&](const std::vector<std::uint64_t>& candidate) {
        // Spent budget, or a candidate equal to the current sequence, is rejected without running
        // anything.
        if (budget <= 0 || candidate == choices) return false;
        Choices replay(candidate);
        const Dialogue d = make(group, replay);
        // Only a simpler sequence counts (shorter, or as long and smaller in order), so
        // that shrinking always ends.
        const std::vector<std::uint64_t>& made = replay.made();
        // The comparison uses `made`, not the candidate, because replay clamps values and pads
        // with zeros, so the sequence actually used may differ.
        const bool simpler = made.size() < choices.size() || (made.size() == choices.size() && made < choices);
        if (!simpler) return false;
        std::string key = d.input;
        // The key joins the input and each file's name and bytes with NUL separators, so a
        // dialogue already judged is not run again.
        for (const auto& [file, bytes] : d.files) key += '\0' + file + '\0' + bytes;
        auto [known, fresh] = tried.emplace(key, false);
        if (fresh) {
            // Budget is spent only on dialogues not tried before.
            --budget;
            known->second = fails(d);
        }
        if (!known->second) return false;
        // When the length changes, positions shift, so the remembered minima no longer apply.
        if (made.size() != choices.size()) smallest.clear();
        choices = made;
        return true;
    };
    bool better = true;
    // Passes repeat until one improves nothing or the budget runs out.
    while (better && budget > 0) {
        better = false;
        // Smaller choices, from the first (counts come before what they count): each as
        // small as it can be while the dialogue still fails, found by halving its distance
        // to 0.
        for (std::size_t i = 0; i < choices.size() && budget > 0; ++i) {
            if (choices[i] == 0) continue;
            // A position whose value was already found minimal is skipped while it still holds
            // that value.
            if (const auto known = smallest.find(i); known != smallest.end() && known->second == choices[i]) continue;
            // Binary search for the smallest value that still fails, starting from 10, say: 5
            // fails so high becomes 5; 2 passes so low becomes 3; then 4 is tried.
            std::uint64_t low = 0, high = choices[i];
            // An accepted attempt may shorten the sequence, so i is checked again.
            while (low < high && budget > 0 && i < choices.size()) {
                const std::uint64_t mid = low + (high - low) / 2;
                std::vector<std::uint64_t> c = choices;
                c[i] = mid;
                if (attempt(c)) {
                    better = true;
                    // The accepted sequence may have clamped position i below mid, so the search
                    // continues from the smaller value.
                    high = i < choices.size() ? std::min(mid, choices[i]) : 0;
                } else {
                    low = mid + 1;
                }
            }
            if (i < choices.size()) smallest[i] = choices[i];
        }
        // A count one less with the choices of one thing it counted taken out.
        for (std::size_t i = 0; i < choices.size() && budget > 0; ++i) {
            // For a count of 3 whose items take two choices each, [3,a,b,c,d,e,f] becomes
            // [2,c,d,e,f] when size 2 is removed at j = 1.
            if (choices[i] == 0) continue;
            for (std::size_t size : {1u, 2u, 3u})
                for (std::size_t j = i + 1; j + size <= choices.size() && budget > 0; ++j) {
                    std::vector<std::uint64_t> c = choices;
                    --c[i];
                    c.erase(c.begin() + static_cast<long>(j), c.begin() + static_cast<long>(j + size));
                    better |= attempt(c);
                }
        }
        // Fewer choices: chunks taken out, from the end.
        for (std::size_t size : {8u, 4u, 2u, 1u})
            for (std::size_t i = choices.size(); i-- > 0;) {
                // Chunks that would run past the end are skipped, since earlier removals may have
                // shortened the sequence.
                if (i + size > choices.size()) continue;
                std::vector<std::uint64_t> c = choices;
                c.erase(c.begin() + static_cast<long>(i), c.begin() + static_cast<long>(i + size));
                better |= attempt(c);
            }
    }
    // The simplest failing sequence found; replaying it with make gives its dialogue.
    return choices;
}

std::string as_sample(const Dialogue& d, const std::string& name, const std::string& description) {
    std::string out = "@@ sample " + name + ": " + description + "\n" + d.input;
    // Each part is made to end with a newline, so every "@@" line starts its own line; the final
    // blank line separates this sample from the next.
    if (!d.input.empty() && d.input.back() != '\n') out += "\n";
    for (const auto& [file, bytes] : d.files) {
        out += "@@ file " + file + "\n" + bytes;
        if (!bytes.empty() && bytes.back() != '\n') out += "\n";
    }
    return out + "\n";
}

}  // namespace inputs
