// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// The faces the window's texts are drawn in, in the order they are tried: the design face where
// it is installed; the program's own stand-in, built into it (a subset of Noto Sans or Serif CJK
// SC holding every character the window itself shows, so that the window looks the same on any
// machine); and the installed face it was made from, so that a character a user types or pastes
// that the subset lacks still comes out in simplified-Chinese shapes rather than in the
// Japanese ones fontconfig falls back on. Faces not installed are left out: for a missing family
// Qt asks fontconfig to sort every installed font before it tries the next.
const QStringList& sansFaces();
const QStringList& serifFaces();
