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

// Each text must parse to the value of its longest leading decimal number, or 0 when there is
// none. Leading blanks and tabs are skipped, then one optional sign, digits with an optional
// point, and an exponent only when digits follow it. Unlike strtod, "inf", "nan" and "0x" are not
// read. EXPECT_EQ counts -0.0 as equal to 0, so the sign of a zero result is not checked. Sixty
// nines read as the same double as 1e60.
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
    // The label and text go into each failure message, so a failing case names itself while the
    // loop carries on through the rest.
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(c.text), c.expected) << c.label << ": \"" << c.text << '"';
}

// What a Chinese input method types in full-width mode.
TEST(ParseNumber, ReadsFullWidthFormsAsTheirAsciiForms) {
    // Full-width digits, signs, point and exponent letters, U+2212 and the ideographic space
    // U+3000 count like their ASCII forms and can be mixed with ASCII. The ideographic full stop
    // or any other character ends the number, as a letter does.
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

// A value too large for a double gives an infinity with its sign, and one too small gives 0. That
// holds even when the exponent's digits alone pass any integer type, and when the digits before it
// can't bring the value back into range: 100000e-999 is still 1e-994.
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
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "emscripten's C library has no locale with a decimal comma";
#endif
    // The build generates a German locale (decimal comma) for this test; see tests/CMakeLists.txt.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
#ifdef _WIN32
        GTEST_SKIP() << "the Windows C library names no de_DE.UTF-8 locale";
#else
        // Outside Windows a missing locale is a failure, not a skip, so the locale check can't
        // pass without running.
        FAIL() << "missing: the de_DE.UTF-8 locale the build makes with localedef (Debian "
                  "package locales)";
#endif
    }
    // Confirms that the switch took effect: under a decimal comma strtod stops at the point and
    // reads "6.5" as 6.
    const bool commaLocale = std::strtod("6.5", nullptr) == 6.0;
    // Every call under test runs before the locale is restored. The assertions come after the
    // restore, because a failing ASSERT_TRUE returns at once and would otherwise leave the German
    // locale set for the tests that follow.
    const Real point = parseNumber("6.5");
    const Real comma = parseNumber("6,5");
    const Real small = parseNumber("2.5e-5");
    const std::string half = formatReal(0.5);
    const std::string smallText = formatReal(2.5e-5);
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(commaLocale) << "the locale should read \"6.5\" as 6 with strtod";
    EXPECT_EQ(point, 6.5);
    EXPECT_EQ(comma, 6);
    EXPECT_EQ(small, 2.5e-5);
    EXPECT_EQ(half, "0.5");
    EXPECT_EQ(smallText, "2.5e-05");
}

// A tie goes to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0. -32768.5 is a
// tie whose even neighbour, -32768, is still in range.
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

// The result must lie in -32768..32767 or the call throws. mul(-32768, -1) is 32768, one past the
// top, and mul(256, 256) is 65536.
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

// formatFourDigits pads the magnitude to four digits and puts the minus before the zeros, so -123
// gives "-0123". Five-digit values get no padding. formatInteger never pads. formatReal writes
// whole numbers with no point and no exponent, and writes -0.0 as "0".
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

struct FormatCase {
    const char* label;
    Real value;
    std::string text;
};

// A fraction gets the fewest digits that read back as the same double. Of two such candidates the
// even last digit wins: ...624.2 over ...624.3. The e form with at least two exponent digits is
// used only when it is strictly shorter: "0.001" and "1e-03" are both five characters, so the
// plain form stays, while "1e-04" beats "0.0001". A whole number is written as its exact decimal
// value, even beyond 2^53, as 1e23 and the largest double show.
TEST(FormatReal, PrintsWholeNumbersInFullAndOthersInTheirShortestForm) {
    const Real infinity = std::numeric_limits<Real>::infinity();
    const std::vector<FormatCase> cases = {
        {"half", 0.5, "0.5"},
        {"negative", -2.5, "-2.5"},
        {"a tenth", 0.1, "0.1"},
        {"a third", 1.0 / 3, "0.3333333333333333"},
        {"a setting's half", 32767.5, "32767.5"},
        {"seventeen digits, the even one of two", 1125899906842624.25, "1125899906842624.2"},
        {"largest with a fraction", 4503599627370495.5, "4503599627370495.5"},
        {"plain as long as the e form", 0.001, "0.001"},
        {"e form when shorter", 0.0001, "1e-04"},
        {"e form with digits", -1.5e-7, "-1.5e-07"},
        {"three-digit exponent", std::numeric_limits<Real>::denorm_min(), "5e-324"},
        {"power of two, shortest on the far side", std::ldexp(1.0, -1017),
         "7.120236347223045e-307"},
        {"whole number beyond 2^53 in full", 1e23, "99999999999999991611392"},
        {"largest double in full", std::numeric_limits<Real>::max(),
         "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
         "5863276687817154045895351438246423432132688946418276846754670353751698604991057655128207"
         "6245490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
         "723168738177180919299881250404026184124858368"},
        {"infinity", infinity, "inf"},
        {"minus infinity", -infinity, "-inf"},
        {"not a number", std::numeric_limits<Real>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatReal(c.value), c.text) << c.label;
}

} // namespace
} // namespace drill
