// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// When the user is told of a failed action: after the action, once for the actions that fail
// before the message shows, and not while a mouse button is held, even when the button is let
// go over another window.

#include "window/overflow_report.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

class OverflowReportTest : public QObject {
    Q_OBJECT

private slots:
    void reportComesAfterTheActionAndOnce();
    void laterFailureIsReportedAgain();
    void reportWaitsForTheMouseButton_data();
    void reportWaitsForTheMouseButton();
};

// The report is a modal message: not inside the action that failed, and one for the actions
// that fail before it is shown.
void OverflowReportTest::reportComesAfterTheActionAndOnce() {
    int reports = 0;
    OverflowReport report([&] { ++reports; });
    report.actionFailed();
    QCOMPARE(reports, 0);
    report.actionFailed();
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
}

void OverflowReportTest::laterFailureIsReportedAgain() {
    int reports = 0;
    OverflowReport report([&] { ++reports; });
    report.actionFailed();
    QCoreApplication::processEvents();
    report.actionFailed();
    QCoreApplication::processEvents();
    QCOMPARE(reports, 2);
}

void OverflowReportTest::reportWaitsForTheMouseButton_data() {
    QTest::addColumn<bool>("releasedOverAnotherWindow");
    QTest::newRow("released over the window") << false;
    // Let go over another window of the program (or taken by a drag): the window pressed in
    // never sees the release.
    QTest::newRow("released over another window") << true;
}

void OverflowReportTest::reportWaitsForTheMouseButton() {
    QFETCH(bool, releasedOverAnotherWindow);
    QWidget pressedIn;
    QWidget other;
    for (QWidget* window : {&pressedIn, &other}) {
        window->resize(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    int reports = 0;
    OverflowReport report([&] { ++reports; });

    QTest::mousePress(&pressedIn, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::LeftButton);
    report.actionFailed();
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);

    QWidget* releasedIn = releasedOverAnotherWindow ? &other : &pressedIn;
    QTest::mouseRelease(releasedIn, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
    QTest::mouseMove(&pressedIn, QPoint(20, 20));
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
}

QTEST_MAIN(OverflowReportTest)
#include "overflow_report_test.moc"
