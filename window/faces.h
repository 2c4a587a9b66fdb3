// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The faces the window's texts are drawn in, in the order they are tried: the design face where
// it is installed, then the program's own stand-in, built into it: a subset of Noto Sans or
// Serif CJK SC holding every character the window itself shows, so that the window looks the
// same on any machine. Faces not installed are left out: for a missing family Qt asks
// fontconfig to sort every installed font before it tries the next.
const QStringList& sansFaces();
// The size of the settings' captions and of the program's default font, in points.
inline constexpr double captionPoints = 10.5;
const QStringList& serifFaces();

// The font a box needs to show its text: with the installed face the program's own was cut from
// named after it, when the text holds a character the own face lacks (typed or pasted by a
// user), so that it still comes out in simplified-Chinese shapes rather than in the Japanese
// ones fontconfig falls back on. Named only then: for a font of more than one family Qt asks
// fontconfig for the fallbacks of every face it loads, a tenth of the program's start-up.
QFont fontShowing(const QString& text, const QFont& font);
