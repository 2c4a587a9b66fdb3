// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The program's window, drawing the same sequence of problems at every run, so that a check
// of what a user meets along the drill does not depend on chance. The screen-reader test runs
// it in place of the program.

#include "window/application.h"
#include "window/main_window.h"

#include <cstdint>
#include <random>

int main(int argc, char* argv[]) {
    DrillApplication app(argc, argv);
    // The same fractions as the program draws, from a generator that is never reseeded.
    std::mt19937 generator(20261213);
    auto fractions = [&generator] {
        return static_cast<float>(static_cast<std::uint32_t>(generator() >> 8)) / 16777216.0f;
    };
    MainWindow window(drill::DrillEngine(fractions, nullptr));
    window.show();
    return app.exec();
}
