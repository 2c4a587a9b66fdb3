// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRadioButton>

// An option button of an exclusive group, as a desktop's radio group behaves:
// - Tab and Shift+Tab stop at the selected button of the group only; a click or an arrow key
//   still reaches the others.
// - A choice by the arrow keys is a click like any other. QRadioButton clicks the next button
//   before moving the focus to it, which would undo a click handler's own move of the focus.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
