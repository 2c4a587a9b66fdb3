// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRadioButton>

// An option button whose choice by the arrow keys is a click like any other. QRadioButton
// clicks the next button before moving the focus to it, which would undo a click handler's
// own move of the focus.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
