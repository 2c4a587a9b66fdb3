// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/main_window.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// Drives the real main window as a user does, with mouse and key events, and finds its controls
// by their names. A window test derives from it and creates `window`. Each action lets the event
// loop run after it, as it does between two actions of a real user, so that queued work (an
// overflow report) is done when the test looks.
class WindowDriver {
protected:
    template <typename T> T* control(const char* name) const {
        auto* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
    QLabel* label(const char* name) const { return control<QLabel>(name); }
    QString caption(const char* name) const { return label(name)->text(); }

    // Where typed keys go: the control with the focus, or the window when none has it.
    QWidget* focused() const {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : window.get();
    }

    void click(QWidget* target) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        settle();
    }

    // On the round indicator: the middle of an option button can miss the part that reacts.
    void clickOption(const char* name) {
        auto* option = control<QRadioButton>(name);
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect indicator =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, indicator.center());
        settle();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
        settle();
    }

    void type(const QString& text) {
        QTest::keyClicks(focused(), text);
        settle();
    }

    // Text as an input method hands it over when the user picks it, full-width forms and all.
    void commitFromInputMethod(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
        settle();
    }

    // Lets queued work, such as an overflow report, run as the event loop would.
    static void settle() { QCoreApplication::processEvents(); }

    std::unique_ptr<MainWindow> window;
};
