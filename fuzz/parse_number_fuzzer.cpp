// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// parseNumber on arbitrary bytes, against a reference reading: the full-width forms a Chinese
// input method types are decoded and replaced by their ASCII characters, then a hand-written
// matcher finds the longest leading decimal literal and std::from_chars reads it.
#include "drill/numeric_text.h"
#include "fuzz/fuzz_input.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isExponentLetter(char c) { return c == 'e' || c == 'E'; }

// The matcher for [+-]? (digits ("." digits?)? | "." digits) ([eE] [+-]? digits)?,
// one state per position within the literal.
enum class State {
    Start,
    Sign,
    Integral,
    PointAfterDigits,
    PointAlone,
    Fraction,
    ExponentLetter,
    ExponentSign,
    Exponent
};

std::optional<State> next(State state, char c) {
    switch (state) {
    case State::Start:
        if (isSign(c))
            return State::Sign;
        [[fallthrough]];
    case State::Sign:
        if (isDigit(c))
            return State::Integral;
        if (c == '.')
            return State::PointAlone;
        return std::nullopt;
    case State::Integral:
        if (isDigit(c))
            return State::Integral;
        if (c == '.')
            return State::PointAfterDigits;
        if (isExponentLetter(c))
            return State::ExponentLetter;
        return std::nullopt;
    case State::PointAfterDigits:
    case State::Fraction:
        if (isDigit(c))
            return State::Fraction;
        if (isExponentLetter(c))
            return State::ExponentLetter;
        return std::nullopt;
    case State::PointAlone:
        if (isDigit(c))
            return State::Fraction;
        return std::nullopt;
    case State::ExponentLetter:
        if (isSign(c))
            return State::ExponentSign;
        [[fallthrough]];
    case State::ExponentSign:
    case State::Exponent:
        if (isDigit(c))
            return State::Exponent;
        return std::nullopt;
    }
    return std::nullopt;
}

bool endsLiteral(State state) {
    return state == State::Integral || state == State::PointAfterDigits ||
           state == State::Fraction || state == State::Exponent;
}

// The ASCII character a code point stands for in a number, or 0 for none.
char asciiFor(char32_t codePoint) {
    if (codePoint >= 0xFF10 && codePoint <= 0xFF19)
        return static_cast<char>('0' + (codePoint - 0xFF10));
    switch (codePoint) {
    case 0xFF0B: // FULLWIDTH PLUS SIGN
        return '+';
    case 0xFF0D: // FULLWIDTH HYPHEN-MINUS
    case 0x2212: // MINUS SIGN
        return '-';
    case 0xFF0E: // FULLWIDTH FULL STOP
        return '.';
    case 0xFF25: // FULLWIDTH LATIN CAPITAL LETTER E
        return 'E';
    case 0xFF45: // FULLWIDTH LATIN SMALL LETTER E
        return 'e';
    case 0x3000: // IDEOGRAPHIC SPACE
        return ' ';
    default:
        return 0;
    }
}

// The text with every such code point (all of them three bytes in UTF-8) replaced, up to the
// first byte that is neither ASCII nor the start of one.
std::string asciiReading(std::string_view text) {
    std::string ascii;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80) {
            ascii.push_back(text[pos++]);
            continue;
        }
        if ((lead & 0xF0) != 0xE0 || pos + 2 >= text.size())
            break;
        const auto second = static_cast<unsigned char>(text[pos + 1]);
        const auto third = static_cast<unsigned char>(text[pos + 2]);
        if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80)
            break;
        const char32_t codePoint = (char32_t{lead & 0x0Fu} << 12) |
                                   (char32_t{second & 0x3Fu} << 6) | char32_t{third & 0x3Fu};
        const char c = asciiFor(codePoint);
        if (c == 0)
            break;
        ascii.push_back(c);
        pos += 3;
    }
    return ascii;
}

// The longest literal after the leading blanks; empty when the text starts with none.
std::string_view leadingLiteral(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    std::size_t end = start;
    State state = State::Start;
    for (std::size_t pos = start; pos < text.size(); ++pos) {
        const std::optional<State> following = next(state, text[pos]);
        if (!following)
            break;
        state = *following;
        if (endsLiteral(state))
            end = pos + 1;
    }
    return text.substr(start, end - start);
}

double referenceValue(std::string_view literal) {
    if (literal.empty())
        return 0.0;
    // from_chars takes a "-" but no "+".
    if (literal.front() == '+')
        literal.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), value);
    fuzz::require(end == literal.data() + literal.size(), "from_chars reads the whole literal");
    if (error == std::errc::result_out_of_range) {
        // Beyond a double's range parseNumber gives a signed infinity for a huge value and a
        // signed zero for a tiny one. strtod returns exactly those there, and reads "." as the
        // point because a fuzzer process never leaves the C locale.
        const std::string terminated(literal);
        value = std::strtod(terminated.c_str(), nullptr);
        fuzz::require(std::isinf(value) || value == 0.0, "strtod saturates where from_chars fails");
        return value;
    }
    fuzz::require(error == std::errc{}, "from_chars reads every literal the matcher accepts");
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double actual = drill::parseNumber(text);
    const std::string ascii = asciiReading(text);
    const std::string_view literal = leadingLiteral(ascii);
    const double expected = referenceValue(literal);
    // Bit for bit, so that the sign of a zero counts as well.
    if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected)) {
        std::fprintf(stderr, "literal \"%.*s\": parseNumber %a, reference %a\n",
                     static_cast<int>(literal.size()), literal.data(), actual, expected);
        fuzz::require(false, "parseNumber reads the leading literal as from_chars does");
    }
    return 0;
}
