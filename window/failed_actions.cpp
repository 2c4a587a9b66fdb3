// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "failed_actions.h"

#include "drill/numeric_text.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScopeGuard>

#include <utility>

FailedActions::FailedActions(std::function<void()> report) : report_(std::move(report)) {}

void FailedActions::run(const std::function<void()>& steps) {
    ++state_.handlersRunning;
    // The end of the outermost handler, however it ends, is the end of the user's action.
    const auto handlerEnded = qScopeGuard([this] {
        if (--state_.handlersRunning == 0)
            actionEnded();
    });
    try {
        steps();
        if (state_.actionFailed)
            qFatal("A handler carried on after one nested in it failed: start nested handlers "
                   "through FailedActions::runNested()");
    } catch (const drill::OverflowError&) {
        state_.actionFailed = true;
    }
}

void FailedActions::runNested(const std::function<void()>& startsHandler,
                              const std::function<void()>& undo) {
    if (state_.handlersRunning == 0)
        qFatal("FailedActions::runNested() outside a handler");
    startsHandler();
    if (!state_.actionFailed)
        return;
    if (undo)
        undo();
    throw drill::OverflowError{};
}

void FailedActions::actionEnded() {
    if (!state_.actionFailed)
        return;
    state_.actionFailed = false;
    // Actions that fail before the report is made share it.
    if (state_.report != Report::None)
        return;
    // Not at once: the report is a modal message, and one opened inside a focus change would
    // swallow the mouse button that caused it.
    state_.report = Report::Queued;
    QMetaObject::invokeMethod(this, &FailedActions::reportOnceMouseReleased, Qt::QueuedConnection);
}

void FailedActions::reportOnceMouseReleased() {
    // A mouse press that moved the focus is not a whole click yet: its release, and the click
    // handling that comes with it, would go to the message box instead.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        state_.report = Report::WaitingForMouseRelease;
        qApp->installEventFilter(this);
        return;
    }
    state_.report = Report::None;
    report_();
}

bool FailedActions::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    // The release itself, or, where the release went to another window or program (let go
    // outside the window, or taken by a drag), the next move or key press without a button.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        if (state_.report == Report::WaitingForMouseRelease &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            // After this event has been handled, as a click's handling ends with the release.
            state_.report = Report::Queued;
            QMetaObject::invokeMethod(this, &FailedActions::reportOnceMouseReleased,
                                      Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}
