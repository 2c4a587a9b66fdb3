// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace drill {

using Int16 = std::int16_t;
using Real = double;

// Any 16-bit result outside -32768..32767; the only error the drill raises.
struct OverflowError : std::overflow_error {
    OverflowError() : std::overflow_error("16-bit overflow") {}
};

// Reads the longest leading decimal number (blanks, sign, digits, ".", exponent);
// no leading number reads as 0. Locale-independent: "." is always the decimal point. The
// full-width forms of digits, signs, point and exponent letter, U+2212 MINUS SIGN and the
// ideographic space read as their ASCII forms.
Real parseNumber(std::string_view text);

// Rounds half to even; raises OverflowError when the result leaves -32768..32767,
// and for NaN and infinities.
Int16 toInt16(Real value);

// Exact results; raise OverflowError when the exact result leaves -32768..32767.
Int16 add(Int16 a, Int16 b);
Int16 sub(Int16 a, Int16 b);
Int16 mul(Int16 a, Int16 b);

Real floor(Real value);

// Magnitude padded with "0" to four digits, "-" before a negative value: -123 -> "-0123".
std::string formatFourDigits(Int16 value);
// Plain decimal: -3 -> "-3".
std::string formatInteger(Int16 value);
// Integral values print as formatInteger would; other values in shortest round-trip form.
std::string formatReal(Real value);

} // namespace drill
