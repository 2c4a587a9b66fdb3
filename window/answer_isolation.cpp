// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "answer_isolation.h"

#include <QList>

namespace {

constexpr char32_t leftToRightIsolate = 0x2066;    // LRI
constexpr char32_t rightToLeftIsolate = 0x2067;    // RLI
constexpr char32_t firstStrongIsolate = 0x2068;    // FSI
constexpr char32_t popDirectionalIsolate = 0x2069; // PDI

bool turnsTheLine(char32_t codePoint) {
    if (QChar::category(codePoint) == QChar::Other_Format)
        return true;
    switch (QChar::direction(codePoint)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

} // namespace

// Each PDI in the answer closes one isolate, so one more is opened for each; the PDIs after it
// close every isolate opened before or within it (one beyond the open isolates does nothing),
// and with an isolate every embedding and override opened within it.
QString isolatedForResultLine(const QString& answer) {
    bool needed = false;
    qsizetype pops = 0;
    qsizetype initiators = 0;
    for (const char32_t codePoint : answer.toUcs4()) {
        needed = needed || turnsTheLine(codePoint);
        if (codePoint == popDirectionalIsolate)
            ++pops;
        if (codePoint == leftToRightIsolate || codePoint == rightToLeftIsolate ||
            codePoint == firstStrongIsolate)
            ++initiators;
    }
    if (!needed)
        return answer;
    const QString opening(1 + pops, QChar(char16_t(firstStrongIsolate)));
    const QString closing(1 + pops + initiators, QChar(char16_t(popDirectionalIsolate)));
    return opening + answer + closing;
}
