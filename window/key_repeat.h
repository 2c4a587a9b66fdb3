// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

// Asks the window system to report a held key as one press repeated and one release. On X11 the
// server otherwise sends each repeat as a release and a new press, which Qt recognises only
// when the press is already queued behind the release: a held Enter would count many times.
// Does nothing on other platforms, and where the program was built without XKB.
void requestDetectableAutoRepeat();
