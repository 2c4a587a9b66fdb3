// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Which key releases a text box reports: those of keys that went down while it had the focus,
// matched by the physical key where the platform names it, and neither a held key's repeats
// nor a key whose press went elsewhere.

#include "window/text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A key event as the platform delivers it, with the scan code of the key (0 where it names none).
void send(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
          quint32 scanCode, const QString& text) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(target, &event);
}

// Where the focus is: the box, another control of the box's window, or a window of its own
// (a message box, a menu).
enum class Place { Box, Beside, Elsewhere };

// One thing the user or the platform does, in order. Key events go to the window with the focus,
// as the window system hands them over, with the time it gives them in milliseconds.
struct Step {
    enum Kind { FocusTo, Press, Release, MarkedRepeat } kind;
    Place place = Place::Box; // for FocusTo
    quint64 time = 0;
    int key = Qt::Key_Return;
};

Step focusTo(Place place) { return {Step::FocusTo, place}; }
Step press(quint64 time, int key = Qt::Key_Return) { return {Step::Press, {}, time, key}; }
Step release(quint64 time, int key = Qt::Key_Return) { return {Step::Release, {}, time, key}; }
// A held key's repeat as X11 sends it with detectable auto-repeat: a press like the first.
Step repeat(quint64 time) { return {Step::Press, {}, time}; }
// A held key's repeat as Wayland and X11 without detectable auto-repeat send it: a release and a
// press, both marked as repeats.
Step markedRepeat(quint64 time) { return {Step::MarkedRepeat, {}, time}; }

// As an X11 PC keyboard numbers them.
quint32 scanCode(int key) { return key == Qt::Key_Return ? 36 : 10; }

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void releaseMatchesItsPress_data();
    void releaseMatchesItsPress();
    void onlyAKeyThatWentDownInTheBoxCounts_data();
    void onlyAKeyThatWentDownInTheBoxCounts();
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
    if (reported) {
        const bool enter = releasedKey == Qt::Key_Return || releasedKey == Qt::Key_Enter;
        QCOMPARE(qvariant_cast<rules::Key>(released.at(0).at(0)),
                 enter ? rules::Key::Enter : rules::Key::Other);
    }
}

void TextBoxTest::onlyAKeyThatWentDownInTheBoxCounts_data() {
    QTest::addColumn<QList<Step>>("steps");
    // The times of the releases the box reports.
    QTest::addColumn<QList<quint64>>("reportedAt");

    // Held past the repeat delay: one release, at the end.
    QTest::newRow("held in the box")
        << QList{press(100), repeat(760), repeat(800), release(830)} << QList<quint64>{830};
    QTest::newRow("held in the box, repeats marked")
        << QList{press(100), markedRepeat(760), markedRepeat(800), release(830)}
        << QList<quint64>{830};
    // The press closed a message box or chose a menu item, and the focus came back to the box
    // while the key was still held: its repeats and release are not the box's.
    QTest::newRow("held after its press went to another window") << QList{focusTo(Place::Elsewhere),
                                                                          press(100),
                                                                          focusTo(Place::Box),
                                                                          repeat(760),
                                                                          repeat(800),
                                                                          release(830)}
                                                                 << QList<quint64>{};
    QTest::newRow("held after its press went to another window, repeats marked")
        << QList{focusTo(Place::Elsewhere), press(100),        focusTo(Place::Box),
                 markedRepeat(760),         markedRepeat(800), release(830)}
        << QList<quint64>{};
    // Let go and pressed again: a press of the box's own.
    QTest::newRow("pressed again in the box")
        << QList{focusTo(Place::Elsewhere), press(100), release(150),
                 focusTo(Place::Box),       press(300), release(350)}
        << QList<quint64>{350};
    // Pressed in the box, let go elsewhere: the box's next release of it is not the one.
    QTest::newRow("focus left for another window while held")
        << QList{press(100), focusTo(Place::Elsewhere), release(150),
                 press(300), focusTo(Place::Box),       release(350)}
        << QList<quint64>{};
    QTest::newRow("focus left for another control while held")
        << QList{press(100), focusTo(Place::Beside), focusTo(Place::Box), release(350)}
        << QList<quint64>{};
    // A key whose release went to another application does not stay held: pressing another key
    // ends any key's repeating.
    QTest::newRow("another key pressed after a release never seen")
        << QList{focusTo(Place::Elsewhere), press(100), focusTo(Place::Box), press(200, Qt::Key_1),
                 release(250, Qt::Key_1),   press(300), release(350)}
        << QList<quint64>{250, 350};
}

void TextBoxTest::onlyAKeyThatWentDownInTheBoxCounts() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<quint64>, reportedAt);

    QWidget boxWindow;
    auto* box = new TextBox(&boxWindow);
    auto* beside = new QLineEdit(&boxWindow);
    auto* layout = new QVBoxLayout(&boxWindow);
    layout->addWidget(box);
    layout->addWidget(beside);
    QLineEdit elsewhere;
    elsewhere.move(300, 0);
    elsewhere.show();
    boxWindow.show();
    box->setFocus();
    boxWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&boxWindow));
    QCOMPARE(QApplication::focusWidget(), box);

    QList<quint64> reported;
    quint64 now = 0;
    connect(box, &TextBox::keyReleased, box, [&reported, &now] { reported << now; });
    const auto sendKey = [&now](const Step& step, QEvent::Type type, bool markedAsRepeat) {
        const QString text =
            step.key == Qt::Key_Return ? QStringLiteral("\r") : QKeySequence(step.key).toString();
        QKeyEvent event(type, step.key, Qt::NoModifier, scanCode(step.key), 0, 0, text,
                        markedAsRepeat);
        event.setTimestamp(step.time);
        now = step.time;
        QApplication::sendEvent(QGuiApplication::focusWindow(), &event);
    };
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::FocusTo: {
            QWidget* target = step.place == Place::Box      ? static_cast<QWidget*>(box)
                              : step.place == Place::Beside ? beside
                                                            : &elsewhere;
            target->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(target));
            target->setFocus(Qt::OtherFocusReason);
            QCOMPARE(QApplication::focusWidget(), target);
            break;
        }
        case Step::Press:
            sendKey(step, QEvent::KeyPress, false);
            break;
        case Step::Release:
            sendKey(step, QEvent::KeyRelease, false);
            break;
        case Step::MarkedRepeat:
            sendKey(step, QEvent::KeyRelease, true);
            sendKey(step, QEvent::KeyPress, true);
            break;
        }
    }
    QCOMPARE(reported, reportedAt);
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
