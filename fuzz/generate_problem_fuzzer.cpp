// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// generateProblem and problemTexts with settings, K and fractions from the input: readingMin,
// readingMax, tolerance and K as little-endian Int16, then three bytes for each fraction k/2^24
// in drawing order. Checked against the drawing worked out in 64-bit integers.
#include "drill/answer_check.h"
#include "drill/drill_engine.h"
#include "fuzz/fuzz_input.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

struct Drawing {
    std::int64_t firstBlack;
    std::int64_t secondBlack;
    std::int64_t redReading;
    std::int64_t heightDiff;
    std::int64_t blackRedDiff;
};

bool fitsInt16(std::int64_t value) { return value >= -32768 && value <= 32767; }

// floor(k / 2^24 * factor), exact: the arithmetic shift of a signed value floors.
std::int64_t floorScaled(std::uint32_t k, std::int64_t factor) {
    return static_cast<std::int64_t>(k) * factor >> 24;
}

// Empty when some step leaves the Int16 range; every step is checked on its own, as in the
// engine, so (a - b) + c overflows when a - b does even if the sum would fit.
std::optional<Drawing> referenceDrawing(const drill::DrillSettings& settings,
                                        std::int64_t staffConstant, const std::uint32_t k[3]) {
    const std::int64_t min = settings.readingMin;
    const std::int64_t max = settings.readingMax;
    const std::int64_t tolerance = settings.tolerance;
    const std::int64_t spanLessOne = max - min;
    const std::int64_t span = spanLessOne + 1;
    const std::int64_t twiceTolerance = tolerance * 2;
    const std::int64_t width = twiceTolerance + 1;
    if (!fitsInt16(spanLessOne) || !fitsInt16(span))
        return std::nullopt;
    Drawing drawing{};
    drawing.firstBlack = floorScaled(k[0], span) + min;
    drawing.secondBlack = floorScaled(k[1], span) + min;
    if (!fitsInt16(drawing.firstBlack) || !fitsInt16(drawing.secondBlack) ||
        !fitsInt16(twiceTolerance) || !fitsInt16(width))
        return std::nullopt;
    drawing.redReading = floorScaled(k[2], width) - tolerance + drawing.firstBlack + staffConstant;
    drawing.heightDiff = drawing.firstBlack - drawing.secondBlack;
    const std::int64_t blackLessRed = drawing.firstBlack - drawing.redReading;
    drawing.blackRedDiff = blackLessRed + staffConstant;
    if (!fitsInt16(drawing.redReading) || !fitsInt16(drawing.heightDiff) ||
        !fitsInt16(blackLessRed) || !fitsInt16(drawing.blackRedDiff))
        return std::nullopt;
    return drawing;
}

std::string fourDigits(std::int64_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%04lld" : "%04lld",
                  static_cast<long long>(value < 0 ? -value : value));
    return buffer;
}

bool checksAsCorrect(drill::Exercise exercise, std::int64_t answer,
                     const drill::ProblemTexts& shown, drill::Int16 staffConstant) {
    return drill::checkAnswer(exercise, std::to_string(answer), shown, staffConstant).correct;
}

// The current input's fractions. The engine is built once: seeding a new one for every input
// would take most of the fuzzing time.
std::uint32_t fractionBits[3];
int fractionsDrawn = 0;

float nextFraction() {
    return fractionsDrawn < 3 ? static_cast<float>(fractionBits[fractionsDrawn++]) / 16777216.0f
                              : 0.0f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader reader(data, size);
    drill::DrillSettings settings{};
    settings.readingMin = reader.int16();
    settings.readingMax = reader.int16();
    settings.tolerance = reader.int16();
    const drill::Int16 staffConstant = reader.int16();
    for (std::uint32_t& bits : fractionBits)
        bits = reader.uint24();
    fractionsDrawn = 0;

    static drill::DrillEngine engine(nextFraction, [] { return std::uint64_t{0}; });
    engine.setStaffConstant(staffConstant);

    std::optional<drill::Problem> problem;
    try {
        problem = engine.generateProblem(settings);
    } catch (const drill::OverflowError&) {
        // Settings that overflow are fine; the reference says whether these should.
    } catch (...) {
        fuzz::require(false, "generateProblem raises nothing but OverflowError");
    }
    const std::optional<Drawing> reference =
        referenceDrawing(settings, staffConstant, fractionBits);
    fuzz::require(problem.has_value() == reference.has_value(),
                  "generateProblem overflows exactly when a step leaves the Int16 range");
    if (!problem)
        return 0;
    fuzz::require(fractionsDrawn == 3, "a problem takes three fractions");

    if (settings.readingMin <= settings.readingMax) {
        fuzz::require(problem->firstBlack >= settings.readingMin &&
                          problem->firstBlack <= settings.readingMax,
                      "the first black reading lies in the range");
        fuzz::require(problem->secondBlack >= settings.readingMin &&
                          problem->secondBlack <= settings.readingMax,
                      "the second black reading lies in the range");
    }
    if (settings.tolerance >= 0)
        fuzz::require(problem->blackRedDiff >= -settings.tolerance &&
                          problem->blackRedDiff <= settings.tolerance,
                      "the black/red difference lies within the tolerance");

    fuzz::require(problem->firstBlack == reference->firstBlack &&
                      problem->secondBlack == reference->secondBlack &&
                      problem->redReading == reference->redReading,
                  "the readings are the ones the fractions draw");
    fuzz::require(problem->heightDiff == reference->heightDiff &&
                      problem->blackRedDiff == reference->blackRedDiff,
                  "the answers follow from the readings");

    const drill::ProblemTexts shown = drill::DrillEngine::problemTexts(*problem);
    fuzz::require(shown.firstBlack == fourDigits(problem->firstBlack) &&
                      shown.secondBlack == fourDigits(problem->secondBlack) &&
                      shown.redReading == fourDigits(problem->redReading) &&
                      shown.heightDiff == fourDigits(problem->heightDiff),
                  "readings and height difference show in four-digit form");
    fuzz::require(shown.blackRedDiff == std::to_string(problem->blackRedDiff),
                  "the black/red difference shows in plain form");

    // The shown texts read back as the numbers drawn: the right answers pass, others fail.
    using drill::Exercise;
    fuzz::require(
        checksAsCorrect(Exercise::HeightDifference, problem->heightDiff, shown, staffConstant) &&
            checksAsCorrect(Exercise::BlackRedCheck, problem->blackRedDiff, shown, staffConstant),
        "the drawn answers check as correct");
    fuzz::require(!checksAsCorrect(Exercise::HeightDifference, problem->heightDiff + 1, shown,
                                   staffConstant) &&
                      !checksAsCorrect(Exercise::BlackRedCheck, problem->blackRedDiff - 1, shown,
                                       staffConstant),
                  "answers off by one check as wrong");
    return 0;
}
