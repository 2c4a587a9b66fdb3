// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drill_engine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace drill {

enum class Exercise { HeightDifference, BlackRedCheck };

// The platform's own colours, resolved by the window from its palette.
enum class SystemColour { Highlight, ButtonFace };

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

using Colour = std::variant<Rgb, SystemColour>;

struct Verdict {
    bool correct;
    std::string verdictText; // "正确" or "错误，应等于" + the expected text as shown
    std::string resultLine;  // the problem as an equation with the typed answer, then the verdict
    std::string scratchText; // the expected answer as the scratch box holds it
    Colour background;
    Colour foreground;
};

// The answer as the result line quotes it, from the answer as typed.
using AnswerQuote = std::function<std::string(std::string_view answerText)>;

// Checks the typed answer against the problem on display; `shown` holds the labels' captions.
// The result line quotes the answer through `quoteAnswer`, exactly as typed without one (the
// window isolates an answer whose characters could reorder the line: the Unicode data for that
// is its text toolkit's). Never throws for any typed text.
Verdict checkAnswer(Exercise exercise, std::string_view answerText, const ProblemTexts& shown,
                    Int16 staffConstant, const AnswerQuote& quoteAnswer = {});

} // namespace drill
