// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "result_line.h"

// Splits the line from its end inward. The verdict follows the last three blanks. For a black/red
// line, the part before the first "+" is A. Then the text splits at the first " - " and at the
// first "=". Each missing separator returns an UnreadableLine that names it. For example,
// "1234+4687 - 5915=6   V" gives first 1234, staffConstant 4687, subtrahend 5915, answer 6 and
// verdict V.
std::variant<ResultLine, UnreadableLine> readResultLine(const QString& line, bool blackRed) {
    ResultLine parts;
    // The answer may hold anything, blanks too: the verdict follows the last three blanks.
    const qsizetype verdictAt = line.lastIndexOf(QStringLiteral("   "));
    if (verdictAt < 0)
        return UnreadableLine{"no verdict after three blanks"};
    parts.verdict = line.mid(verdictAt + 3);
    QString rest = line.left(verdictAt);
    if (blackRed) {
        const qsizetype plus = rest.indexOf('+');
        if (plus < 0)
            return UnreadableLine{"no \"+K\""};
        parts.first = rest.left(plus);
        rest = rest.mid(plus + 1);
    }
    const qsizetype minus = rest.indexOf(QStringLiteral(" - "));
    if (minus < 0)
        return UnreadableLine{"no \" - \""};
    (blackRed ? parts.staffConstant : parts.first) = rest.left(minus);
    rest = rest.mid(minus + 3);
    const qsizetype equals = rest.indexOf('=');
    if (equals < 0)
        return UnreadableLine{"no \"=\""};
    parts.subtrahend = rest.left(equals);
    parts.answer = rest.mid(equals + 1);
    return parts;
}
