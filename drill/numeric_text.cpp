// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "numeric_text.h"

#include "decimal_conversion.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace drill {
namespace {

#if QELVORAN_HAVE_STD_REAL_CHARCONV && !defined(QELVORAN_FORCE_NUMBER_FALLBACK)
namespace conversion = decimal::standard;
#else
// Where the C++ library has no floating-point charconv, and in the build the tests force it in.
namespace conversion = decimal::fallback;
#endif

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos;
}

Real parseAsciiNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t mantissaStart = pos;
    const std::size_t integralEnd = skipDigits(text, pos);
    std::size_t mantissaEnd = integralEnd;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.')
        mantissaEnd = skipDigits(text, mantissaEnd + 1);
    const std::size_t integralDigits = integralEnd - mantissaStart;
    const std::size_t fractionDigits =
        mantissaEnd > integralEnd ? mantissaEnd - integralEnd - 1 : 0;
    // A point alone, or nothing at all, is no number.
    if (integralDigits + fractionDigits == 0)
        return 0.0;

    // The exponent counts only when at least one digit follows the letter and its sign.
    std::size_t numberEnd = mantissaEnd;
    if (mantissaEnd < text.size() && (text[mantissaEnd] == 'e' || text[mantissaEnd] == 'E')) {
        std::size_t digitsStart = mantissaEnd + 1;
        if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-'))
            ++digitsStart;
        const std::size_t digitsEnd = skipDigits(text, digitsStart);
        if (digitsEnd > digitsStart)
            numberEnd = digitsEnd;
    }

    // A plain decimal literal without a sign.
    const Real magnitude =
        conversion::valueOf(text.substr(mantissaStart, numberEnd - mantissaStart));
    return negative ? -magnitude : magnitude;
}

// The forms a Chinese input method types in full-width mode (全角), and the minus sign of
// mathematical text, each with the ASCII character it stands for in a number.
struct FullWidthForm {
    std::string_view utf8;
    char ascii;
};
constexpr FullWidthForm fullWidthForms[] = {
    {"０", '0'},     {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'},     {"５", '5'},
    {"６", '6'},     {"７", '7'}, {"８", '8'}, {"９", '9'}, {"＋", '+'},     {"－", '-'},
    {"\u2212", '-'}, {"．", '.'}, {"Ｅ", 'E'}, {"ｅ", 'e'}, {"\u3000", ' '},
};

// The text with each full-width form replaced by its ASCII character, up to the first other
// non-ASCII character, where no number can continue anyway.
std::string asciiForms(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ascii.push_back(text[pos++]);
            continue;
        }
        const auto form = std::find_if(
            std::begin(fullWidthForms), std::end(fullWidthForms),
            [rest = text.substr(pos)](const FullWidthForm& f) { return rest.starts_with(f.utf8); });
        if (form == std::end(fullWidthForms))
            break;
        ascii.push_back(form->ascii);
        pos += form->utf8.size();
    }
    return ascii;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// A number typed in full-width forms is the same number: it is read as its ASCII form, so that
// the reading rules below stay the only ones.
Real parseNumber(std::string_view text) {
    if (!isAscii(text))
        return parseAsciiNumber(asciiForms(text));
    return parseAsciiNumber(text);
}

Int16 toInt16(Real value) {
    if (!std::isfinite(value))
        throw OverflowError{};
    // The default rounding mode rounds to nearest, halves to even; nothing here changes it.
    const Real rounded = std::nearbyint(value);
    // Compare as doubles first: converting an out-of-range double is undefined.
    if (rounded < -32768.0 || rounded > 32767.0)
        throw OverflowError{};
    return static_cast<Int16>(rounded);
}

Int16 add(Int16 a, Int16 b) {
    Int16 result;
    if (__builtin_add_overflow(a, b, &result))
        throw OverflowError{};
    return result;
}

Int16 sub(Int16 a, Int16 b) {
    Int16 result;
    if (__builtin_sub_overflow(a, b, &result))
        throw OverflowError{};
    return result;
}

Int16 mul(Int16 a, Int16 b) {
    Int16 result;
    if (__builtin_mul_overflow(a, b, &result))
        throw OverflowError{};
    return result;
}

Real floor(Real value) { return std::floor(value); }

std::string formatFourDigits(Int16 value) {
    // In int, the magnitude of -32768 is representable.
    const int magnitude = value < 0 ? -int{value} : int{value};
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string formatInteger(Int16 value) { return std::to_string(int{value}); }

std::string formatReal(Real value) {
    if (value == 0.0)
        return "0"; // also for -0.0
    if (std::isfinite(value) && std::floor(value) == value)
        return conversion::wholeNumberText(value);
    return conversion::shortestText(value);
}

} // namespace drill
