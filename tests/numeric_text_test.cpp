// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "drill/numeric_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace drill {
namespace {

struct ParseCase {
    const char* label;
    std::string text;
    Real expected;
};

TEST(ParseNumber, ReadsTheLongestLeadingDecimalNumber) {
    const std::vector<ParseCase> cases = {
        {"plain", "15", 15},
        {"four digits", "3000", 3000},
        {"empty", "", 0},
        {"letters", "abc", 0},
        {"trailing letters", "12abc", 12},
        {"negative with leading zero", "-0123", -123},
        {"leading zero", "0667", 667},
        {"plus sign", "+667", 667},
        {"fraction zero", "6.0", 6},
        {"exponent", "1e3", 1000},
        {"capital exponent", "1E3", 1000},
        {"signed exponent", "25e-1", 2.5},
        {"leading blanks", "  42", 42},
        {"leading tab", "\t42", 42},
        {"stops at blank", "4 x", 4},
        {"sign alone", "-", 0},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"point alone", ".", 0},
        {"two signs", "+-5", 0},
        {"exponent without digits", "1e", 1},
        {"exponent sign without digits", "1e+", 1},
        {"exponent then letter", "2ex", 2},
        {"second point stops", "1.2.3", 1.2},
        {"infinity is no decimal", "inf", 0},
        {"infinity spelled out", "infinity", 0},
        {"nan is no decimal", "nan", 0},
        {"hexadecimal prefix", "0x10", 0},
        {"comma is no decimal point", "1,5", 1},
        {"negative zero", "-0", 0},
        {"sixty digits", std::string(60, '9'), 1e60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(c.text), c.expected) << c.label << ": \"" << c.text << '"';
}

// What a Chinese input method types in full-width mode.
TEST(ParseNumber, ReadsFullWidthFormsAsTheirAsciiForms) {
    const std::vector<ParseCase> cases = {
        {"digits", "１２３", 123},
        {"every digit", "０１２３４５６７８９", 123456789},
        {"full-width minus", "－１６３", -163},
        {"full-width plus", "＋６６７", 667},
        {"minus sign", "\u2212１６３", -163},
        {"minus sign before ASCII digits", "\u2212163", -163},
        {"point", "２．５", 2.5},
        {"capital exponent", "４Ｅ３", 4000},
        {"small exponent with full-width sign", "２５ｅ－１", 2.5},
        {"mixed with ASCII", "1２.５e1", 125},
        {"ideographic space before", "\u3000４２", 42},
        {"stops at another character", "１２骨３", 12},
        {"ideographic full stop is no point", "６。５", 6},
        {"sign alone", "－", 0},
        {"no number", "骨", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(c.text), c.expected) << c.label << ": \"" << c.text << '"';
}

TEST(ParseNumber, BeyondTheRangeOfADoubleSaturates) {
    const Real infinity = std::numeric_limits<Real>::infinity();
    EXPECT_EQ(parseNumber("1e999"), infinity);
    EXPECT_EQ(parseNumber("-1e999"), -infinity);
    EXPECT_EQ(parseNumber("1e99999999999999999999"), infinity);
    EXPECT_EQ(parseNumber("1e-999"), 0);
    EXPECT_EQ(parseNumber("0.000001e-999"), 0);
    EXPECT_EQ(parseNumber("100000e-999"), 0);
}

TEST(ParseNumber, IgnoresTheLocale) {
    // The build generates a German locale (decimal comma) for this test; see tests/CMakeLists.txt.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale to test with";
    const bool commaLocale = std::strtod("6.5", nullptr) == 6.0;
    const Real point = parseNumber("6.5");
    const Real comma = parseNumber("6,5");
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(commaLocale) << "the locale should read \"6.5\" as 6 with strtod";
    EXPECT_EQ(point, 6.5);
    EXPECT_EQ(comma, 6);
}

TEST(ToInt16, RoundsHalfToEvenWithinRange) {
    const std::vector<std::pair<Real, Int16>> cases = {
        {2.5, 2},         {3.5, 4},           {-2.5, -2},         {-3.5, -4},       {2.4999, 2},
        {2.5001, 3},      {-0.5, 0},          {0.5, 0},           {1.5, 2},         {-0.0, 0},
        {32767.4, 32767}, {-32768.5, -32768}, {-32768.4, -32768}, {32766.5, 32766},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(toInt16(value), expected) << value;
}

TEST(ToInt16, RaisesOverflowOutsideTheRange) {
    const Real infinity = std::numeric_limits<Real>::infinity();
    for (Real value : {32767.5, 32768.0, -32768.6, -32769.0, 1e9, -1e9, 1e300, infinity, -infinity,
                       std::numeric_limits<Real>::quiet_NaN()})
        EXPECT_THROW(toInt16(value), OverflowError) << value;
}

TEST(CheckedArithmetic, GivesTheExactResultOrRaisesOverflow) {
    EXPECT_EQ(add(32766, 1), 32767);
    EXPECT_EQ(add(-32768, 32767), -1);
    EXPECT_EQ(sub(-32767, 1), -32768);
    EXPECT_EQ(sub(0, 32767), -32767);
    EXPECT_EQ(mul(16383, 2), 32766);
    EXPECT_EQ(mul(-16384, 2), -32768);
    EXPECT_EQ(mul(-1, 32767), -32767);

    EXPECT_THROW(add(32767, 1), OverflowError);
    EXPECT_THROW(add(-32768, -1), OverflowError);
    EXPECT_THROW(sub(-32768, 1), OverflowError);
    EXPECT_THROW(sub(0, -32768), OverflowError);
    EXPECT_THROW(mul(16384, 2), OverflowError);
    EXPECT_THROW(mul(-32768, -1), OverflowError);
    EXPECT_THROW(mul(256, 256), OverflowError);
}

TEST(Floor, RoundsTowardsMinusInfinity) {
    EXPECT_EQ(floor(2.7), 2);
    EXPECT_EQ(floor(-0.3), -1);
    EXPECT_EQ(floor(-2.0), -2);
}

TEST(Format, FourDigitsIntegerAndReal) {
    const std::vector<std::pair<Int16, std::string>> fourDigits = {
        {15, "0015"},  {0, "0000"}, {3000, "3000"},     {12345, "12345"}, {-123, "-0123"},
        {-5, "-0005"}, {9, "0009"}, {-32768, "-32768"}, {32767, "32767"},
    };
    for (const auto& [value, text] : fourDigits)
        EXPECT_EQ(formatFourDigits(value), text) << value;

    EXPECT_EQ(formatInteger(6), "6");
    EXPECT_EQ(formatInteger(-3), "-3");
    EXPECT_EQ(formatInteger(4687), "4687");
    EXPECT_EQ(formatInteger(-32768), "-32768");

    EXPECT_EQ(formatReal(667), "667");
    EXPECT_EQ(formatReal(-123), "-123");
    EXPECT_EQ(formatReal(0), "0");
    EXPECT_EQ(formatReal(-0.0), "0");
    EXPECT_EQ(formatReal(1e20), "100000000000000000000");
    EXPECT_EQ(formatReal(0.5), "0.5");
}

} // namespace
} // namespace drill
