// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "random_user_oracle.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdlib>

// Read here with a pattern and Qt's C-locale reading, apart from the drill's own code.
double numberIn(const QString& text) {
    // Compiled once. It is anchored at the start and takes ASCII forms only: blanks or tabs, one
    // optional sign, then digits with an optional point or a point followed by digits, then an
    // exponent only when digits follow. Capture 1 leaves out the leading blanks.
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?))"));
    // With no match the text is read as 0, as the drill reads a text that holds no number.
    const QRegularExpressionMatch match = number.match(text);
    // Beyond a double's range toDouble gives an infinity, and below it zero, as the drill does.
    return match.hasMatch() ? QLocale::c().toDouble(match.captured(1)) : 0.0;
}

// Takes a long long, so sums and differences of int16 values can be checked without overflowing
// first.
bool fitsInt16(long long value) { return value >= -32768 && value <= 32767; }

// From the properties of the rounding rather than from a rounding function: of the two integers
// around the value, the one within a half of it, or at a tie the even one.
std::optional<int> settingValue(const QString& text) {
    const double value = numberIn(text);
    // The bounds follow from rounding to even. -32768.5 is a tie that goes to -32768 and is kept,
    // while 32767.5 goes to 32768 and is rejected. Infinities fail this range test as well.
    if (!(value >= -32768.5 && value < 32767.5)) // NaN too
        return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below;
    const bool belowIsEven = std::fmod(below, 2.0) == 0.0;
    // With 2.5: below is 2, fraction is 0.5 and 2 is even, so the result is 2. With -2.5: below is
    // -3 and fmod gives -1, so -3 is odd and the result is -2.
    const double nearest = fraction < 0.5 || (fraction == 0.5 && belowIsEven) ? below : below + 1;
    return static_cast<int>(nearest);
}

// Reads a reading shown in a label. The value must be a whole number within int16 and the text
// must be exactly its four-digit form, so "0015" is accepted while "15", " 0015" and "15.0" are
// rejected.
std::optional<int> readingIn(const QString& text) {
    const double value = numberIn(text);
    if (!(value >= -32768.0 && value <= 32767.0) || value != std::floor(value))
        return std::nullopt;
    const int reading = static_cast<int>(value);
    if (fourDigits(reading) != text)
        return std::nullopt;
    return reading;
}

