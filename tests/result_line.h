// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <variant>

// The parts of a result line as the window writes it: "A - B=X   V" after a height difference,
// "A+K - R=X   V" after a black/red check.
struct ResultLine {
    QString first;         // A
    QString staffConstant; // K; empty after a height difference
    QString subtrahend;    // B or R
    QString answer;        // X, the answer as typed
    QString verdict;       // V
};

// What a line of another shape lacks, for example "no \" - \"".
struct UnreadableLine {
    QString missing;
};

std::variant<ResultLine, UnreadableLine> readResultLine(const QString& line, bool blackRed);
