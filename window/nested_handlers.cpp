// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "nested_handlers.h"

#include "drill/numeric_text.h"

#include <QtGlobal>

#include <utility>

NestedHandlers::NestedHandlers(std::function<void()> reportFailedAction)
    : reportFailedAction_(std::move(reportFailedAction)) {}

NestedHandlers::Scope::Scope(NestedHandlers& handlers) : handlers_(handlers) { ++handlers_.depth_; }

// Only the outermost handler's end reports. For example, A starts B through runNested and B
// overflows: B's run catches it and sets the flag, B's scope ends at depth 1 and stays silent,
// runNested throws in A, A's run catches it, and A's scope ends at depth 0 and reports once.
NestedHandlers::Scope::~Scope() {
    if (--handlers_.depth_ > 0 || !handlers_.actionFailed_)
        return;
    // The flag is cleared before the report, so the next action starts unfailed.
    handlers_.actionFailed_ = false;
    handlers_.reportFailedAction_();
}

void NestedHandlers::run(const std::function<void()>& steps) {
    const Scope scope(*this);
    try {
        steps();
        Q_ASSERT_X(!actionFailed_, "NestedHandlers::run",
                   "a handler carried on after one nested in it failed: start nested handlers "
                   "through runNested()");
    } catch (const drill::OverflowError&) {
        actionFailed_ = true;
    }
}

void NestedHandlers::runNested(const std::function<void()>& startsHandler) {
    Q_ASSERT(depth_ > 0);
    startsHandler();
    if (actionFailed_)
        throw drill::OverflowError{};
}
