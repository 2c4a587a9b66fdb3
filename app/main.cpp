// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    // Built before the window, since Qt needs its application object before any widget exists.
    DrillApplication app(argc, argv);
    MainWindow window;
    window.show();
    // Runs the event loop until quit and returns its exit code.
    return app.exec();
}
