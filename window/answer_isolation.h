// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The answer as the result line quotes it. An answer holding a format character (a direction
// mark, embedding, override or isolate among them) or right-to-left text would reorder the rest
// of the line: it is wrapped in first-strong isolates (FSI ... PDI), enough to stay closed off
// whatever isolates it opens or closes itself. Any other answer goes in exactly as typed.
// Which characters those are is Qt's Unicode data, the same data its text layout reorders by.
QString isolatedForResultLine(const QString& answer);
