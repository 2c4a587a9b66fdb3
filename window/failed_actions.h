// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

// What happens when a user action fails, in one place:
//
//   A handler that sets a box's text or moves the focus runs that box's own handler at once,
//   nested inside itself. An overflow (drill::OverflowError) stops the running handler and every
//   handler it is nested in; a step whose effect must not outlast the failure is undone; and
//   the action is reported once, after it has been handled and no mouse button is held.
//
// So every handler runs its steps through run(), and every step that starts another handler
// goes through runNested(). A handler that carried on after one nested in it failed (because it
// started that one some other way) is a fault of the program, and stops it in every build.
class FailedActions : public QObject {
public:
    // `report` tells the user; called once for each failed action, or once for several that
    // fail before it is called.
    explicit FailedActions(std::function<void()> report);

    // Runs one handler's steps; an overflow ends them here, at the handler's boundary.
    void run(const std::function<void()>& steps);

    // Runs a step that starts another handler. When that handler failed, runs `undo` (if any)
    // and throws drill::OverflowError, so that this handler stops too. Only inside run().
    void runNested(const std::function<void()>& startsHandler,
                   const std::function<void()>& undo = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void actionEnded();
    void reportOnceMouseReleased();

    // Where the report of a failed action stands.
    enum class Report {
        None,
        Queued,                 // runs once the event loop is back, after the action
        WaitingForMouseRelease, // a button was still held then
    };

    struct State {
        int handlersRunning = 0; // nested in one another; the outermost one's end ends the action
        bool actionFailed = false;
        Report report = Report::None;
    };

    State state_;
    std::function<void()> report_;
};
