// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

// When the user is told that an action overflowed: after the action, once the event loop is
// back, and once no mouse button is held. A modal message opened inside a focus change would
// swallow the mouse button that caused it, and the click handling that comes with its release.
// Actions that fail before the message is shown share it.
class OverflowReport : public QObject {
public:
    // `show` tells the user, e.g. with a modal message box.
    explicit OverflowReport(std::function<void()> show);

    // An action has failed: have the user told, soon.
    void actionFailed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOnceMouseReleased();

    enum class State {
        None,
        Queued,                 // runs once the event loop is back, after the action
        WaitingForMouseRelease, // a button was still held then
    };

    State state_ = State::None;
    std::function<void()> show_;
};
