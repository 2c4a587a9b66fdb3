// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

// Keeps the program from starting a D-Bus session bus of its own where the user has none.
// Called before the application object is made.
void keepFromStartingASessionBus();

// Does it as a base of the application, constructed before QApplication.
struct SessionBusKept {
    SessionBusKept() { keepFromStartingASessionBus(); }
};
