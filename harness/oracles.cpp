/*
 * Turns a shape into a regular expression, one capture group per distinct mark, and matches the
 * whole output against it; the captures are then checked against each other and against the ranges
 * of %d and %u. Also computes Fibonacci numbers.
 */
#include "oracles.hpp"

#include <cstdint>
#include <map>
#include <regex>

namespace oracles {

// After i steps `older` holds F(i). For k = 3 the pairs go (1,1), (1,2), (2,3), so it returns 2. A
// k of 0 or less returns 0.
long long fibonacci(int k) {
    std::uint64_t older = 0;
    std::uint64_t newer = 1;
    for (int i = 0; i < k; ++i) {
        const std::uint64_t sum = older + newer;
        older = newer;
        newer = sum;
    }
    return static_cast<long long>(older);
}

std::string shape_difference(const std::string& out, const std::string& shape) {
    std::string pattern;
    std::map<std::string, int> group;  // mark -> its capture group
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = shape[i];
        if (c == '<') {
            const std::size_t close = shape.find('>', i);
            // The mark keeps its conversion letter, as in "a:p", which `back()` reads.
            const std::string mark = shape.substr(i + 1, close - i - 1);
            i = close;
            if (const auto it = group.find(mark); it != group.end()) {
                // A repeated mark becomes a backreference, so the regex itself demands the same
                // text.
                pattern += "\\" + std::to_string(it->second);
                continue;
            }
            const int g = static_cast<int>(group.size()) + 1;
            group[mark] = g;
            const char conversion = mark.back();
            // Any letter other than d or u takes the lowercase hex form of %p.
            pattern += conversion == 'd' ? "(-?[0-9]+)" : conversion == 'u' ? "([0-9]+)" : "(0x[0-9a-f]+)";
            continue;
        }
        // Escapes regex metacharacters so that the shape's other characters match literally.
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
        pattern += c;
    }
    std::smatch m;
    if (!std::regex_match(out, m, std::regex(pattern)))
        return "output " + dialogue::visible(out) + "\ndoes not have the shape " + dialogue::visible(shape);
    // Compares only marks with the same conversion; `one < other` reports each pair once.
    for (const auto& [one, g1] : group)
        for (const auto& [other, g2] : group)
            if (one < other && one.back() == other.back() && m[g1] == m[g2])
                return one + " and " + other + " show the same address " + m[g1].str();
    for (const auto& [mark, g] : group) {
        // Skips %p captures, since `stoll` would read them as 0.
        if (mark.back() == 'p') continue;
        const long long v = std::stoll(m[g]);
        if ((mark.back() == 'd' && (v < -2147483648LL || v > 2147483647LL)) || (mark.back() == 'u' && v > 4294967295LL))
            return mark + " out of its range: " + m[g].str();
    }
    return "";
}

dialogue::OutputCheck shaped(std::string shape) {
    return [shape = std::move(shape)](const std::string& out) { return shape_difference(out, shape); };
}

}  // namespace oracles