QString fourDigits(int value) {
    // The magnitude is padded and the minus put in front, so -5 gives "-0005" and -32768 gives
    // "-32768".
    const QString digits = QString::number(std::abs(value)).rightJustified(4, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString plain(int value) { return QString::number(value); }

QString DrawConditions::describe() const {
    return QStringLiteral("min \"%1\" max \"%2\" tolerance \"%3\" K %4")
        .arg(minText, maxText, toleranceText)
        .arg(staffConstant);
}

// A setting that did not read as a value means no draw is possible. Otherwise both max - min and
// the count max - min + 1 must fit int16. With min 0 and max 32767 the count is 32768, so that
// draw overflows.
bool DrawConditions::settingsOverflow() const {
    if (!readingMin || !readingMax || !tolerance)
        return true;
    const long long difference = static_cast<long long>(*readingMax) - *readingMin;
    return !fitsInt16(difference) || !fitsInt16(difference + 1);
}

bool DrawConditions::overflowCertain() const {
    return settingsOverflow() || lowestRed() > 32767 || highestRed() < -32768;
}

bool DrawConditions::overflowPossible() const {
    return settingsOverflow() || !fitsInt16(lowestRed()) || !fitsInt16(highestRed());
}

ProblemOnDisplay ProblemOnDisplay::design() {
    return {QString(), QString(), QStringLiteral("Label3"), QString(), QStringLiteral("Label7")};
}

QString ProblemOnDisplay::describe() const {
    return QStringLiteral("first \"%1\" second \"%2\" Label3 \"%3\" red \"%4\" Label7 \"%5\"")
        .arg(first, second, heightDiff, red, checkValue);
}

// With no draw, the display must still be the design. Otherwise the readings and Label3 are
// checked once, and then each draw in turn. The first draw the problem fits ends the check with no
// failure. Only when every draw misfits is each one's reason joined into the failure.
std::optional<Failure> checkWholeProblem(const ProblemOnDisplay& shown,
                                         const std::vector<DrawConditions>& drawnUnder) {
    if (drawnUnder.empty()) {
        if (shown != ProblemOnDisplay::design())
            return Failure{"labels changed although nothing was drawn: " + shown.describe()};
        return std::nullopt;
    }
    const std::optional<int> first = readingIn(shown.first);
    const std::optional<int> second = readingIn(shown.second);
    const std::optional<int> red = readingIn(shown.red);
    if (!first || !second || !red)
        return Failure{"a reading is not a number in four-digit form: " + shown.describe()};
    // The difference of two int16 readings can't overflow int. It may still leave int16, which
    // fitsInt16 catches before the four-digit form is compared.
    const int heightDiff = *first - *second;
    if (!fitsInt16(heightDiff) || fourDigits(heightDiff) != shown.heightDiff)
        return Failure{"Label3 is not first - second in four-digit form: " + shown.describe()};

    QStringList misfits;
    for (const DrawConditions& conditions : drawnUnder) {
        // Label7 is compared in plain form, without the four-digit padding.
        const int checkValue = *first - *red + conditions.staffConstant;
        QString misfit;
        if (conditions.settingsOverflow())
            misfit = QStringLiteral("these settings cannot draw");
        else if (!fitsInt16(checkValue) || plain(checkValue) != shown.checkValue)
            misfit = QStringLiteral("Label7 is not first - red + K");
        else if (*first < conditions.lowestReading() || *first > conditions.highestReading() ||
                 *second < conditions.lowestReading() || *second > conditions.highestReading())
            misfit = QStringLiteral("a black reading lies outside %1..%2")
                         .arg(conditions.lowestReading())
                         .arg(conditions.highestReading());
        else if (checkValue < conditions.lowestCheckValue() ||
                 checkValue > conditions.highestCheckValue())
            misfit = QStringLiteral("Label7 lies outside %1..%2")
                         .arg(conditions.lowestCheckValue())
                         .arg(conditions.highestCheckValue());
        if (misfit.isEmpty())
            return std::nullopt;
        misfits << conditions.describe() + ": " + misfit;
    }
    return Failure{"the problem on display fits no draw: " + shown.describe() + "; drawn under " +
                   misfits.join("; ")};
}

// A mismatch between the line and the check it quotes gives a reason text. Otherwise a Judgement
// compares the typed answer with first + K - red in plain form when blackRed is set, or with first
// - second in four-digit form when it is not.
std::variant<Judgement, QString> judgeResultLine(const ResultLine& line, const CheckSeen& check,
                                                 bool blackRed) {
    const ProblemOnDisplay& problem = check.problem;
    if (line.first != problem.first || line.subtrahend != (blackRed ? problem.red : problem.second))
        return "it does not quote the problem it was checked against, " + problem.describe();
    if (blackRed && line.staffConstant != QString::number(check.staffConstant))
        return "K chosen then was " + QString::number(check.staffConstant);
    if (line.answer != check.answer)
        return "the answer typed was \"" + check.answer + "\"";

    // Before the first draw the expected answer is the hidden label's caption, read as 0.
    double expected = 0;
    QString expectedText = blackRed ? problem.checkValue : problem.heightDiff;
    if (problem != ProblemOnDisplay::design()) {
        const std::optional<int> a = readingIn(line.first);
        const std::optional<int> b = readingIn(line.subtrahend);
        if (!a || !b)
            return QStringLiteral("a quoted reading is not in four-digit form");
        const int own = blackRed ? *a + check.staffConstant - *b : *a - *b;
        // K chosen after the draw without a new problem (the draw overflowed) leaves the
        // expected answer as drawn; otherwise it is the line's own arithmetic.
        if (!blackRed || plain(own) == problem.checkValue) {
            if (!fitsInt16(own))
                return QStringLiteral("its own arithmetic leaves 16 bits");
            expectedText = blackRed ? plain(own) : fourDigits(own);
        }
        expected = numberIn(expectedText);
    }
    // Both sides are compared as numbers read by numberIn, so "15" and "0015" both match an
    // expected 15.
    const bool correct = numberIn(line.answer) == expected;
    return Judgement{correct, correct ? correctVerdict : wrongVerdict + expectedText};
}
