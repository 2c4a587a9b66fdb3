// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "answer_check.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace drill {
namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// General category Cf, the format characters, as of Unicode 15.0. Among them are the marks,
// embeddings, overrides and isolates of bidirectional text, which reorder the text after them.
constexpr CodePointRange formatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// The blocks of the right-to-left scripts (Hebrew, Arabic, Syriac, Thaana, N'Ko and their
// kin), which hold every character of the bidirectional classes R, AL and AN: one such letter
// first in the line makes the whole line read right to left.
constexpr CodePointRange rightToLeftBlocks[] = {
    {0x0590, 0x08FF}, {0xFB1D, 0xFDCF},   {0xFDF0, 0xFDFF},
    {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};

bool isIn(char32_t codePoint, std::span<const CodePointRange> ranges) {
    return std::any_of(ranges.begin(), ranges.end(), [codePoint](const CodePointRange& range) {
        return range.first <= codePoint && codePoint <= range.last;
    });
}

constexpr char32_t leftToRightIsolate = 0x2066;    // LRI
constexpr char32_t rightToLeftIsolate = 0x2067;    // RLI
constexpr char32_t firstStrongIsolate = 0x2068;    // FSI
constexpr char32_t popDirectionalIsolate = 0x2069; // PDI
constexpr std::string_view firstStrongIsolateUtf8 = "\u2068";
constexpr std::string_view popDirectionalIsolateUtf8 = "\u2069";

// Calls `visit` with each code point of a UTF-8 text. A byte that starts no well-formed
// sequence (a stray continuation byte, a cut or overlong sequence, a surrogate, a value beyond
// U+10FFFF) is skipped: Qt shows it as a replacement character, which directs nothing.
template <typename Visit> void forEachCodePoint(std::string_view text, Visit visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        char32_t codePoint = lead;
        char32_t least = 0;
        if (lead >= 0xC0 && lead < 0xE0) {
            length = 2;
            codePoint = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            codePoint = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            codePoint = lead & 0x07;
            least = 0x10000;
        } else if (lead >= 0x80) {
            ++at;
            continue;
        }
        bool wellFormed = at + length <= text.size();
        for (std::size_t i = 1; wellFormed && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            wellFormed = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        wellFormed = wellFormed && codePoint >= least && codePoint <= 0x10FFFF &&
                     !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        if (!wellFormed) {
            ++at;
            continue;
        }
        visit(codePoint);
        at += length;
    }
}

// The isolates an answer is wrapped in, FSIs before it and PDIs after it, so that nothing in it
// changes how the rest of the line reads.
struct Isolation {
    std::size_t opened = 0;
    std::size_t closed = 0;
};

// None for an answer without format characters or right-to-left text. Each PDI in the answer
// closes one isolate, so one more is opened for each; the PDIs after it close every isolate
// opened before or within it (one beyond the open isolates does nothing), and with an isolate
// every embedding and override opened within it.
Isolation isolationFor(std::string_view answerText) {
    // Checked at every keystroke: the usual answer, plain ASCII, needs no decoding.
    if (std::all_of(answerText.begin(), answerText.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return {};
    bool needed = false;
    std::size_t pops = 0;
    std::size_t initiators = 0;
    forEachCodePoint(answerText, [&](char32_t codePoint) {
        if (isIn(codePoint, formatCharacters) || isIn(codePoint, rightToLeftBlocks))
            needed = true;
        if (codePoint == popDirectionalIsolate)
            ++pops;
        if (codePoint == leftToRightIsolate || codePoint == rightToLeftIsolate ||
            codePoint == firstStrongIsolate)
            ++initiators;
    });
    if (!needed)
        return {};
    return {1 + pops, 1 + pops + initiators};
}

} // namespace

Verdict checkAnswer(Exercise exercise, std::string_view answerText, const ProblemTexts& shown,
                    Int16 staffConstant) {
    const bool heightDifference = exercise == Exercise::HeightDifference;
    const std::string& expectedText = heightDifference ? shown.heightDiff : shown.blackRedDiff;

    Verdict verdict{};
    // The expected value is read back from the scratch text, as the scratch box holds it.
    verdict.scratchText = formatReal(parseNumber(expectedText));
    const Real expected = parseNumber(verdict.scratchText);
    verdict.correct = parseNumber(answerText) == expected;

    // Composed at every keystroke: each text is sized once and appended to, not built from
    // temporaries.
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
    // A pasted direction mark or right-to-left text in the answer would reorder the rest of
    // the line: such an answer is isolated from it. Any other goes in exactly as typed.
    const Isolation isolation = isolationFor(answerText);
    std::string& line = verdict.resultLine;
    line.reserve(shown.firstBlack.size() + 1 + staff.size() + 3 + subtrahend.size() + 1 +
                 (isolation.opened + isolation.closed) * 3 + answerText.size() + 3 +
                 verdict.verdictText.size());
    line.append(shown.firstBlack);
    if (!heightDifference)
        line.append("+").append(staff);
    line.append(" - ").append(subtrahend).append("=");
    for (std::size_t i = 0; i < isolation.opened; ++i)
        line.append(firstStrongIsolateUtf8);
    line.append(answerText);
    for (std::size_t i = 0; i < isolation.closed; ++i)
        line.append(popDirectionalIsolateUtf8);
    line.append("   ").append(verdict.verdictText);
    return verdict;
}

} // namespace drill
