// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "session_bus.h"

#include <QApplication>

// The application as users get it, made once by the program, its tools and every test program,
// so that pictures and tests see what users see: no session bus of its own, the desktop's name
// for the program, the window's face as the default font, and Qt's own texts in Chinese.
class DrillApplication : private SessionBusKept, public QApplication {
public:
    DrillApplication(int& argc, char** argv);
};
