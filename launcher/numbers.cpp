/*
 * Picks out the numbers in a program's output as printf writes them, each with the line it stands
 * on, leaving out typed stretches of a transcript. number_at measures one number at a position: an
 * optional sign, then inf or nan, or digits with an optional fraction and exponent. numbers_in
 * walks the output stretch by stretch, trying number_at at each character. It counts newlines
 * everywhere, skipped stretches included, so line numbers are those of the whole output.
 */
#include "numbers.hpp"

#include <cctype>

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }
bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)); }

// The length of a number starting at s[i] (its sign included), or 0.
std::size_t number_at(const std::string& s, std::size_t i) {
    std::size_t j = i;
    // A sign belongs to the number only when no digit stands before it, so "3-4" gives 3 and 4,
    // not 3 and -4.
    const bool sign = (s[j] == '-' || s[j] == '+') && (i == 0 || !digit(s[i - 1]));
    if (sign) ++j;
    for (const char* word : {"inf", "nan", "INF", "NAN"}) {
        // inf and nan count only as whole words, with no letter just before the start or just
        // after the word, so "info" gives nothing.
        if (s.compare(j, 3, word) == 0 && (i == 0 || !letter(s[i - 1])) && (j + 3 == s.size() || !letter(s[j + 3])))
            return j + 3 - i;
    }
    // Digits count even right after letters, so "klargest07" yields "07".
    if (j >= s.size() || !digit(s[j])) return 0;
    while (j < s.size() && digit(s[j])) ++j;
    // A point or an exponent counts only when a digit follows, so "7." gives "7" and "2e" gives
    // "2".
    if (j + 1 < s.size() && s[j] == '.' && digit(s[j + 1])) {
        ++j;
        while (j < s.size() && digit(s[j])) ++j;
    }
    if (j + 1 < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (k < s.size() && digit(s[k])) {
            while (k < s.size() && digit(s[k])) ++k;
            j = k;
        }
    }
    return j - i;
}

}  // namespace

std::vector<Number> numbers_in(const std::string& out, const std::vector<std::pair<std::size_t, std::size_t>>& skip) {
    std::vector<Number> found;
    std::size_t line = 0, next_skip = 0;
    // Each stretch of output between skipped ones is scanned alone.
    std::size_t i = 0;
    while (i < out.size()) {
        // A skip is taken only when i lands exactly on its offset, so the pairs must come in
        // increasing order without overlapping.
        if (next_skip < skip.size() && i == skip[next_skip].first) {
            for (std::size_t k = i; k < i + skip[next_skip].second && k < out.size(); ++k) line += out[k] == '\n';
            i += skip[next_skip].second;
            ++next_skip;
            continue;
        }
        const std::size_t end = next_skip < skip.size() ? skip[next_skip].first : out.size();
        const std::string stretch = out.substr(i, end - i);
        for (std::size_t k = 0; k < stretch.size();) {
            if (const std::size_t n = number_at(stretch, k)) {
                found.push_back({stretch.substr(k, n), line});
                k += n;
            } else {
                line += stretch[k] == '\n';
                ++k;
            }
        }
        i = end;
    }
    return found;
}
