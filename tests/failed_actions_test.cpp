// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// What happens when a user action fails: an overflow stops the running handler and every
// handler it is nested in, what must be undone is undone, and the action is reported once,
// after it has been handled.

#include "drill/numeric_text.h"
#include "window/failed_actions.h"

#include <QProcess>
#include <QStringList>
#include <QtTest>

#include <cstring>

namespace {

// Run in a child process by the test below: a handler that starts a nested one behind
// runNested()'s back, and carries on after it failed.
constexpr const char* carryOnAfterFailure = "--carry-on-after-a-nested-failure";

int carryOnAfterANestedFailure() {
    FailedActions actions([] {});
    actions.run([&] { actions.run([] { throw drill::OverflowError{}; }); });
    return 0;
}

} // namespace

class FailedActionsTest : public QObject {
    Q_OBJECT

private slots:
    void nestedOverflowStopsEveryOuterHandler();
    void failedNestedHandlerIsUndone();
    void nestedHandlerThatSucceedsLetsTheOuterOneGoOn();
    void reportComesAfterTheActionAndOnce();
    void handlersAfterAFailedActionRunAgain();
    void handlerThatCarriesOnAfterANestedFailureStopsTheProgram();
};

// Three handlers nested in each other, as when an option click moves the focus to an answer
// box whose focus handling clears the other box.
void FailedActionsTest::nestedOverflowStopsEveryOuterHandler() {
    int reports = 0;
    FailedActions actions([&] { ++reports; });
    QStringList steps;

    actions.run([&] {
        steps << "outer starts";
        actions.runNested([&] {
            actions.run([&] {
                steps << "middle starts";
                actions.runNested([&] {
                    actions.run([&] {
                        steps << "inner overflows";
                        throw drill::OverflowError{};
                    });
                });
                steps << "middle goes on";
            });
        });
        steps << "outer goes on";
    });
    QCoreApplication::processEvents();

    QCOMPARE(steps, QStringList({"outer starts", "middle starts", "inner overflows"}));
    QCOMPARE(reports, 1);
}

void FailedActionsTest::failedNestedHandlerIsUndone() {
    int reports = 0;
    FailedActions actions([&] { ++reports; });
    QStringList steps;

    actions.run([&] {
        steps << "choose";
        actions.runNested([&] { actions.run([] { throw drill::OverflowError{}; }); },
                          [&] { steps << "undo the choice"; });
        steps << "outer goes on";
    });
    QCoreApplication::processEvents();

    QCOMPARE(steps, QStringList({"choose", "undo the choice"}));
    QCOMPARE(reports, 1);

    // Nothing is undone when the nested handler succeeds.
    actions.run([&] {
        actions.runNested([&] { actions.run([] {}); }, [&] { steps << "undone wrongly"; });
    });
    QCOMPARE(steps.size(), 2);
}

void FailedActionsTest::nestedHandlerThatSucceedsLetsTheOuterOneGoOn() {
    int reports = 0;
    FailedActions actions([&] { ++reports; });
    QStringList steps;
    actions.run([&] {
        actions.runNested([&] { actions.run([&] { steps << "inner"; }); });
        steps << "outer";
    });
    QCoreApplication::processEvents();
    QCOMPARE(steps, QStringList({"inner", "outer"}));
    QCOMPARE(reports, 0);
}

// The report is a modal message: not inside the action that failed, and one for the actions
// that fail before it is shown.
void FailedActionsTest::reportComesAfterTheActionAndOnce() {
    int reports = 0;
    FailedActions actions([&] { ++reports; });
    actions.run([] { throw drill::OverflowError{}; });
    QCOMPARE(reports, 0);
    actions.run([] { throw drill::OverflowError{}; });
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
}

void FailedActionsTest::handlersAfterAFailedActionRunAgain() {
    int reports = 0;
    FailedActions actions([&] { ++reports; });
    actions.run([] { throw drill::OverflowError{}; });
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);

    bool ranToTheEnd = false;
    actions.run([&] {
        actions.runNested([&] { actions.run([] {}); });
        ranToTheEnd = true;
    });
    QCoreApplication::processEvents();
    QVERIFY(ranToTheEnd);
    QCOMPARE(reports, 1);

    actions.run([] { throw drill::OverflowError{}; });
    QCoreApplication::processEvents();
    QCOMPARE(reports, 2);
}

// In every build the tests run, not only in a debug build.
void FailedActionsTest::handlerThatCarriesOnAfterANestedFailureStopsTheProgram() {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(carryOnAfterFailure)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(child.readAllStandardError().contains("carried on after one nested in it failed"),
             "the program says why it stopped");
}

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], carryOnAfterFailure) == 0)
        return carryOnAfterANestedFailure();
    QCoreApplication app(argc, argv);
    FailedActionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "failed_actions_test.moc"
