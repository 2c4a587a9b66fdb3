// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// What the window's accessibility interfaces offer a screen reader, asked for as Qt's bridge to
// AT-SPI asks: the window's list of controls, and which controls take typing.

#include "test_main.h"
#include "window/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <memory>

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageBoxIsNoControlOfTheWindow();
    void onlyTheBoxesTheUserTypesInAreEditable_data();
    void onlyTheBoxesTheUserTypesInAreEditable();

private:
    std::unique_ptr<MainWindow> window;
};

void AccessibilityTest::init() {
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void AccessibilityTest::cleanup() { window.reset(); }

// The overflow message is a window of its own, parented to the main window: a screen reader
// reaches it as a window, not as one more control among the window's.
void AccessibilityTest::messageBoxIsNoControlOfTheWindow() {
    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(windowInterface);
    const int controls = windowInterface->childCount();
    QVERIFY(controls > 0);

    QMessageBox message(QMessageBox::Warning, QStringLiteral("溢出"), QStringLiteral("溢出"),
                        QMessageBox::Ok, window.get());
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&message));

    QCOMPARE(windowInterface->childCount(), controls);
    for (int i = 0; i < windowInterface->childCount(); ++i) {
        QAccessibleInterface* control = windowInterface->child(i);
        QVERIFY(control);
        QVERIFY2(control->object() != &message, qPrintable(QString("control %1").arg(i)));
    }
    QCOMPARE(windowInterface->indexOfChild(QAccessible::queryAccessibleInterface(&message)), -1);
}

void AccessibilityTest::onlyTheBoxesTheUserTypesInAreEditable_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("editable");
    QTest::newRow("first black reading") << "Label1" << false;
    QTest::newRow("second black reading") << "Label2" << false;
    QTest::newRow("red reading") << "Label6" << false;
    QTest::newRow("height difference verdict") << "Text5" << false;
    QTest::newRow("black/red verdict") << "Text8" << false;
    QTest::newRow("height difference answer") << "Text3" << true;
    QTest::newRow("black/red answer") << "Text4" << true;
    QTest::newRow("lower limit of the black reading") << "Text1" << true;
}

void AccessibilityTest::onlyTheBoxesTheUserTypesInAreEditable() {
    QFETCH(QString, control);
    QFETCH(bool, editable);
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(interface);
    QCOMPARE(interface->state().readOnly, !editable);
}

QELVORAN_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
