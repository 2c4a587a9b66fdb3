// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The rule every handler of the window follows: an overflow stops the running handler and
// every handler it is nested in, and the user's action is reported as failed once.

#include "drill/numeric_text.h"
#include "window/nested_handlers.h"

#include <QStringList>
#include <QtTest>

class NestedHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void nestedOverflowStopsEveryOuterHandler();
    void handlersAfterAFailedActionRunAgain();
    void nestedHandlerThatSucceedsLetsTheOuterOneGoOn();
};

// Three handlers nested in each other, as when an option click moves the focus to an answer
// box whose focus handling clears the other box.
void NestedHandlersTest::nestedOverflowStopsEveryOuterHandler() {
    int reports = 0;
    NestedHandlers handlers([&] { ++reports; });
    QStringList steps;

    handlers.run([&] {
        steps << "outer starts";
        handlers.runNested([&] {
            handlers.run([&] {
                steps << "middle starts";
                handlers.runNested([&] {
                    handlers.run([&] {
                        steps << "inner overflows";
                        throw drill::OverflowError{};
                    });
                });
                steps << "middle goes on";
            });
        });
        steps << "outer goes on";
    });

    QCOMPARE(steps, QStringList({"outer starts", "middle starts", "inner overflows"}));
    QCOMPARE(reports, 1);
}

void NestedHandlersTest::handlersAfterAFailedActionRunAgain() {
    int reports = 0;
    NestedHandlers handlers([&] { ++reports; });
    handlers.run([] { throw drill::OverflowError{}; });
    QCOMPARE(reports, 1);

    bool ranToTheEnd = false;
    handlers.run([&] {
        handlers.runNested([&] { handlers.run([] {}); });
        ranToTheEnd = true;
    });
    QVERIFY(ranToTheEnd);
    QCOMPARE(reports, 1);

    handlers.run([] { throw drill::OverflowError{}; });
    QCOMPARE(reports, 2);
}

void NestedHandlersTest::nestedHandlerThatSucceedsLetsTheOuterOneGoOn() {
    int reports = 0;
    NestedHandlers handlers([&] { ++reports; });
    QStringList steps;
    handlers.run([&] {
        handlers.runNested([&] { handlers.run([&] { steps << "inner"; }); });
        steps << "outer";
    });
    QCOMPARE(steps, QStringList({"inner", "outer"}));
    QCOMPARE(reports, 0);
}

QTEST_APPLESS_MAIN(NestedHandlersTest)
#include "nested_handlers_test.moc"
