// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The simplified-Chinese sans-serif face that stands in for the captions' design face where that
// is not installed; the program's default font is set in it too.
inline QString captionStandInFace() { return QStringLiteral("Noto Sans CJK SC"); }
