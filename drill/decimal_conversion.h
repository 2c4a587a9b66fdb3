// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

// The conversions between a Real and decimal text that numeric_text builds on, in two versions:
// std::from_chars and std::to_chars, and a fallback on the C library's strtod and snprintf for a
// C++ library without the floating-point ones (libc++ 13, the one Debian 12's emscripten has).
// numeric_text chooses once; the tests hold the two to the same results.

#include "drill/numeric_text.h"

#include <charconv>
#include <string>
#include <string_view>

#if defined(__cpp_lib_to_chars)
#define QELVORAN_HAVE_STD_REAL_CHARCONV 1
#else
#define QELVORAN_HAVE_STD_REAL_CHARCONV 0
#endif

namespace drill::decimal {

// Both versions have the same three functions:
//
// valueOf(literal): the value of an unsigned decimal literal (digits, at most one "." among them,
// then optionally "e" or "E", a sign and digits), rounded to nearest, ties to even. Beyond a
// double's range: infinity when the literal is 10 or more, else 0.
//
// wholeNumberText(value): a finite integral value in full, without point or exponent:
// 1e20 -> "100000000000000000000".
//
// shortestText(value): the fewest significant digits that read back as the value, in plain or
// "e" form, whichever is shorter, the plain one on a tie: 0.5 -> "0.5", 0.0001 -> "1e-04";
// "inf", "-inf", "nan" and "-nan" for the values that are no number.

#if QELVORAN_HAVE_STD_REAL_CHARCONV
namespace standard {
Real valueOf(std::string_view literal);
std::string wholeNumberText(Real value);
std::string shortestText(Real value);
} // namespace standard
#endif

namespace fallback {
Real valueOf(std::string_view literal);
std::string wholeNumberText(Real value);
std::string shortestText(Real value);
} // namespace fallback

} // namespace drill::decimal
