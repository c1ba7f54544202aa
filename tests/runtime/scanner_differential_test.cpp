// The runtime's scanner against the C library's sscanf, over many generated texts and
// every conversion the scanner takes: the same count, the same value, the same number
// of characters taken in. The only differences allowed are the input policy's
// refusals (a number that does not fit its type, a word or line longer than its field),
// and each refusal must be one of those.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console.hpp"
#include "scanner.hpp"

namespace {

using rt::detail::Outcome;
using rt::detail::Problem;

// Texts built from characters and pieces that numbers, words and lines are made of.
std::vector<std::string> generated_texts() {
    // sizeof alphabet - 1 keeps the terminator out of the random picks.
    static const char alphabet[] = "0123456789+-.eExXpPaAnNiIfFtTyYg \t\n,";
    // Whole tokens set beside their types' limits: 2147483647 and 2147483648 straddle int's
    // largest value, 3.4e38 and 3.5e38 float's largest finite one, and 1e308 and 1e309 double's.
    // There are also hexadecimal floats and cut-off spellings such as "Infinit".
    static const std::vector<std::string> pieces = {"inf",
                                                    "INF",
                                                    "infinity",
                                                    "Infinit",
                                                    "nan",
                                                    "NaN",
                                                    "nan(1)",
                                                    "0x",
                                                    "0X1",
                                                    "1",
                                                    "0",
                                                    ".",
                                                    "e",
                                                    "E+",
                                                    "-",
                                                    "+",
                                                    "p",
                                                    "p-",
                                                    "x",
                                                    "infinityx",
                                                    "2147483647",
                                                    "2147483648",
                                                    "-2147483648",
                                                    "-2147483649",
                                                    "4294967295",
                                                    "4294967296",
                                                    "9223372036854775807",
                                                    "9223372036854775808",
                                                    "18446744073709551615",
                                                    "18446744073709551616",
                                                    "1e39",
                                                    "3.4e38",
                                                    "3.5e38",
                                                    "1e308",
                                                    "1e309",
                                                    "1e-50",
                                                    "1e-400",
                                                    "0x1p-150",
                                                    "0x1p128",
                                                    "0x1.fffffep127",
                                                    "0x.8",
                                                    "abc",
                                                    " ",
                                                    "\n",
                                                    "\t",
                                                    ",",
                                                    "00",
                                                    "1.5",
                                                    "-0",
                                                    "7"};
    // A fixed seed gives the same 40000 texts on every run, so a failing text comes back.
    std::mt19937 gen(20261212);
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        // gen() % 9 gives 0 to 8 characters, so the empty text is among the first 20000.
        const int n = static_cast<int>(gen() % 9);
        for (int j = 0; j < n; ++j) t += alphabet[gen() % (sizeof alphabet - 1)];
        texts.push_back(t);
    }
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        // The second 20000 texts join one to four pieces.
        const int n = 1 + static_cast<int>(gen() % 4);
        for (int j = 0; j < n; ++j) t += pieces[gen() % pieces.size()];
        texts.push_back(t);
    }
    return texts;
}

// Runs the runtime's scanner on text with one destination; `used` is how many
// characters it took in.
template <class T>
Outcome scan_one(const std::string& text, const char* fmt, T* dest, long& used) {
    rt::detail::Source in(text.c_str());
    const Outcome o = rt::detail::scan_args(in, fmt, dest);
    // rest() points at the first character not taken, so the difference is the count taken in,
    // comparable with what %n reports.
    used = in.rest() - text.c_str();
    return o;
}

// The first number-like token of the text, as strtoll and friends see it.
const char* after_blanks(const std::string& text) {
    const char* p = text.c_str();
    while (*p && std::strchr(" \t\n\v\f\r", *p)) ++p;
    return p;
}

// Whether the C library finds the whole number at the start of the text outside
// [lo, hi] (or negative where only non-negative numbers are taken).
bool integer_out_of_range(const std::string& text, long long lo, unsigned long long hi, bool is_unsigned) {
    const char* p = after_blanks(text);
    // strtoll and strtoull set errno only on failure, so it is cleared first.
    errno = 0;
    if (*p == '-') {
        const long long v = std::strtoll(p, nullptr, 10);
        // For an unsigned type any negative value but zero is out of range. "-1" for %u gives v =
        // -1, not 0, so it counts as out of range, and "-0" does not.
        return errno == ERANGE || v < lo || (is_unsigned && v != 0);
    }
    // A leading '+' or a digit goes to strtoull, whose ERANGE marks values past unsigned long
    // long's range.
    const unsigned long long v = std::strtoull(p, nullptr, 10);
    return errno == ERANGE || v > hi;
}

