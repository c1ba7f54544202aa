// The runtime must read exactly what scanf reads wherever scanf is defined, refuse
// what does not fit, and say so in one line naming what was expected.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "console.hpp"
#include "scanner.hpp"

namespace {

// Each parameter is one text, given to std::sscanf and to rt::sscan with the same format; every
// test compares the two returned counts and the values the two calls stored.
class SameAsScanf : public ::testing::TestWithParam<std::string> {};

TEST_P(SameAsScanf, Integers) {
    // GetParam returns a reference to the stored parameter, so this pointer stays valid for the
    // whole test body.
    const char* text = GetParam().c_str();
    // Both sides start from the same -7, so a conversion that does not happen leaves equal values.
    // The comparisons below therefore also check that the runtime leaves alone what sscanf leaves
    // alone, and that it returns EOF where sscanf does, as on the empty or blank-only texts.
    int a = -7, b = -7, c = -7, d = -7;
    const int want = std::sscanf(text, "%d%d", &a, &b);
    const int got = rt::sscan("input", text, "%d%d", &c, &d);
    EXPECT_EQ(got, want);
    EXPECT_EQ(c, a);
    EXPECT_EQ(d, b);
}

TEST_P(SameAsScanf, Floats) {
    const char* text = GetParam().c_str();
    float a = -7, b = -7;
    const int want = std::sscanf(text, "%f", &a);
    const int got = rt::sscan("input", text, "%f", &b);
    EXPECT_EQ(got, want);
    // The stored value is compared only when sscanf converted one number.
    if (want == 1) EXPECT_EQ(b, a);
}

TEST_P(SameAsScanf, Doubles) {
    const char* text = GetParam().c_str();
    double a = -7, b = -7;
    const int want = std::sscanf(text, "%lf", &a);
    const int got = rt::sscan("input", text, "%lf", &b);
    EXPECT_EQ(got, want);
    if (want == 1) EXPECT_EQ(b, a);
}

TEST_P(SameAsScanf, WordsAndLiterals) {
    const char* text = GetParam().c_str();
    // Forty-one bytes hold the forty characters %40s allows plus the terminator. On "a,b", %40s
    // takes all of "a,b", because %s stops only at whitespace; the literal comma then finds the
    // end of the text, so both calls return 1.
    char w1[41] = "", w2[41] = "";
    int n1 = -7, n2 = -7;
    const int want = std::sscanf(text, " %40s , %d", w1, &n1);
    const int got = rt::sscan("input", text, " %40s , %d", w2, &n2);
    EXPECT_EQ(got, want);
    EXPECT_STREQ(w2, w1);
    EXPECT_EQ(n2, n1);
}

// Every text runs through all four tests: empty and blank-only texts, lone signs, partial
// fractions and exponents, leading zeros, and int's two extremes, which fit and must be read as
// sscanf reads them.
INSTANTIATE_TEST_SUITE_P(Texts, SameAsScanf,
                         ::testing::Values("", "   ", "12 34", "  -5\n+6", "7x 8", "x", "-", "+", "- 4", "1.5 2",
                                           "  -2.25e3x", "3.", ".5", ".", ".e", "1e", "1e+", "1E-2", "0.1",
                                           "123456789.123456789", "-0", "7e-50", "3.4e38", "2147483647 -2147483648",
                                           "000000000000000000000000012", "word , 5", "a,b", "\t\n9\t\n10"));

// EXPECT_EXIT runs each call in a child process, so these variables are changed only by the
// EXPECT_EQ calls. The last argument is a regular expression searched for in standard error; an
// empty one matches anything, so those lines check only the exit status.
TEST(Refusals, NumbersThatDoNotFitTheirType) {
    int n = 0;
    float f = 0;
    long l = 0;
    EXPECT_EXIT(rt::sscan("input", "2147483648", "%d", &n), ::testing::ExitedWithCode(1),
                "expected a whole number from -2147483648 to 2147483647");
    EXPECT_EXIT(rt::sscan("input", "-2147483649", "%d", &n), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(rt::sscan("input", "99999999999999999999999", "%ld", &l), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(rt::sscan("input", "1e39", "%f", &f), ::testing::ExitedWithCode(1), "expected a number");
    EXPECT_EQ(rt::sscan("input", "-2147483648", "%d", &n), 1);
    // -2147483647 - 1 spells int's lowest value without the literal 2147483648, which does not fit
    // in an int.
    EXPECT_EQ(n, -2147483647 - 1);
    // This expects long to hold 9223372036854775807, which needs a 64-bit long.
    EXPECT_EQ(rt::sscan("input", "9223372036854775807", "%ld", &l), 1);
    EXPECT_EQ(l, 9223372036854775807L);
}

// Every integer type is read up to its own largest value and no further, and the
// message names that type's range.
TEST(Refusals, EachIntegerTypeToItsOwnLimits) {
    unsigned u = 0;
    unsigned long ul = 0;
    unsigned long long ull = 0;
    long long ll = 0;
    EXPECT_EQ(rt::sscan("input", "4294967295", "%u", &u), 1);
    EXPECT_EQ(u, 4294967295U);
    EXPECT_EQ(rt::sscan("input", "18446744073709551615", "%lu", &ul), 1);
    EXPECT_EQ(ul, 18446744073709551615UL);
    EXPECT_EQ(rt::sscan("input", "18446744073709551615", "%llu", &ull), 1);
    EXPECT_EQ(ull, 18446744073709551615ULL);
    // "-0" has the value 0, inside 0..4294967295, so it is taken. "-1" is refused below, where
    // sscanf would wrap it to 4294967295.
    EXPECT_EQ(rt::sscan("input", "-0", "%u", &u), 1);
    EXPECT_EQ(rt::sscan("input", "-9223372036854775808", "%lld", &ll), 1);
    EXPECT_EQ(ll, LLONG_MIN);
    // The first argument to rt::sscan is the name placed between "error: " and the message.
    EXPECT_EXIT(rt::sscan("input", "4294967296", "%u", &u), ::testing::ExitedWithCode(1),
                "error: input: expected a whole number from 0 to 4294967295\n");
    EXPECT_EXIT(rt::sscan("input", "-1", "%u", &u), ::testing::ExitedWithCode(1), "from 0 to 4294967295");
    EXPECT_EXIT(rt::sscan("input", "18446744073709551616", "%llu", &ull), ::testing::ExitedWithCode(1),
                "expected a whole number from 0 to 18446744073709551615");
    EXPECT_EXIT(rt::sscan("input", "-9223372036854775809", "%lld", &ll), ::testing::ExitedWithCode(1),
                "expected a whole number from -9223372036854775808 to 9223372036854775807");
}

TEST(Refusals, WordsLongerThanTheirField) {
    // Six bytes give %5s its five characters and the terminator. Leading blanks are skipped and
    // the read stops at the blank after "abcde". "abcdef" is refused whole rather than split after
    // five characters.
    char w[6];
    EXPECT_EQ(rt::sscan("t3o.txt", "  abcde fg", "%5s", w), 1);
    EXPECT_STREQ(w, "abcde");
    EXPECT_EXIT(rt::sscan("t3o.txt", "abcdef", "%5s", w), ::testing::ExitedWithCode(1),
                "error: t3o.txt: expected a word of at most 5 characters");
    EXPECT_EXIT(rt::sscan("t3o.txt", "abc", "%s", w), ::testing::ExitedWithCode(1), "unsupported read format");
}

// A bound is named as it was passed; a bound at the end of int's or long long's range
// bounds nothing and is left out, unless it was the one passed.
TEST(Ranges, OneSidedBoundsReadOneSided) {
    // A value equal to a bound is inside the range, including INT_MIN itself.
    rt::check_range(5, 1, 100, "n");
    rt::check_range(INT_MIN, INT_MIN, 0, "n");
    // Anchored with ^ and \n$, so standard error must hold exactly this one line.
    EXPECT_EXIT(rt::check_range(0, 1, 100, "n"), ::testing::ExitedWithCode(1), "^error: n must be from 1 to 100\n$");
    // INT_MIN as the lower bound bounds nothing and is left out, which leaves "at most".
    EXPECT_EXIT(rt::check_range(1000001, INT_MIN, 1000000, "n"), ::testing::ExitedWithCode(1),
                "^error: n must be at most 1000000\n$");
    EXPECT_EXIT(rt::check_range(-1, 0, INT_MAX, "a"), ::testing::ExitedWithCode(1), "^error: a must be at least 0\n$");
    EXPECT_EXIT(rt::check_range(-5, LLONG_MIN, -10, "m"), ::testing::ExitedWithCode(1),
                "^error: m must be at most -10\n$");
    // The value breaks INT_MAX, so that bound is named even though it is int's end. With a real
    // lower bound of 1, both bounds are named.
    EXPECT_EXIT(rt::check_range(3000000000LL, 1, INT_MAX, "k"), ::testing::ExitedWithCode(1),
                "^error: k must be from 1 to 2147483647\n$");
    // INT_MAX is named because the value broke it; INT_MIN bounds nothing and is dropped.
    EXPECT_EXIT(rt::check_range(3000000000LL, INT_MIN, INT_MAX, "k"), ::testing::ExitedWithCode(1),
                "^error: k must be at most 2147483647\n$");
}

// One rule for every line read: at most the field's characters, not counting the
// newline; a longer line ends the program with one message, naming a data file.
TEST(Lines, ReadWithoutTheirNewlineAndBounded) {
    char text[] = "first\n\nlast";
    // sizeof text - 1 leaves out the terminator, so the stream ends right after "last", a last
    // line with no newline.
    std::FILE* in = fmemopen(text, sizeof text - 1, "r");
    ASSERT_NE(in, nullptr);
    // Six bytes allow five characters; "first" fills them exactly.
    char line[6];
    EXPECT_TRUE(rt::read_line(line, in));
    EXPECT_STREQ(line, "first");
    EXPECT_TRUE(rt::read_line(line, in));
    EXPECT_STREQ(line, "");
    EXPECT_TRUE(rt::read_line(line, in));
    EXPECT_STREQ(line, "last");
    // Past the last line read_line returns false.
    EXPECT_FALSE(rt::read_line(line, in));
    std::fclose(in);

    // Six characters, one more than field[6] allows. The message has no file name because the
    // stream is not a named data file.
    char longer[] = "sixsix\n";
    EXPECT_EXIT(
        {
            std::FILE* f = fmemopen(longer, sizeof longer - 1, "r");
            char field[6];
            rt::read_line(field, f);
        },
        ::testing::ExitedWithCode(1), "^error: expected a line of at most 5 characters\n$");
}

TEST(Lines, OfADataFileKeepTheirNewline) {
    const std::string name = ::testing::TempDir() + "runtime_lines.txt";
    std::FILE* out = std::fopen(name.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("12345\n\nabc\n123456\n", out);
    std::fclose(out);
    {
        rt::File f = rt::File::open_or_fail(name.c_str(), "r");
        char line[8];  // six characters, the newline and the terminator
        for (const char* want : {"12345\n", "\n", "abc\n", "123456\n"}) {
            ASSERT_TRUE(f.get_line(line));
            EXPECT_STREQ(line, want);
        }
        EXPECT_FALSE(f.get_line(line));
        EXPECT_STREQ(line, "123456\n");  // left as it was at the end of the file
    }
    // With seven bytes there is room for five characters, the newline and the terminator, so
    // "123456\n" ends the program. The message names the file.
    EXPECT_EXIT(
        {
            rt::File f = rt::File::open_or_fail(name.c_str(), "r");
            char line[7];
            while (f.get_line(line)) continue;
        },
        ::testing::ExitedWithCode(1), "^error: " + name + ": expected a line of at most 5 characters\n$");
    std::remove(name.c_str());
}

// Words read into blocks whose size is typed at run time.
TEST(Words, BoundedByAWidthKnownAtRunTime) {
    using rt::detail::Kind;
    using rt::detail::Problem;
    // read calls read_text directly with a width given as a long long, and gets a Problem back
    // instead of ending the process.
    auto read = [](const char* text, long long width, char* block) {
        rt::detail::Source in(text);
        return rt::detail::read_text(in, Kind::word, block, width);
    };
    // The block starts as "zzz", so a missed store would show in the comparison.
    char block[4] = "zzz";
    EXPECT_EQ(read("  abc def", 3, block), Problem::none);
    EXPECT_STREQ(block, "abc");
    EXPECT_EQ(read("abcd", 3, block), Problem::too_long);
    // A width of 0 refuses any word at all.
    EXPECT_EQ(read("x", 0, block), Problem::too_long);
    // Blanks and a newline with no word after them give end_of_input.
    EXPECT_EQ(read(" \n ", 3, block), Problem::end_of_input);
}

// Formats the reader does not take are refused, never read approximately.
TEST(Formats, OnlyTheSupportedConversions) {
    int n = 0;
    unsigned u = 0;
    short h = 0;
    char c = 0;
    // "%%" matches the one '%' in the text, and only %d is counted.
    EXPECT_EQ(rt::sscan("input", "%7", "%%%d", &n), 1);
    EXPECT_EQ(n, 7);
    // %* converts without storing and is not counted. On "x" it fails, so nothing is read and c
    // stays 0.
    EXPECT_EQ(rt::sscan("input", "x", "%*d%c", &c), 0);
    // %c does not skip blanks; the blank in the format skips the one before 'x'. The count is 1,
    // from %c alone.
    EXPECT_EQ(rt::sscan("input", "1 x", "%*d %c", &c), 1);
    EXPECT_EQ(c, 'x');
    // sscanf accepts each of these formats (a width on a number, hexadecimal, a scanset with a
    // width, the h modifier), but the runtime refuses them.
    EXPECT_EXIT(rt::sscan("input", "123", "%2d", &n), ::testing::ExitedWithCode(1), "unsupported read format");
    EXPECT_EXIT(rt::sscan("input", "123", "%x", &u), ::testing::ExitedWithCode(1), "unsupported read format");
    EXPECT_EXIT(rt::sscan("input", "ab", "%5[a-z]", &c), ::testing::ExitedWithCode(1), "unsupported read format");
    EXPECT_EXIT(rt::sscan("input", "1", "%hd", &h), ::testing::ExitedWithCode(1), "unsupported read format");
}

TEST(Arithmetic, UndefinedCasesEndThePlainWay) {
    // Division truncates toward zero: -7 / 2 is -3, and the remainder takes the dividend's sign,
    // so it is -1.
    EXPECT_EQ(rt::divide(-7, 2), -3);
    EXPECT_EQ(rt::remainder_of(-7, 2), -1);
    // INT_MIN % -1 is defined here as 0. The quotient below is refused instead, because 2147483648
    // does not fit in an int.
    EXPECT_EQ(rt::remainder_of(-2147483647 - 1, -1), 0);
    // to_int truncates toward zero, so -2.9 becomes -2.
    EXPECT_EQ(rt::to_int(-2.9), -2);
    EXPECT_EXIT(rt::divide(1, 0), ::testing::ExitedWithCode(1), "division by zero");
    EXPECT_EXIT(rt::remainder_of(1, 0), ::testing::ExitedWithCode(1), "division by zero");
    EXPECT_EXIT(rt::divide(-2147483647 - 1, -1), ::testing::ExitedWithCode(1),
                "the quotient of -2147483648 by -1 does not fit in an int");
    // In IEEE arithmetic 1.0 / 0.0 is positive infinity and 0.0 / 0.0 is NaN; both are refused, as
    // is 2147483648.0, one past INT_MAX.
    EXPECT_EXIT(rt::to_int(1.0 / 0.0), ::testing::ExitedWithCode(1), "does not fit in an int");
    EXPECT_EXIT(rt::to_int(2147483648.0), ::testing::ExitedWithCode(1), "does not fit in an int");
    EXPECT_EXIT(rt::to_int(0.0 / 0.0), ::testing::ExitedWithCode(1), "nan does not fit in an int");
}

}  // namespace
