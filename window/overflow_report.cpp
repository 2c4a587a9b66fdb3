// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "overflow_report.h"

#include <QEvent>
#include <QGuiApplication>

#include <utility>

OverflowReport::OverflowReport(std::function<void()> show) : show_(std::move(show)) {}

void OverflowReport::actionFailed() {
    if (state_ != State::None)
        return;
    state_ = State::Queued;
    QMetaObject::invokeMethod(this, &OverflowReport::showOnceMouseReleased, Qt::QueuedConnection);
}

void OverflowReport::showOnceMouseReleased() {
    // A mouse press that moved the focus is not a whole click yet: its release, and the click
    // handling that comes with it, would go to the message box instead.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        state_ = State::WaitingForMouseRelease;
        qApp->installEventFilter(this);
        return;
    }
    state_ = State::None;
    show_();
}

bool OverflowReport::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    // The release itself, or, where the release went to another window or program (let go
    // outside the window, or taken by a drag), the next move or key press without a button.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        if (state_ == State::WaitingForMouseRelease &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            // After this event has been handled, as a click's handling ends with the release.
            state_ = State::Queued;
            QMetaObject::invokeMethod(this, &OverflowReport::showOnceMouseReleased,
                                      Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}