template <class Int>
void compare_integers(const std::string& text, const char* fmt, const char* fmt_n, long long lo, unsigned long long hi,
                      bool is_unsigned) {
    SCOPED_TRACE(std::string(fmt) + " on \"" + text + "\"");
    // Both destinations start at 7. The %n that fmt_n adds stores the characters sscanf took in,
    // and want_used stays -1 when the conversion fails before %n is reached.
    Int want = 7, got = 7;
    int want_used = -1;
    long used = -1;
    const int want_count = std::sscanf(text.c_str(), fmt_n, &want, &want_used);
    const Outcome o = scan_one(text, fmt, &got, used);
    // A refusal passes only if the C library also finds the number outside the type's range; for
    // such a text the two values are not compared.
    if (o.problem == Problem::out_of_range) {
        EXPECT_TRUE(integer_out_of_range(text, lo, hi, is_unsigned)) << "refused a number that fits";
        return;
    }
    // scanf_result turns the outcome into a count comparable with sscanf's return; ASSERT_EQ stops
    // this text's checks on a mismatch.
    ASSERT_EQ(rt::detail::scanf_result(o), want_count);
    if (want_count == 1) {
        EXPECT_EQ(got, want);
        EXPECT_EQ(used, want_used);
    }
}

template <class Real>
void compare_reals(const std::string& text, const char* fmt, const char* fmt_n) {
    SCOPED_TRACE(std::string(fmt) + " on \"" + text + "\"");
    Real want = 7, got = 7;
    int want_used = -1;
    long used = -1;
    const int want_count = std::sscanf(text.c_str(), fmt_n, &want, &want_used);
    const Outcome o = scan_one(text, fmt, &got, used);
    if (o.problem == Problem::out_of_range) {
        // Only a finite number too large for the type is refused.
        EXPECT_EQ(want_count, 1);
        // The runtime may refuse only where sscanf produced infinity from a spelled-out finite
        // number.
        EXPECT_TRUE(std::isinf(want)) << "refused " << want;
        const char* p = after_blanks(text);
        if (*p == '+' || *p == '-') ++p;
        // *p | 0x20 folds 'I' to 'i', so an "inf" or "INF" after an optional sign counts as a
        // wrongly refused infinity.
        EXPECT_NE(*p | 0x20, 'i') << "refused a spelled-out infinity";
        return;
    }
    ASSERT_EQ(rt::detail::scanf_result(o), want_count);
    if (want_count == 1) {
        // NaN never compares equal to itself, so both sides are checked for being NaN and having
        // the same sign.
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got));
            EXPECT_EQ(std::signbit(got), std::signbit(want));
        } else {
            // Comparing the bytes tells 0 from -0, which == would treat as equal.
            EXPECT_EQ(std::memcmp(&got, &want, sizeof want), 0) << got << " against " << want;
        }
        EXPECT_EQ(used, want_used);
    }
}

void compare_text(const std::string& text, const char* fmt, const char* fmt_n, std::size_t width) {
    SCOPED_TRACE(std::string(fmt) + " on \"" + text + "\"");
    // Sixty-four bytes are more than the widest field, 8 characters plus the terminator.
    char want[64] = "unset", got[64] = "unset";
    int want_used = -1;
    long used = -1;
    const int want_count = std::sscanf(text.c_str(), fmt_n, want, &want_used);
    const Outcome o = scan_one(text, fmt, got, used);
    if (o.problem == Problem::too_long) {
        // The C library stops at the width; the runtime refuses the longer word or line.
        EXPECT_EQ(want_count, 1);
        // The refusal passes only if sscanf filled the whole width, that is, the word or line
        // reached the field's limit.
        EXPECT_EQ(std::strlen(want), width);
        return;
    }
    ASSERT_EQ(rt::detail::scanf_result(o), want_count);
    if (want_count == 1) {
        EXPECT_STREQ(got, want);
        EXPECT_EQ(used, want_used);
    }
}

