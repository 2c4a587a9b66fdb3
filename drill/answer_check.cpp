#include "answer_check.h"

namespace drill {

Verdict checkAnswer(Exercise exercise, std::string_view answerText, const ProblemTexts& shown,
                    Int16 staffConstant) {
    const bool heightDifference = exercise == Exercise::HeightDifference;
    const std::string& expectedText = heightDifference ? shown.heightDiff : shown.blackRedDiff;

    Verdict verdict{};
    // The expected value is read back from the scratch text, as the scratch box holds it.
    verdict.scratchText = formatReal(parseNumber(expectedText));
    const Real expected = parseNumber(verdict.scratchText);
    verdict.correct = parseNumber(answerText) == expected;

    verdict.verdictText = verdict.correct ? "正确" : "错误，应等于" + expectedText;
    verdict.background =
        verdict.correct ? Colour{SystemColour::ButtonFace} : Colour{Rgb{255, 0, 0}};
    verdict.foreground = verdict.correct ? Colour{Rgb{0, 0, 255}} : Colour{Rgb{0, 0, 0}};

    const std::string equation =
        heightDifference
            ? shown.firstBlack + " - " + shown.secondBlack
            : shown.firstBlack + "+" + formatInteger(staffConstant) + " - " + shown.redReading;
    verdict.resultLine = equation + "=" + std::string(answerText) + "   " + verdict.verdictText;
    return verdict;
}

} // namespace drill
