// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

// Runs the window's handlers by the one rule they share:
//
//   Handlers nest: a handler that sets a box's text or moves the focus runs that box's own
//   handler at once, inside itself. An overflow (drill::OverflowError) stops the running handler
//   and every handler it is nested in, and the user's action is reported as failed once.
//
// So every handler runs its steps through run(), and every step that starts another handler goes
// through runNested(), which stops this handler when the nested one failed. A step that starts a
// handler any other way would quietly carry on after a failure; in a debug build that aborts.
class NestedHandlers {
public:
    // Called once for each user action in which a handler failed, when its outermost handler ends.
    explicit NestedHandlers(std::function<void()> reportFailedAction);

    // Runs one handler's steps; an overflow ends them here, at the handler's boundary.
    void run(const std::function<void()>& steps);

    // Runs a step that starts another handler; throws drill::OverflowError when that handler
    // failed, so that this one stops too. Only inside run().
    void runNested(const std::function<void()>& startsHandler);

private:
    // A handler is running. The outermost one's end is the end of the user's action.
    class Scope {
    public:
        explicit Scope(NestedHandlers& handlers);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        NestedHandlers& handlers_;
    };

    std::function<void()> reportFailedAction_;
    int depth_ = 0;
    bool actionFailed_ = false;
};
