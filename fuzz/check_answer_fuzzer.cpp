// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// checkAnswer with arbitrary typed and shown texts. Input: one byte whose lowest bit picks the
// exercise, K as a little-endian Int16, then the first, second and red readings, the two
// expected answers and the typed answer, separated by newlines (the answer keeps the rest).
#include "drill/answer_check.h"
#include "fuzz/fuzz_input.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

drill::Verdict checkWithoutThrowing(drill::Exercise exercise, std::string_view answer,
                                    const drill::ProblemTexts& shown, drill::Int16 staffConstant) {
    try {
        return drill::checkAnswer(exercise, answer, shown, staffConstant);
    } catch (...) {
        fuzz::require(false, "checkAnswer never throws");
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader reader(data, size);
    const bool heightDifference = (reader.byte() & 1) == 0;
    const drill::Int16 staffConstant = reader.int16();
    const auto texts = fuzz::splitTexts(reader.rest(), 6);
    const drill::ProblemTexts shown{
        .firstBlack = std::string(texts[0].view()),
        .secondBlack = std::string(texts[1].view()),
        .redReading = std::string(texts[2].view()),
        .heightDiff = std::string(texts[3].view()),
        .blackRedDiff = std::string(texts[4].view()),
    };
    const std::string_view answer = texts[5].view();

    const auto exercise =
        heightDifference ? drill::Exercise::HeightDifference : drill::Exercise::BlackRedCheck;
    const drill::Verdict verdict = checkWithoutThrowing(exercise, answer, shown, staffConstant);
    const std::string& expectedText = heightDifference ? shown.heightDiff : shown.blackRedDiff;

    const std::string wrong = "错误，应等于" + expectedText;
    fuzz::require(verdict.correct ? verdict.verdictText == "正确" : verdict.verdictText == wrong,
                  "the verdict text says what correct says");
    const bool correctColours =
        verdict.background == drill::Colour{drill::SystemColour::ButtonFace} &&
        verdict.foreground == drill::Colour{drill::Rgb{0, 0, 255}};
    const bool wrongColours = verdict.background == drill::Colour{drill::Rgb{255, 0, 0}} &&
                              verdict.foreground == drill::Colour{drill::Rgb{0, 0, 0}};
    fuzz::require(verdict.correct ? correctColours : wrongColours,
                  "the colours say what correct says");

    // The shown texts and the answer go in exactly as given, whatever bytes they hold.
    const std::string equation =
        heightDifference
            ? shown.firstBlack + " - " + shown.secondBlack
            : shown.firstBlack + "+" + std::to_string(staffConstant) + " - " + shown.redReading;
    fuzz::require(verdict.resultLine.starts_with(shown.firstBlack),
                  "the result line starts with the first reading");
    const std::string head = equation + "=";
    const std::string tail = "   " + verdict.verdictText;
    const std::string& line = verdict.resultLine;
    fuzz::require(line.size() >= head.size() + tail.size() && line.starts_with(head) &&
                      line.ends_with(tail),
                  "the result line is the equation, the answer and the verdict");
    const std::string_view shownAnswer =
        std::string_view(line).substr(head.size(), line.size() - head.size() - tail.size());
    fuzz::require(shownAnswer == answer, "the answer goes in as typed");

    // The scratch text must read back as the expected number itself. A text beyond a double's
    // range has no such number (the scratch box cannot show an infinity); the engine never
    // writes one, so nothing is asked of it here.
    const double expected = drill::parseNumber(expectedText);
    if (std::isfinite(expected)) {
        fuzz::require(drill::parseNumber(verdict.scratchText) == expected,
                      "the scratch text reads back as the expected number");
        fuzz::require(verdict.correct == (drill::parseNumber(answer) == expected),
                      "correct means the answer's number equals the expected number");
    }
    return 0;
}
