// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

// What the window must show, worked out apart from it: from the settings in force at a draw,
// the problem on display and the checks of the answer boxes, as the random-user test sees them.

#include "result_line.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

inline const QString correctVerdict = QStringLiteral("正确");
inline const QString wrongVerdict = QStringLiteral("错误，应等于");

// The number a text starts with, as the drill reads it: blanks, a sign, digits with at most one
// point, and an exponent that counts only with a digit after it; a text without one reads as 0.
double numberIn(const QString& text);
bool fitsInt16(long long value);

// A setting as the drill reads it: the nearest integer, halves to even; nothing when that
// leaves the 16-bit range.
std::optional<int> settingValue(const QString& text);

// A reading as a label shows it; nothing unless the text is exactly a 16-bit integer in
// four-digit form.
std::optional<int> readingIn(const QString& text);

QString fourDigits(int value);
QString plain(int value);

// What the settings boxes held and which K was chosen at a draw, and what they allow.
struct DrawConditions {
    QString minText, maxText, toleranceText;
    int staffConstant = 0;
    std::optional<int> readingMin, readingMax, tolerance;

    QString describe() const;

    // The settings themselves overflow: a value beyond 16 bits, or the span max - min + 1.
    bool settingsOverflow() const;

    // The black readings lie in min..max, or in max+1..min when the range is inverted.
    int lowestReading() const { return *readingMin <= *readingMax ? *readingMin : *readingMax + 1; }
    int highestReading() const { return *readingMin <= *readingMax ? *readingMax : *readingMin; }

    // first + K - red lies in -t..t, or in t..-t-1 for a negative tolerance t.
    int lowestCheckValue() const { return *tolerance >= 0 ? -*tolerance : *tolerance; }
    int highestCheckValue() const { return *tolerance >= 0 ? *tolerance : -*tolerance - 1; }

    long long lowestRed() const {
        return static_cast<long long>(lowestReading()) + staffConstant - highestCheckValue();
    }
    long long highestRed() const {
        return static_cast<long long>(highestReading()) + staffConstant - lowestCheckValue();
    }

    // Every draw under these conditions overflows.
    bool overflowCertain() const;
    // Some draw under these conditions may overflow (only the red reading can, beyond the
    // settings: the span bounds the height difference).
    bool overflowPossible() const;
};

// The five labels of the problem on display.
struct ProblemOnDisplay {
    QString first, second, heightDiff, red, checkValue;

    bool operator==(const ProblemOnDisplay&) const = default;

    // The captions before anything is drawn.
    static ProblemOnDisplay design();

    QString describe() const;
};

// One run of a change handler of an answer box, seen right after it: what it was checked
// against and what it wrote.
struct CheckSeen {
    ProblemOnDisplay problem;
    QString answer;
    QString line;
    int staffConstant = 0; // the K chosen when the action that ran it ended
    int action = 0;
};

struct Failure {
    QString message;
};

// The problem on display must fit one of the draws that may have put it there (`drawnUnder`;
// none before the first draw, when the labels show their captions).
std::optional<Failure> checkWholeProblem(const ProblemOnDisplay& shown,
                                         const std::vector<DrawConditions>& drawnUnder);

// What a result line must say, from the check that wrote it.
struct Judgement {
    bool correct = false;
    QString verdict;
};

// Judges a line read back from a result box against the check that wrote it: the line must
// quote the problem, K and answer of that check; then its verdict must be the one returned.
// A complaint instead when it does not quote them.
std::variant<Judgement, QString> judgeResultLine(const ResultLine& line, const CheckSeen& check,
                                                 bool blackRed);
