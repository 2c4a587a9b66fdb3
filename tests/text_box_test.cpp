// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Which key releases a text box reports: those of keys pressed while it had the focus, matched
// by the physical key where the platform names it.

#include "window/text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A key event as the platform delivers it, with the scan code of the key (0 where it names none).
void send(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
          quint32 scanCode, const QString& text) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void releaseMatchesItsPress_data();
    void releaseMatchesItsPress();
};

void TextBoxTest::releaseMatchesItsPress_data() {
    QTest::addColumn<int>("pressedKey");
    QTest::addColumn<int>("releasedKey");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<bool>("reported");

    // Shift let go before the key: the press of "!" comes back as the release of "1". Only the
    // scan code, the same for both, tells that they are one key.
    QTest::newRow("shifted key, scan code") << int(Qt::Key_Exclam) << int(Qt::Key_1) << 10u << true;
    QTest::newRow("plain key, scan code") << int(Qt::Key_1) << int(Qt::Key_1) << 10u << true;
    // Where the platform gives no scan code, the key itself: the shifted case is lost, but every
    // plain key still matches.
    QTest::newRow("plain key, no scan code") << int(Qt::Key_1) << int(Qt::Key_1) << 0u << true;
    QTest::newRow("shifted key, no scan code")
        << int(Qt::Key_Exclam) << int(Qt::Key_1) << 0u << false;
}

void TextBoxTest::releaseMatchesItsPress() {
    QFETCH(int, pressedKey);
    QFETCH(int, releasedKey);
    QFETCH(quint32, scanCode);
    QFETCH(bool, reported);

    TextBox box;
    QSignalSpy released(&box, &TextBox::keyReleased);
    const Qt::KeyboardModifiers held =
        pressedKey == releasedKey ? Qt::NoModifier : Qt::ShiftModifier;
    send(&box, QEvent::KeyPress, pressedKey, held, scanCode, QKeySequence(pressedKey).toString());
    send(&box, QEvent::KeyRelease, releasedKey, Qt::NoModifier, scanCode,
         QKeySequence(releasedKey).toString());

    QCOMPARE(released.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(released.at(0).at(0).toInt(), releasedKey);
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
