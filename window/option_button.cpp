// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "option_button.h"

#include <QKeyEvent>

// Only the selected button takes Tab focus; the toggled handler switches the policy whenever the
// choice changes.
OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this,
            [this](bool selected) { setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus); });
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The buttons of one group are the option buttons that share a parent, in creation order.
    QList<OptionButton*> group =
        parentWidget()->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Disabled buttons are skipped, so the arrow keys only reach buttons that can be chosen.
    group.removeIf([](const OptionButton* button) { return !button->isEnabled(); });
    const qsizetype here = group.indexOf(this);
    // The index wraps: with two buttons, Up on the first gives (0 - 1 + 2) % 2 = 1, the last.
    OptionButton* next = group.at((here + step + group.size()) % group.size());
    // Focus moves before the click, so a click handler's own move of the focus comes last and
    // stands.
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
}
