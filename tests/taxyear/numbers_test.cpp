/*
 * Checks the number helpers behind the boxes: reading a figure from text, fixed-decimal and
 * digit-grouped formats, plain output without trailing zeros, and rounding halves to the even
 * digit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "taxyear/numbers.h"

using namespace gravon;

// Reading stops at the first character that cannot go on a number, so "12,5" gives 12 and "1.2.3"
// gives 1.2; blanks between digits are skipped, D marks an exponent like e, and an overflow gives
// 0.
TEST(ReadNumber, ReadsBoxTextAsAFigure) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"   ", 0},          {"0", 0},          {"12", 12},
        {"12.5", 12.5}, {" 1 000.50 ", 1000.5}, {"-3", -3},      {"+4", 4},
        {"12abc", 12},  {"abc", 0},          {"12,5", 12},      {"1.2.3", 1.2},
        {".5", 0.5},    {"5.", 5},           {"-", 0},          {".", 0},
        {"1e3", 1000},  {"1D2", 100},        {"2e", 2},         {"3e+", 3},
        {"R100", 0},    {"99999999.99", 99999999.99}, {"1e400", 0}, {"1\xC2\xA0" "500", 1500},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

// Halves here go away from zero (0.125 gives 0.13, 2.5 gives 3), unlike RoundHalfEven; a negative
// rounding to zero loses its sign, and NaN shows as zero.
TEST(FormatDisplay, WritesTheBoxFormats) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 2, "0.00"},         {4277.049999, 2, "4277.05"}, {-1.5, 2, "-1.50"},
        {0.125, 2, "0.13"},     {2.5, 0, "3"},               {14872, 0, "14872"},
        {0.0004, 3, "0.000"},   {-0.004, 2, "0.00"},         {1.25, 1, "1.3"},
        {99999999.999, 2, "100000000.00"}, {NAN, 2, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDisplay(c.value, c.decimals), c.text) << c.value;
}

// Digits before the point are grouped in threes only as far as they exist; a pattern with only #
// before the point writes nothing for a zero whole part (0.5 gives .50), and a trailing blank is
// kept.
TEST(FormatGrouped, GroupsDigitsWithBlanks) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {3500, "### ### ##0.00", "3 500.00"},
        {0, "### ### ##0.00", "0.00"},
        {293112, "### ### ##0.00", "293 112.00"},
        {43966.8, "### ### ##0.00", "43 966.80"},
        {-100, "### ### ##0.00", "-100.00"},
        {1234567.891, "# ### ### ##0.00 ", "1 234 567.89 "},
        {0.5, "# ### ### ###.00", ".50"},
        {0, "# ### ### ###.00", ".00"},
        {12345678901.5, "# ### ### ###.00", "12 345 678 901.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGrouped(c.value, c.pattern), c.text) << c.value;
}

TEST(FormatPlain, WritesNoSeparatorsAndNoTrailingZeros) {
    EXPECT_EQ(FormatPlain(125000), "125000");
    EXPECT_EQ(FormatPlain(12500.5), "12500.5");
    EXPECT_EQ(FormatPlain(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatPlain(-7.25), "-7.25");
    EXPECT_EQ(FormatPlain(0), "0");
}

TEST(RoundHalfEven, TiesGoToTheEvenDigit) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {2.51, 0, 3}, {1234.4999, 0, 1234},
        {0.25, 1, 0.2}, {0.75, 1, 0.8}, {12.34, 1, 12.3}, {12.36, 1, 12.4},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.rounded) << c.value;
}
