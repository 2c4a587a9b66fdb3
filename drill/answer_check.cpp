// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "answer_check.h"

namespace drill {

Verdict checkAnswer(Exercise exercise, std::string_view answerText, const ProblemTexts& shown,
                    Int16 staffConstant, const AnswerQuote& quoteAnswer) {
    const bool heightDifference = exercise == Exercise::HeightDifference;
    const std::string& expectedText = heightDifference ? shown.heightDiff : shown.blackRedDiff;

    Verdict verdict{};
    // The expected value is read back from the scratch text, as the scratch box holds it.
    verdict.scratchText = formatReal(parseNumber(expectedText));
    const Real expected = parseNumber(verdict.scratchText);
    verdict.correct = parseNumber(answerText) == expected;

    // Composed at every keystroke, so each text is sized once and appended to: built from
    // temporaries, the line costs a keystroke in the black/red box about 5 % more.
    constexpr std::string_view wrongText = "错误，应等于";
    if (verdict.correct) {
        verdict.verdictText = "正确";
    } else {
        verdict.verdictText.reserve(wrongText.size() + expectedText.size());
        verdict.verdictText.append(wrongText).append(expectedText);
    }
    verdict.background =
        verdict.correct ? Colour{SystemColour::ButtonFace} : Colour{Rgb{255, 0, 0}};
    verdict.foreground = verdict.correct ? Colour{Rgb{0, 0, 255}} : Colour{Rgb{0, 0, 0}};

    const std::string staff = heightDifference ? std::string() : formatInteger(staffConstant);
    const std::string& subtrahend = heightDifference ? shown.secondBlack : shown.redReading;
    const std::string answer = quoteAnswer ? quoteAnswer(answerText) : std::string(answerText);
    std::string& line = verdict.resultLine;
    line.reserve(shown.firstBlack.size() + 1 + staff.size() + 3 + subtrahend.size() + 1 +
                 answer.size() + 3 + verdict.verdictText.size());
    line.append(shown.firstBlack);
    if (!heightDifference)
        line.append("+").append(staff);
    line.append(" - ").append(subtrahend).append("=");
    line.append(answer);
    line.append("   ").append(verdict.verdictText);
    return verdict;
}

} // namespace drill
