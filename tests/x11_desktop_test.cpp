// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The real window on a real X server with a window manager (run by tests/on-x-desktop), driven
// with xdotool as a user's keyboard and mouse would: keys held long enough for the server to
// repeat them, and the overflow message closed by keys and by the mouse. Offscreen tests cannot
// see either: the server's auto-repeat, and which window a key's release reaches once a modal
// box has come and gone.

#include "test_main.h"
#include "window/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <memory>
#include <utility>

namespace {

// Runs xdotool and waits for it; the events it sends are then queued at the server.
void xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qFatal("xdotool %s failed: %s", qPrintable(arguments.join(' ')),
               process.readAllStandardError().constData());
}

// Waits until every event the server has sent so far, and whatever it makes the window queue,
// has been handled: a round trip to the server instead of a guess at how long that takes.
void handleEverythingSent() {
    QGuiApplication::sync();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void moveMouseTo(const QWidget* target) {
    const QPoint at = target->mapToGlobal(target->rect().center());
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

// Counts the presses and releases of one key that reach a control, whether or not marked as
// repeats.
class KeyCounter : public QObject {
public:
    KeyCounter(QWidget* control, int key) : control_(control), key_(key) {
        control_->installEventFilter(this);
    }
    ~KeyCounter() override { control_->removeEventFilter(this); }

    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::KeyRelease)
            return false;
        if (static_cast<QKeyEvent*>(event)->key() == key_)
            ++(press ? presses : releases);
        return false;
    }

private:
    QWidget* control_;
    int key_;
};

// Long enough for the server to repeat a held key: on-x-desktop has it start after 660 ms.
constexpr int heldPastRepeatDelay = 1500;

// The user at the overflow message: counts the messages shown, keeps what the answer box held
// when each showed, and closes each the given way once it is active, holding the key or button
// down for the given milliseconds. It acts from inside the message's own event loop, since the
// test's code waits outside it.
class MessageUser : public QObject {
public:
    // Closed by a key ("Return", "alt+F4" as xdotool names them) or by "mouse" on its button.
    // Held as long as a person would by default: the release comes once the message has reacted.
    MessageUser(const QLineEdit* answerBox, QString closeWith, int heldFor = 150)
        : answerBox_(answerBox), closeWith_(std::move(closeWith)), heldFor_(heldFor) {
        qApp->installEventFilter(this);
    }
    ~MessageUser() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QString answerWhenShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* message = qobject_cast<QMessageBox*>(watched);
        if (message && event->type() == QEvent::Show) {
            ++shown;
            answerWhenShown = answerBox_->text();
            QTimer::singleShot(50, message, [this, message] { closeOnceActive(message); });
        }
        return false;
    }

private:
    void closeOnceActive(QMessageBox* message) {
        if (!message->isActiveWindow()) {
            QTimer::singleShot(50, message, [this, message] { closeOnceActive(message); });
            return;
        }
        // A message that keeps coming back is closed outright, so that the test can end.
        if (shown > 3) {
            message->close();
            return;
        }
        const bool mouse = closeWith_ == QLatin1String("mouse");
        if (mouse)
            moveMouseTo(message->button(QMessageBox::Ok));
        xdotool({mouse ? "mousedown" : "keydown", mouse ? "1" : closeWith_});
        QTest::qWait(heldFor_);
        xdotool({mouse ? "mouseup" : "keyup", mouse ? "1" : closeWith_});
    }

    const QLineEdit* answerBox_;
    QString closeWith_;
    int heldFor_;
};

// The user at a text box's context menu: once it is open, goes down to its first item and holds
// Enter on it past the repeat delay. Acts from inside the event loop that shows the menu.
class MenuUser : public QObject {
public:
    MenuUser() { qApp->installEventFilter(this); }
    ~MenuUser() override { qApp->removeEventFilter(this); }

    bool chosen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::Show)
            QTimer::singleShot(50, menu, [this, menu] { chooseFirstItemOnceOpen(menu); });
        return false;
    }

private:
    void chooseFirstItemOnceOpen(QMenu* menu) {
        // Keys reach the menu once it is the open popup.
        if (QApplication::activePopupWidget() != menu) {
            QTimer::singleShot(50, menu, [this, menu] { chooseFirstItemOnceOpen(menu); });
            return;
        }
        xdotool({"key", "Down"});
        xdotool({"keydown", "Return"});
        QTest::qWait(heldPastRepeatDelay);
        xdotool({"keyup", "Return"});
        chosen = true;
    }
};

} // namespace

