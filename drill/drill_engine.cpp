// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "drill_engine.h"

#include <chrono>
#include <utility>

namespace drill {
namespace {

std::uint64_t nanosecondsNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// An Int16 operand of a floating step. Every Int16 is exact in single precision, so the value
// is the same whether or not it passes through a float first; the step itself is done in
// double, so floor(r * span) is exact.
Real asReal(Int16 value) { return static_cast<Real>(value); }

} // namespace

DrillEngine::DrillEngine() : DrillEngine(nullptr, nullptr) {}

DrillEngine::DrillEngine(FractionSource fractions, Clock clock)
    : fractions_(std::move(fractions)), clock_(clock ? std::move(clock) : Clock(nanosecondsNow)) {
    const std::uint64_t now = clock_();
    std::seed_seq seed{std::random_device{}(), static_cast<std::uint32_t>(now),
                       static_cast<std::uint32_t>(now >> 32)};
    generator_.seed(seed);
}

void DrillEngine::setStaffConstant(Int16 staffConstant) { staffConstant_ = staffConstant; }

Int16 DrillEngine::staffConstant() const { return staffConstant_; }

DrillSettings DrillEngine::readSettings(std::string_view minText, std::string_view maxText,
                                        std::string_view toleranceText) const {
    DrillSettings settings{};
    settings.readingMin = toInt16(parseNumber(minText));
    settings.readingMax = toInt16(parseNumber(maxText));
    settings.tolerance = toInt16(parseNumber(toleranceText));
    return settings;
}

// The generator goes on from where it is, past a number of draws that the clock's reading
// decides: the user's timing, to the nanosecond, chooses where in the sequence the next problem
// comes from. Rebuilding the generator's whole state from a seed sequence cost ten times as much,
// at every Enter. Never a restart, so two reseeds at one reading do not repeat a sequence.
void DrillEngine::reseed() {
    // Every bit of the reading counts (a clock may tick in hundreds of nanoseconds): the top
    // byte of its product with 2^64 divided by the golden ratio, 0 to 255 draws.
    constexpr std::uint64_t goldenRatio = 0x9E37'79B9'7F4A'7C15;
    generator_.discard((clock_() * goldenRatio) >> 56);
}

float DrillEngine::nextFraction() {
    if (fractions_)
        return fractions_();
    // k / 2^24 from the generator's high bits: exact in a float and below 1 by construction,
    // which std::generate_canonical does not promise everywhere.
    const auto k = static_cast<std::uint32_t>(generator_() >> 8);
    return static_cast<float>(k) / 16777216.0f;
}

Problem DrillEngine::generateProblem(const DrillSettings& settings) {
    Problem problem{};
    const Int16 span = add(sub(settings.readingMax, settings.readingMin), 1);
    const Real r1 = nextFraction();
    problem.firstBlack = toInt16(floor(r1 * asReal(span)) + asReal(settings.readingMin));
    const Real r2 = nextFraction();
    problem.secondBlack = toInt16(floor(r2 * asReal(span)) + asReal(settings.readingMin));
    const Int16 width = add(mul(settings.tolerance, 2), 1);
    const Real r3 = nextFraction();
    problem.redReading = toInt16(floor(asReal(width) * r3) - asReal(settings.tolerance) +
                                 asReal(problem.firstBlack) + asReal(staffConstant_));
    problem.heightDiff = sub(problem.firstBlack, problem.secondBlack);
    problem.blackRedDiff = add(sub(problem.firstBlack, problem.redReading), staffConstant_);
    return problem;
}

ProblemTexts DrillEngine::problemTexts(const Problem& problem) {
    return {
        .firstBlack = formatFourDigits(problem.firstBlack),
        .secondBlack = formatFourDigits(problem.secondBlack),
        .redReading = formatFourDigits(problem.redReading),
        .heightDiff = formatFourDigits(problem.heightDiff),
        .blackRedDiff = formatInteger(problem.blackRedDiff),
    };
}

} // namespace drill
