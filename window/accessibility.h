// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;
namespace Ui {
class MainWindow;
}

// What a screen reader (Orca over AT-SPI) finds in the window: each control by the name the
// form gives it, the problem's readings by their purpose and their text, the result boxes as
// notifications that say the result line and the next problem when Enter shows them, and
// neither the divider lines nor the hidden boxes and labels that only store the drill's state,
// which no user ever meets. A hidden control sends nothing to assistive technology: the hidden
// ones hold the answer before it is given. Called once, when the form has been set up.
void exposeToScreenReaders(QWidget* window, Ui::MainWindow& ui);

// Says the problem on display in the answer boxes' descriptions, which a screen reader speaks
// with a box's name when it gains the focus: "1234 减 0567", "1234 加 K 减 5915". Called
// whenever a problem has been written into the labels.
void describeProblemOnDisplay(Ui::MainWindow& ui);
