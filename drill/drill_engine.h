// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "numeric_text.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace drill {

// K of the two staffs of a pair: where each one's red face starts, in millimetres.
inline constexpr Int16 firstStaffConstant = 4687;
inline constexpr Int16 secondStaffConstant = 4787;

// Read afresh from the three setting boxes for every problem.
struct DrillSettings {
    Int16 readingMin;
    Int16 readingMax;
    Int16 tolerance;
};

// One station: two black readings, the red reading of the first, and both answers.
struct Problem {
    Int16 firstBlack;
    Int16 secondBlack;
    Int16 redReading;
    Int16 heightDiff;   // firstBlack - secondBlack
    Int16 blackRedDiff; // (firstBlack - redReading) + K
};

// What the window shows of a problem; the checker reads the expected answers back from it.
struct ProblemTexts {
    std::string firstBlack;   // four-digit form
    std::string secondBlack;  // four-digit form
    std::string redReading;   // four-digit form
    std::string heightDiff;   // four-digit form: "0667", "-0123"
    std::string blackRedDiff; // plain form: "6", "-3"
};

class DrillEngine {
public:
    // Fractions in [0, 1); tests supply their own to check the formulas with chosen values.
    using FractionSource = std::function<float()>;
    // Any reading that changes faster than once a second, e.g. nanoseconds.
    using Clock = std::function<std::uint64_t()>;

    // Real random source and real clock.
    DrillEngine();
    // An empty function stands for the real one.
    DrillEngine(FractionSource fractions, Clock clock);

    void setStaffConstant(Int16 staffConstant);
    Int16 staffConstant() const;

    // Each field is toInt16(parseNumber(text)), read min, max, tolerance in that order;
    // raises OverflowError for a value outside the Int16 range.
    DrillSettings readSettings(std::string_view minText, std::string_view maxText,
                               std::string_view toleranceText) const;

    // Moves the generator on by a number of draws the clock decides; never restarts it, so
    // reseeds within one clock tick still give fresh draws.
    void reseed();

    // Raises OverflowError when any step leaves the Int16 range.
    Problem generateProblem(const DrillSettings& settings);

    static ProblemTexts problemTexts(const Problem& problem);

private:
    float nextFraction();

    Int16 staffConstant_ = 0;
    std::mt19937 generator_;
    FractionSource fractions_;
    Clock clock_;
};

} // namespace drill
