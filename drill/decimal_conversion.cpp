// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "decimal_conversion.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace drill::decimal {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The literal's exponent, saturated far beyond any literal's length: a literal whose exponent
// reaches the bound is infinite or zero already.
long long exponentOf(std::string_view literal) {
    const std::size_t letter = literal.find_first_of("eE");
    if (letter == std::string_view::npos)
        return 0;
    long long power = 0;
    bool negative = false;
    for (char c : literal.substr(letter + 1)) {
        if (c == '-')
            negative = true;
        else if (isDigit(c) && power < 1'000'000'000'000'000)
            power = power * 10 + (c - '0');
    }
    return negative ? -power : power;
}

} // namespace

#if QELVORAN_HAVE_STD_REAL_CHARCONV
namespace standard {
namespace {

// Whether a decimal literal's magnitude is 10 or more, from the decimal exponent of its leading
// significant digit: tells overflow from underflow when from_chars finds it beyond a double.
bool isTenOrMore(std::string_view literal) {
    const std::string_view mantissa = literal.substr(0, literal.find_first_of("eE"));
    const std::size_t point = mantissa.find('.');
    const std::string_view integral = mantissa.substr(0, point);
    long long magnitude;
    const std::size_t firstNonZero = integral.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        magnitude = static_cast<long long>(integral.size() - firstNonZero) - 1;
    } else {
        const std::string_view fraction =
            point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
        magnitude = -static_cast<long long>(fraction.find_first_not_of('0')) - 1;
    }
    return magnitude + exponentOf(literal) > 0;
}

} // namespace

Real valueOf(std::string_view literal) {
    // from_chars reads "." as the point whatever the locale.
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error == std::errc::result_out_of_range)
        return isTenOrMore(literal) ? std::numeric_limits<Real>::infinity() : 0.0;
    return value;
}

std::string wholeNumberText(Real value) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string shortestText(Real value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace standard
#endif

namespace fallback {
namespace {

// Significant digits, the first of them non-zero, and the decimal exponent of the first:
// {"25", -1} is 0.25.
struct Decimal {
    std::string digits;
    long long exponent;
};

// digits × 10^exponent, as strtod reads it. The text has no decimal point, so strtod's reading
// does not depend on the locale's.
Real scaledValue(std::string_view digits, long long exponent) {
    std::string text(digits);
    text += 'e';
    text += std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

Real valueOfDecimal(const Decimal& decimal) {
    return scaledValue(decimal.digits,
                       decimal.exponent - static_cast<long long>(decimal.digits.size()) + 1);
}

// The positive finite value rounded to `precision` significant digits, as printf rounds it
// (exactly, ties to even). Only the digits and the exponent are taken from its text: the point
// between them is the locale's.
Decimal rounded(Real magnitude, int precision) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
    const std::string_view text(buffer, static_cast<std::size_t>(length));
    const std::size_t letter = text.rfind('e');
    Decimal decimal{{}, exponentOf(text.substr(letter))};
    for (char c : text.substr(0, letter)) {
        if (isDigit(c))
            decimal.digits.push_back(c);
    }
    return decimal;
}

// The next decimal of as many significant digits above (+1) or below (-1).
Decimal stepped(Decimal decimal, int direction) {
    std::string& digits = decimal.digits;
    std::size_t pos = digits.size();
    if (direction > 0) {
        while (pos > 0 && digits[pos - 1] == '9')
            digits[--pos] = '0';
        if (pos == 0) {
            // 99.9 -> 100: one digit more; the dropped last one is a 0.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++decimal.exponent;
        } else {
            ++digits[pos - 1];
        }
    } else {
        while (digits[pos - 1] == '0')
            digits[--pos] = '9';
        --digits[pos - 1];
        if (digits.front() == '0') {
            // 100 -> 99.9: the same number of digits below the power of ten.
            digits.erase(digits.begin());
            digits.push_back('9');
            --decimal.exponent;
        }
    }
    return decimal;
}

// The decimal with the fewest significant digits that reads back as the positive finite value;
// of two such, the nearer. That is the nearest decimal of that length, or, when the value's
// rounding interval is lopsided (at a power of two), the next one on the other side.
Decimal shortestDecimal(Real magnitude) {
    // 17 significant digits read back as any double.
    for (int precision = 1; precision < 17; ++precision) {
        const Decimal nearest = rounded(magnitude, precision);
        const Real nearestValue = valueOfDecimal(nearest);
        if (nearestValue == magnitude)
            return nearest;
        const Decimal other = stepped(nearest, nearestValue > magnitude ? -1 : 1);
        if (valueOfDecimal(other) == magnitude)
            return other;
    }
    return rounded(magnitude, 17);
}

} // namespace

Real valueOf(std::string_view literal) {
    const std::string_view mantissa = literal.substr(0, literal.find_first_of("eE"));
    const std::size_t point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    long long exponent = exponentOf(literal);
    if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        digits += fraction;
        exponent -= static_cast<long long>(fraction.size());
    }
    return scaledValue(digits, exponent);
}

std::string wholeNumberText(Real value) {
    // No point and no grouping: the same in every locale.
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string shortestText(Real value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0.0)
        return sign + "0";

    const Decimal decimal = shortestDecimal(std::fabs(value));
    // The digits cannot end in 0: without it they would have read back as well.
    const std::string& digits = decimal.digits;
    const long long exponent = decimal.exponent;
    const long long count = static_cast<long long>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1)
        scientific += "." + digits.substr(1);
    const long long power = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    if (power < 10)
        scientific += '0';
    scientific += std::to_string(power);

    std::string plain;
    if (exponent < 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 < count) {
        const auto integralDigits = static_cast<std::size_t>(exponent + 1);
        plain = digits.substr(0, integralDigits) + "." + digits.substr(integralDigits);
    } else if (exponent + 1 <= static_cast<long long>(scientific.size())) {
        // A whole number in plain form is printed in full, as printf's "%.0f" would.
        plain = wholeNumberText(std::fabs(value));
    }
    if (!plain.empty() && plain.size() <= scientific.size())
        return sign + plain;
    return sign + scientific;
}

} // namespace fallback
} // namespace drill::decimal