class X11DesktopTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldEnterDrawsOneProblem_data();
    void heldEnterDrawsOneProblem();
    void heldDigitStillRepeats();
    void enterHeldAtTheOverflowMessageClosesItForGood();
    void enterHeldOnAContextMenuItemIsNoAnswer();
    void overflowMessageClosesForGood_data();
    void overflowMessageClosesForGood();
    void slowClickMeetingAnOverflowStillClearsTheAnswer();

private:
    // Through the X server, as the user's mouse.
    void clickOnScreen(QWidget* target);

    std::shared_ptr<int> draws;
};

void X11DesktopTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("needs an X server: run it with tests/on-x-desktop");
}

void X11DesktopTest::init() {
    draws = std::make_shared<int>(0);
    // The engine reseeds from its clock once for every problem it draws.
    auto countingClock = [draws = draws]() -> std::uint64_t {
        ++*draws;
        return std::chrono::steady_clock::now().time_since_epoch().count();
    };
    window = std::make_unique<MainWindow>(drill::DrillEngine(nullptr, countingClock));
    *draws = 0; // the engine's first seeding
    window->show();
    window->activateWindow();
    // A busy machine can take seconds to map the window and hand it the focus.
    QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
    QTRY_COMPARE(QApplication::focusWidget(), box("Text1"));
}

void X11DesktopTest::cleanup() {
    // A box left open by a failed check would block the next test.
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    window.reset();
}

void X11DesktopTest::clickOnScreen(QWidget* target) {
    moveMouseTo(target);
    xdotool({"click", "1"});
}

void X11DesktopTest::heldEnterDrawsOneProblem_data() {
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<QString>("resultBox");
    QTest::addColumn<QString>("enterKey");
    QTest::addColumn<int>("qtKey");
    QTest::newRow("Enter in Text3") << "Text3"
                                    << "Text5"
                                    << "Return" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in Text4") << "Text4"
                                           << "Text8"
                                           << "KP_Enter" << int(Qt::Key_Enter);
}

// The server repeats a held key about 25 times a second after 660 ms.
void X11DesktopTest::heldEnterDrawsOneProblem() {
    QFETCH(QString, answerBox);
    QFETCH(QString, resultBox);
    QFETCH(QString, enterKey);
    QFETCH(int, qtKey);
    QLineEdit* answer = box(qPrintable(answerBox));
    clickOnScreen(answer);
    QTRY_COMPARE(QApplication::focusWidget(), answer);
    QCOMPARE(*draws, 1);
    xdotool({"type", "12"});
    QTRY_COMPARE(answer->text(), QString("12"));

    KeyCounter counter(answer, qtKey);
    // Held for 2.5 s, long enough for the server to repeat it many times.
    xdotool({"keydown", enterKey});
    QTest::qWait(2500);
    xdotool({"keyup", enterKey});
    handleEverythingSent();

    // The server reports the held key as released once, not once per repeat.
    QCOMPARE(counter.releases, 1);
    QCOMPARE(*draws, 2);
    QVERIFY(box(qPrintable(resultBox))->isVisible());
    QCOMPARE(answer->selectedText(), QString("12"));
}

void X11DesktopTest::heldDigitStillRepeats() {
    clickOnScreen(box("Text3"));
    QTRY_COMPARE(QApplication::focusWidget(), box("Text3"));
    xdotool({"keydown", "7"});
    QTest::qWait(1500);
    xdotool({"keyup", "7"});
    handleEverythingSent();
    // Text3 takes five characters.
    QCOMPARE(box("Text3")->text(), QString("77777"));
    QCOMPARE(*draws, 1);
}

