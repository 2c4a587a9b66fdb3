// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// checkAnswer with arbitrary typed and shown texts. Input: one byte whose lowest bit picks the
// exercise, K as a little-endian Int16, then the first, second and red readings, the two
// expected answers and the typed answer, separated by newlines (the answer keeps the rest).
#include "drill/answer_check.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view fsi = "\u2068";
constexpr std::string_view pdi = "\u2069";

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether a UTF-8 text holds a bidirectional mark, embedding, override or isolate. None of
// their encodings can be part of another character's, as each starts with a lead byte.
bool holdsDirectionControl(std::string_view text) {
    static const std::string_view controls[] = {
        "\u200E", "\u200F", "\u061C", "\u202A", "\u202B", "\u202C",
        "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    return std::any_of(std::begin(controls), std::end(controls), [text](std::string_view control) {
        return text.find(control) != std::string_view::npos;
    });
}

// The isolates opened and closed in a UTF-8 text, in order: +1 for LRI, RLI and FSI, -1 for
// PDI. Their encodings start with a lead byte, so a malformed sequence before one cannot hide it.
std::vector<int> isolateSteps(std::string_view text) {
    std::vector<int> steps;
    for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
        if (text.substr(at, 2) != "\xE2\x81")
            continue;
        const auto last = static_cast<unsigned char>(text[at + 2]);
        if (last >= 0xA6 && last <= 0xA8)
            steps.push_back(1);
        else if (last == 0xA9)
            steps.push_back(-1);
    }
    return steps;
}

// Whether `shown` is the answer after one or more FSIs and before one or more PDIs, such that
// the isolate opened before the answer stays open through it (a PDI beyond the open isolates
// does nothing) and every isolate is closed after it.
bool isIsolated(std::string_view shown, std::string_view answer) {
    for (std::size_t opened = 1; shown.substr(0, opened * fsi.size()).ends_with(fsi) &&
                                 shown.size() >= opened * fsi.size() + answer.size();
         ++opened) {
        const std::string_view rest = shown.substr(opened * fsi.size());
        if (!rest.starts_with(answer))
            continue;
        const std::string_view closing = rest.substr(answer.size());
        if (closing.empty() || closing.size() % pdi.size() != 0)
            continue;
        bool allPdi = true;
        for (std::size_t at = 0; at < closing.size(); at += pdi.size())
            allPdi = allPdi && closing.substr(at, pdi.size()) == pdi;
        if (!allPdi)
            continue;
        int depth = static_cast<int>(opened);
        bool staysOpen = true;
        for (const int step : isolateSteps(answer)) {
            depth = std::max(0, depth + step);
            staysOpen = staysOpen && depth > 0;
        }
        depth = std::max(0, depth - static_cast<int>(closing.size() / pdi.size()));
        if (staysOpen && depth == 0)
            return true;
    }
    return false;
}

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
    const drill::ProblemTexts shown{std::string(texts[0].view()), std::string(texts[1].view()),
                                    std::string(texts[2].view()), std::string(texts[3].view()),
                                    std::string(texts[4].view())};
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
    // A plain ASCII answer can reorder nothing: it goes in byte for byte.
    if (isAscii(answer))
        fuzz::require(shownAnswer == answer, "an ASCII answer goes in as typed");
    if (holdsDirectionControl(answer))
        fuzz::require(shownAnswer != answer, "an answer with a direction control is isolated");
    fuzz::require(shownAnswer == answer || isIsolated(shownAnswer, answer),
                  "the answer goes in as typed or isolated from the rest of the line");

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
