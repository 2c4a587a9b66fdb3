// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The fallback conversions, which numeric_text takes where the C++ library has no floating-point
// from_chars and to_chars, give what the standard ones give: bit for bit and character for
// character.
#include "drill/decimal_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#if !QELVORAN_HAVE_STD_REAL_CHARCONV
#error "built only where std::from_chars and std::to_chars take a double"
#endif

namespace drill::decimal {
namespace {

std::string hex(Real value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

// Bit for bit, so that a zero's sign and a NaN's count as well.
void expectSameValue(std::string_view literal, const std::string& label = {}) {
    const Real standardValue = standard::valueOf(literal);
    const Real fallbackValue = fallback::valueOf(literal);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fallbackValue),
              std::bit_cast<std::uint64_t>(standardValue))
        << label << " \""
        << (literal.size() > 80 ? std::string(literal.substr(0, 80)) + "..." : std::string(literal))
        << "\": fallback " << hex(fallbackValue) << ", standard " << hex(standardValue);
}

void expectSameTexts(Real value) {
    EXPECT_EQ(fallback::shortestText(value), standard::shortestText(value)) << hex(value);
    if (std::isfinite(value) && std::floor(value) == value) {
        EXPECT_EQ(fallback::wholeNumberText(value), standard::wholeNumberText(value)) << hex(value);
    }
}

// The value and its two neighbours: a value next to a hard one is often hard too.
void expectSameTextsAround(Real value) {
    const Real infinity = std::numeric_limits<Real>::infinity();
    expectSameTexts(std::nextafter(value, -infinity));
    expectSameTexts(value);
    expectSameTexts(std::nextafter(value, infinity));
}

struct LiteralCase {
    const char* label;
    std::string literal;
};

TEST(DecimalFallback, ReadsHardLiteralsAsFromCharsDoes) {
    // 2^-1075, halfway between 0 and the smallest subnormal, in full.
    const std::string halfwayBelowSubnormal =
        "2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649"
        "9181808179961898982823477228588654633283551779698981993873980053909390631503565951557022"
        "6392290858392449105184435931802849936536152500319370457678249219365623669863658480757001"
        "5857692699037063119282795585513329278343384093519780155312465972635795746227664652728272"
        "2005637400648549997709659947045402082816622623785739345073633900796776193057750674017632"
        "4673600968951340535537458516661134223766678604162159680461914467291840300530057530849048"
        "7653917113865916462395249126236538818796362393732804238910186723484976682350898633885879"
        "2562830275599565752445550725518931369083625477918694866799496832404970582102851318545139"
        "6213837722826145437693412532098591327667236328125"
        "e-324";
    // 2^1024 - 2^970, halfway between the largest double and the next power of two, in full.
    const std::string halfwayToOverflow =
        "1797693134862315807937289714053034150799341327100378269361737789804449682927647509466490"
        "1797758720709633028641669288791094655554785194040263065748867150582068190890200070838367"
        "6273854845817711531764475730270069855571366959622842914819860834936475292719074168444365"
        "510704342711559699508093042880177904174497792";
    const std::vector<LiteralCase> cases = {
        {"a tenth", "0.1"},
        {"a third", "0.33333333333333333333333333333"},
        {"no fraction digits", "5."},
        {"no integral digits", ".5"},
        {"leading zeros", "0000000000000000000000000000001.5"},
        {"trailing zeros", "1.500000000000000000000000000000"},
        {"a run of zeros", "0000000000000000000000000000000000"},
        {"capital exponent", "25E-1"},
        {"plus in the exponent", "1e+3"},
        {"halfway between two integers, to even", "9007199254740993"},
        {"just above halfway", "9007199254740993.0000000000000001"},
        {"halfway between doubles above 2^51, to even", "2251799813685248.25"},
        {"halfway between doubles above 2^51, to even upwards", "2251799813685248.75"},
        {"largest double", "1.7976931348623157e308"},
        {"halfway to overflow, to even: infinity", halfwayToOverflow},
        {"just below halfway to overflow", halfwayToOverflow.substr(0, 308) + "1.99999999999"},
        {"just above halfway to overflow", halfwayToOverflow + ".00000000001"},
        {"rounds to infinity", "1.7976931348623159e308"},
        {"far beyond a double", "1e999"},
        {"exponent beyond 64 bits", "1e99999999999999999999999"},
        {"many digits, huge exponent", "12345678901234567890e99999999999"},
        {"smallest normal", "2.2250738585072014e-308"},
        {"just below the smallest normal", "2.2250738585072011e-308"},
        {"between subnormals", "2.2250738585072012e-308"},
        {"smallest subnormal", "4.9406564584124654e-324"},
        {"smallest subnormal, short", "5e-324"},
        {"halfway below the smallest subnormal, to even: zero", halfwayBelowSubnormal},
        {"just above that halfway", halfwayBelowSubnormal.substr(0, 752) + "6e-324"},
        {"just below that halfway", "2.4703282292062327e-324"},
        {"far below a double", "1e-999"},
        {"exponent below 64 bits", "1e-99999999999999999999999"},
        {"zero, huge exponent", "0e99999999999999999999"},
        {"zero with a fraction, huge exponent", "0.000e999"},
        {"fraction digits that the exponent makes whole", "0.00000000000000000000001e23"},
        {"integral digits that the exponent makes small", "100000000000000000000000e-330"},
        {"eight hundred digits", std::string(800, '7') + "e-700"},
        {"tiny digits after many zeros", "0." + std::string(400, '0') + "1e400"},
    };
    for (const auto& c : cases)
        expectSameValue(c.literal, c.label);
}

// The literals in a text as numeric_text finds them: digits, at most one point, and an exponent
// when digits follow the letter and its sign. Every literal starting at every position.
std::vector<std::string> literalsIn(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto digitsFrom = [&](std::size_t pos) {
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        return pos;
    };
    std::vector<std::string> literals;
    for (std::size_t start = 0; start < text.size(); ++start) {
        std::size_t end = digitsFrom(start);
        const bool integralDigits = end > start;
        if (end < text.size() && text[end] == '.') {
            const std::size_t fractionEnd = digitsFrom(end + 1);
            if (!integralDigits && fractionEnd == end + 1)
                continue;
            end = fractionEnd;
        } else if (!integralDigits) {
            continue;
        }
        if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
            std::size_t digits = end + 1;
            if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
                ++digits;
            const std::size_t exponentEnd = digitsFrom(digits);
            if (exponentEnd > digits)
                end = exponentEnd;
        }
        literals.emplace_back(text.substr(start, end - start));
    }
    return literals;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entries of a libFuzzer dictionary: lines "text", with \xNN and \\ escapes.
std::vector<std::string> dictionaryEntries(const std::string& dictionary) {
    std::vector<std::string> entries;
    std::istringstream lines(dictionary);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 2 || line.front() != '"' || line.back() != '"')
            continue;
        const std::string quoted = line.substr(1, line.size() - 2);
        std::string entry;
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] != '\\' || i + 1 == quoted.size()) {
                entry.push_back(quoted[i]);
            } else if (quoted[i + 1] == 'x' && i + 3 < quoted.size()) {
                entry.push_back(static_cast<char>(std::stoi(quoted.substr(i + 2, 2), nullptr, 16)));
                i += 3;
            } else {
                entry.push_back(quoted[++i]);
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

TEST(DecimalFallback, ReadsAndPrintsTheFuzzersSeedsAsTheStandardDoes) {
    const std::filesystem::path fuzz = QELVORAN_FUZZ_DIR;
    std::vector<std::string> texts;
    std::size_t seeds = 0;
    for (const auto& fuzzer : std::filesystem::directory_iterator(fuzz / "corpus")) {
        for (const auto& seed : std::filesystem::directory_iterator(fuzzer.path())) {
            texts.push_back(contentsOf(seed.path()));
            ++seeds;
        }
    }
    const std::vector<std::string> entries = dictionaryEntries(contentsOf(fuzz / "numbers.dict"));
    // Each entry alone, and after each other: "1.7976931348623157e308" then "e-324".
    for (const auto& first : entries) {
        texts.push_back(first);
        for (const auto& second : entries)
            texts.push_back(first + second);
    }
    ASSERT_GE(seeds, 20u) << "the seeds are in " << (fuzz / "corpus");
    ASSERT_GE(entries.size(), 20u) << "the dictionary is " << (fuzz / "numbers.dict");

    std::size_t literals = 0;
    for (const auto& text : texts) {
        for (const auto& literal : literalsIn(text)) {
            expectSameValue(literal, "seed");
            expectSameTextsAround(standard::valueOf(literal));
            ++literals;
        }
    }
    EXPECT_GE(literals, 1000u);
}

TEST(DecimalFallback, PrintsHardValuesAsToCharsDoes) {
    const Real infinity = std::numeric_limits<Real>::infinity();
    const Real hardValues[] = {
        0.1,
        1.0 / 3,
        0.5,
        0.001, // plain and "e" form as long: plain
        0.0001,
        1e-5,
        123456.789,
        1125899906842624.25, // halfway between two 17-digit decimals that read back: to even
        4503599627370495.5,  // the largest non-integral double
        1e15 + 0.3,
        1e20,
        1e22,
        1e23, // whole: printed in full, 99999999999999991611392
        std::numeric_limits<Real>::max(),
        std::numeric_limits<Real>::min(),
        std::numeric_limits<Real>::denorm_min(),
        std::numeric_limits<Real>::epsilon(),
        0.0,
        -0.0,
        infinity,
        -infinity,
        std::numeric_limits<Real>::quiet_NaN(),
        -std::numeric_limits<Real>::quiet_NaN(),
    };
    for (Real value : hardValues) {
        expectSameTextsAround(value);
        expectSameTextsAround(-value);
    }
    // At a power of two a double's rounding interval is lopsided: the shortest decimal that reads
    // back may lie on the far side of the value from the nearest one of its length (2^-1017).
    for (int exponent = std::numeric_limits<Real>::min_exponent - 53;
         exponent < std::numeric_limits<Real>::max_exponent; ++exponent)
        expectSameTextsAround(std::ldexp(1.0, exponent));
    // Every length of 9s: the rounding carries into another power of ten.
    for (int digits = 1; digits <= 20; ++digits) {
        const Real nines =
            standard::valueOf("0." + std::string(static_cast<std::size_t>(digits), '9'));
        expectSameTextsAround(nines);
        expectSameTextsAround(nines * 1e10);
    }
}

TEST(DecimalFallback, ReadsAndPrintsRandomValuesAsTheStandardDoes) {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        // Any bit pattern: every exponent, the subnormals, infinities and NaNs.
        const Real anyDouble = std::bit_cast<Real>(random());
        expectSameTexts(anyDouble);
        // A value as typed: a few digits, a point somewhere among them, perhaps an exponent.
        std::string literal = std::to_string(random() % 100'000'000);
        literal.insert(random() % (literal.size() + 1), ".");
        if (random() % 2 == 0)
            literal += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        expectSameValue(literal);
        expectSameTexts(standard::valueOf(literal));
        // The shortest text of a random double reads back as the same double.
        if (std::isfinite(anyDouble)) {
            const std::string text = standard::shortestText(std::fabs(anyDouble));
            expectSameValue(text);
        }
    }
}

} // namespace
} // namespace drill::decimal