// The message opens as the focus enters the answer box, and closes at Enter's press. The held
// key's repeats then reach the answer box, but its release is not the answer box's: no problem
// is drawn, so the message does not open again.
void X11DesktopTest::enterHeldAtTheOverflowMessageClosesItForGood() {
    KeyCounter enter(box("Text3"), Qt::Key_Return);
    MessageUser user(box("Text3"), "Return", heldPastRepeatDelay);
    box("Text1")->setText("4e4");
    clickOnScreen(box("Text3"));
    QTRY_VERIFY_WITH_TIMEOUT(user.shown > 0 && !QApplication::activeModalWidget(), 20000);
    handleEverythingSent();
    QVERIFY2(enter.presses > 0, "the held Enter never repeated in the answer box");
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY2(user.shown == 1, qPrintable(QString("%1 messages").arg(user.shown)));
    // Only the drawing at the focus's entry, which overflowed.
    QCOMPARE(*draws, 1);
}

// Enter held on the answer box's context menu chooses Undo there. Its repeats reach the answer
// box once the menu is gone, but its release is no answer: no verdict, no new problem.
void X11DesktopTest::enterHeldOnAContextMenuItemIsNoAnswer() {
    clickOnScreen(box("Text3"));
    QTRY_COMPARE(QApplication::focusWidget(), box("Text3"));
    xdotool({"type", "12"});
    QTRY_COMPARE(box("Text3")->text(), QString("12"));
    QCOMPARE(*draws, 1);

    KeyCounter enter(box("Text3"), Qt::Key_Return);
    MenuUser user;
    moveMouseTo(box("Text3"));
    xdotool({"click", "3"});
    QTRY_VERIFY_WITH_TIMEOUT(user.chosen && !QApplication::activePopupWidget(), 20000);
    handleEverythingSent();

    QVERIFY2(enter.presses > 0, "the held Enter never repeated in the answer box");
    // The menu's first item, Undo, took the typed answer away.
    QCOMPARE(box("Text3")->text(), QString());
    QVERIFY(!box("Text5")->isVisible());
    QCOMPARE(*draws, 1);
}

void X11DesktopTest::overflowMessageClosesForGood_data() {
    QTest::addColumn<QString>("closeWith");
    QTest::newRow("Enter") << "Return";
    QTest::newRow("keypad Enter") << "KP_Enter";
    QTest::newRow("Space") << "space";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Alt+F4") << "alt+F4";
    QTest::newRow("mouse") << "mouse";
}

// Each way of closing the message leaves it closed: the key's release, which reaches the answer
// box once the box is gone, is not a key of the answer box.
void X11DesktopTest::overflowMessageClosesForGood() {
    QFETCH(QString, closeWith);
    {
        // The message comes from entering the answer box.
        MessageUser user(box("Text3"), closeWith);
        box("Text1")->setText("4e4");
        clickOnScreen(box("Text3"));
        QTRY_VERIFY_WITH_TIMEOUT(user.shown > 0 && !QApplication::activeModalWidget(), 20000);
        handleEverythingSent();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(user.shown == 1, qPrintable(QString("%1 messages").arg(user.shown)));
    }
    {
        // "USER" in the answer box makes any key released there draw, and so overflow again.
        box("Text1")->setText("15");
        box("Text3")->setText("9");
        clickOnScreen(box("Text3"));
        QTRY_COMPARE(box("Text3")->text(), QString());
        MessageUser user(box("Text3"), closeWith);
        box("Text1")->setText("4e4");
        box("Text3")->setText("USER");
        xdotool({"key", "Right"});
        QTRY_VERIFY_WITH_TIMEOUT(user.shown > 0 && !QApplication::activeModalWidget(), 20000);
        handleEverythingSent();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(user.shown == 1, qPrintable(QString("%1 messages after USER").arg(user.shown)));
    }
    QVERIFY(window->isVisible());
}

void X11DesktopTest::slowClickMeetingAnOverflowStillClearsTheAnswer() {
    MessageUser user(box("Text3"), "Return");
    box("Text3")->setText("77");
    box("Text1")->setText("4e4");

    moveMouseTo(box("Text3"));
    // Held as long as a slow click.
    xdotool({"mousedown", "1"});
    QTest::qWait(150);
    xdotool({"mouseup", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(user.shown > 0 && !QApplication::activeModalWidget(), 20000);
    handleEverythingSent();
    // The click was handled before the message showed.
    QCOMPARE(user.answerWhenShown, QString());
    QCOMPARE(box("Text3")->text(), QString());
    QCOMPARE(user.shown, 1);
}

QELVORAN_TEST_MAIN(X11DesktopTest)
#include "x11_desktop_test.moc"