TEST(ScannerAgainstScanf, EveryConversionOverGeneratedTexts) {
    for (const std::string& text : generated_texts()) {
        // The ranges passed are those of a 32-bit int and a 64-bit long and long long.
        compare_integers<int>(text, "%d", "%d%n", -2147483647LL - 1, 2147483647ULL, false);
        compare_integers<long>(text, "%ld", "%ld%n", -9223372036854775807LL - 1, 9223372036854775807ULL, false);
        compare_integers<long long>(text, "%lld", "%lld%n", -9223372036854775807LL - 1, 9223372036854775807ULL, false);
        compare_integers<unsigned>(text, "%u", "%u%n", 0, 4294967295ULL, true);
        compare_integers<unsigned long>(text, "%lu", "%lu%n", 0, 18446744073709551615ULL, true);
        compare_integers<unsigned long long>(text, "%llu", "%llu%n", 0, 18446744073709551615ULL, true);
        compare_reals<float>(text, "%f", "%f%n");
        compare_reals<double>(text, "%lf", "%lf%n");
        compare_text(text, "%5s", "%5s%n", 5);
        // A scanset does not skip leading blanks, so a text starting with a newline converts
        // nothing.
        compare_text(text, "%8[^\n]", "%8[^\n]%n", 8);
        // %c goes through compare_integers because a char compares as a number; the range is
        // checked only if the runtime reports out_of_range.
        compare_integers<char>(text, "%c", "%c%n", 0, 255, false);
        if (testing::Test::HasFailure()) return;  // one text at a time is enough to read
    }
}

TEST(ScannerAgainstScanf, LiteralsAndBlanksBetweenConversions) {
    for (const std::string& text : generated_texts()) {
        SCOPED_TRACE("\"" + text + "\"");
        int a = 7, b = 7, c = 7, d = 7;
        int want_used = -1;
        long used = -1;
        // The format's two blanks match any run of whitespace, including none, on each side of the
        // comma. The runtime gets the format without %n.
        const int want = std::sscanf(text.c_str(), " %d ,%d%n", &a, &b, &want_used);
        rt::detail::Source in(text.c_str());
        const Outcome o = rt::detail::scan_args(in, " %d ,%d", &c, &d);
        used = in.rest() - text.c_str();
        // An out-of-range refusal skips the text, because the two calls cannot be compared on it.
        if (o.problem == Problem::out_of_range) continue;
        ASSERT_EQ(rt::detail::scanf_result(o), want);
        EXPECT_EQ(c, a);
        EXPECT_EQ(d, b);
        // %n is reached only when both numbers converted, so consumption is compared only then.
        if (want == 2) EXPECT_EQ(used, want_used);
        if (testing::Test::HasFailure()) return;
    }
}

// The spelled-out and hexadecimal forms, as a user would type them.
TEST(ScannerAgainstScanf, InfinityNanAndHexadecimalAreNumbers) {
    float f = 0;
    double d = 0;
    EXPECT_EQ(rt::sscan("input", "inf", "%f", &f), 1);
    EXPECT_TRUE(std::isinf(f) && f > 0);
    EXPECT_EQ(rt::sscan("input", "-infinity", "%lf", &d), 1);
    EXPECT_TRUE(std::isinf(d) && d < 0);
    EXPECT_EQ(rt::sscan("input", "nan", "%f", &f), 1);
    EXPECT_TRUE(std::isnan(f));
    EXPECT_EQ(rt::sscan("input", "0x1p3", "%f", &f), 1);
    EXPECT_EQ(f, 8.0f);
    // 1e-50 lies below float's range and reads as zero; only overflow is refused.
    EXPECT_EQ(rt::sscan("input", "1e-50", "%f", &f), 1);
    EXPECT_EQ(f, 0.0f);
    // 0x1p128 lies just past float's largest finite value, and 1e309 past double's.
    EXPECT_EXIT(rt::sscan("input", "0x1p128", "%f", &f), ::testing::ExitedWithCode(1), "expected a number");
    EXPECT_EXIT(rt::sscan("input", "1e309", "%lf", &d), ::testing::ExitedWithCode(1), "expected a number");
}

}  // namespace
