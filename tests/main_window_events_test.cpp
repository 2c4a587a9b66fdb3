#include "window/main_window.h"
#include "window/text_box.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <deque>
#include <memory>

namespace {

// With the design settings 15..3000 and tolerance 6, fractions (0.5, 0.25, 0.75) draw
// first 1508, second 0761, red 6198 under K = 4687: answers 747 and -3.
struct Station {
    float r1, r2, r3;
};
const Station middle{0.5f, 0.25f, 0.75f};
const Station low{0.0f, 0.0f, 0.0f};

} // namespace

class MainWindowEventsTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roadOfOneAnswer_data();
    void roadOfOneAnswer();
    void typingUserActsAsEnter();
    void tabbingInKeepsTheOldAnswerClickingClearsIt();
    void clickingIntoTheFocusedBoxRechecksTheEmptyAnswer();
    void enterBeforeAnyCheckShowsTheDesignText();
    void optionButtonsSetKAndDrawInText4_data();
    void optionButtonsSetKAndDrawInText4();
    void optionClickKeepsTheAnswerSelected();
    void choosingAnOptionWithTheKeyboardCountsAsAClick();
    void enterInASettingBoxDoesNothing();
    void settingsTakeEffectAtTheNextProblem();
    void overflowIsReportedAndTheDrillGoesOn_data();
    void overflowIsReportedAndTheDrillGoesOn();
    void badSettingIsNotReportedAtEveryKeystroke();
    void focusReturningToTheWindowDrawsNothing();
    void onlyFocusMovesBetweenControlsCountAsGained_data();
    void onlyFocusMovesBetweenControlsCountAsGained();

private:
    QStringList problemOnDisplay() const;

    void queue(const Station& station);

    std::shared_ptr<std::deque<float>> fractions;
    QStringList overflowMessages;
};

void MainWindowEventsTest::init() {
    fractions = std::make_shared<std::deque<float>>();
    auto source = [queued = fractions] {
        if (queued->empty())
            return 0.5f;
        const float r = queued->front();
        queued->pop_front();
        return r;
    };
    window = std::make_unique<MainWindow>(drill::DrillEngine(source, nullptr));
    overflowMessages.clear();
    window->setOverflowReporter([this](const QString& message) { overflowMessages << message; });
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
}

void MainWindowEventsTest::cleanup() { window.reset(); }

QStringList MainWindowEventsTest::problemOnDisplay() const {
    return {caption("Label1"), caption("Label2"), caption("Label3"), caption("Label6"),
            caption("Label7")};
}

void MainWindowEventsTest::queue(const Station& station) {
    fractions->insert(fractions->end(), {station.r1, station.r2, station.r3});
}

void MainWindowEventsTest::roadOfOneAnswer_data() {
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<QString>("resultBox");
    QTest::addColumn<int>("enterKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("rightAnswer");
    QTest::addColumn<QString>("rightLine");
    QTest::addColumn<QString>("wrongLine");

    const QString heightRight = "1508 - 0761=747   正确";
    const QString heightWrong = "1508 - 0761=74   错误，应等于0747";
    const QString checkRight = "1508+4687 - 6198=-3   正确";
    const QString checkWrong = "1508+4687 - 6198=-   错误，应等于-3";
    const int none = Qt::NoModifier;
    QTest::newRow("height difference, Enter")
        << "Text3"
        << "Text5" << int(Qt::Key_Return) << none << "747" << heightRight << heightWrong;
    QTest::newRow("height difference, keypad Enter")
        << "Text3"
        << "Text5" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "747" << heightRight
        << heightWrong;
    QTest::newRow("height difference, Shift+Enter")
        << "Text3"
        << "Text5" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "747" << heightRight
        << heightWrong;
    QTest::newRow("black/red, Enter")
        << "Text4"
        << "Text8" << int(Qt::Key_Return) << none << "-3" << checkRight << checkWrong;
    QTest::newRow("black/red, keypad Enter")
        << "Text4"
        << "Text8" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "-3" << checkRight
        << checkWrong;
}

void MainWindowEventsTest::roadOfOneAnswer() {
    QFETCH(QString, answerBox);
    QFETCH(QString, resultBox);
    QFETCH(int, enterKey);
    QFETCH(int, modifiers);
    QFETCH(QString, rightAnswer);
    QFETCH(QString, rightLine);
    QFETCH(QString, wrongLine);
    const bool heightDifference = answerBox == "Text3";
    QLineEdit* answer = box(qPrintable(answerBox));
    QLineEdit* result = box(qPrintable(resultBox));

    // Entering the box draws a problem and shows the exercise's reading.
    queue(middle);
    click(answer);
    QCOMPARE(QApplication::focusWidget(), answer);
    QCOMPARE(problemOnDisplay(), QStringList({"1508", "0761", "0747", "6198", "-3"}));
    QCOMPARE(control<QLabel>("Label2")->isVisible(), heightDifference);
    QCOMPARE(control<QLabel>("Label6")->isVisible(), !heightDifference);

    // Each change re-checks into the hidden result box.
    type(rightAnswer.chopped(1));
    QVERIFY(!result->isVisible());
    QCOMPARE(result->text(), wrongLine);
    QCOMPARE(result->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(result->palette().color(QPalette::Text), QColor(0, 0, 0));
    type(rightAnswer.right(1));
    QVERIFY(!result->isVisible());
    QCOMPARE(result->text(), rightLine);
    QCOMPARE(result->palette().color(QPalette::Base), window->palette().color(QPalette::Button));
    QCOMPARE(result->palette().color(QPalette::Text), QColor(0, 0, 255));

    // Enter shows the verdict on the answer given, draws the next problem, and selects the
    // answer so that the next character replaces it.
    queue(low);
    key(Qt::Key(enterKey), Qt::KeyboardModifiers(modifiers));
    QVERIFY(result->isVisible());
    QCOMPARE(result->text(), rightLine);
    QCOMPARE(answer->text(), rightAnswer);
    QCOMPARE(answer->selectedText(), rightAnswer);
    QCOMPARE(problemOnDisplay(), QStringList({"0015", "0015", "0000", "4696", "6"}));

    type("1");
    QCOMPARE(answer->text(), QString("1"));
    QVERIFY(!result->isVisible());
    QCOMPARE(result->text().left(heightDifference ? 12 : 17),
             heightDifference ? "0015 - 0015=" : "0015+4687 - 4696=");
}

void MainWindowEventsTest::typingUserActsAsEnter() {
    click(box("Text3"));
    const QStringList before = problemOnDisplay();

    type("user");
    QCOMPARE(problemOnDisplay(), before);
    QVERIFY(!box("Text5")->isVisible());

    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    queue(low);
    type("USER");
    QVERIFY(box("Text5")->isVisible());
    QCOMPARE(box("Text3")->selectedText(), QString("USER"));
    QCOMPARE(problemOnDisplay(), QStringList({"0015", "0015", "0000", "4696", "6"}));
    // Checked against the problem on display while it was typed, where "USER" reads as 0.
    QCOMPARE(box("Text5")->text(), QString("1508 - 1508=USER   正确"));

    // While "USER" stays, any key released draws again.
    queue(middle);
    key(Qt::Key_Shift);
    QCOMPARE(caption("Label1"), QString("1508"));
    QVERIFY(box("Text5")->isVisible());
}

void MainWindowEventsTest::tabbingInKeepsTheOldAnswerClickingClearsIt() {
    click(box("Text3"));
    type("12");
    click(box("Text2"));

    queue(middle);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    QCOMPARE(box("Text3")->text(), QString("12"));
    QCOMPARE(caption("Label1"), QString("1508"));

    click(box("Text2"));
    queue(low);
    click(box("Text3"));
    QCOMPARE(box("Text3")->text(), QString());
    QCOMPARE(caption("Label1"), QString("0015"));
    QCOMPARE(box("Text5")->text(), QString("0015 - 0015=   正确"));
}

void MainWindowEventsTest::clickingIntoTheFocusedBoxRechecksTheEmptyAnswer() {
    queue(middle);
    click(box("Text3"));
    type("747");
    key(Qt::Key_Return);
    QVERIFY(box("Text5")->isVisible());
    const QStringList shown = problemOnDisplay();

    click(box("Text3"));
    QCOMPARE(box("Text3")->text(), QString());
    QVERIFY(!box("Text5")->isVisible());
    QCOMPARE(problemOnDisplay(), shown);
    QCOMPARE(box("Text5")->text(), QString("1508 - 1508=   正确"));
}

void MainWindowEventsTest::enterBeforeAnyCheckShowsTheDesignText() {
    // Tabbing in leaves Text3 unchanged, so no check of it has run yet.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    key(Qt::Key_Return);
    QVERIFY(box("Text5")->isVisible());
    QCOMPARE(box("Text5")->text(), QString("Text5"));
    QCOMPARE(box("Text5")->palette().color(QPalette::Base), QColor(255, 0, 0));

    // Entering the other box clears this one, which hides the result box even though the
    // answer was already empty.
    click(box("Text4"));
    QVERIFY(!box("Text5")->isVisible());
}

void MainWindowEventsTest::optionButtonsSetKAndDrawInText4_data() {
    QTest::addColumn<QString>("startIn");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("line");
    QTest::newRow("Option2 from Text1") << "Text1"
                                        << "Option2"
                                        << "1508+4787 - 6298=-3   正确";
    QTest::newRow("Option2 from Text4") << "Text4"
                                        << "Option2"
                                        << "1508+4787 - 6298=-3   正确";
    QTest::newRow("Option1, already selected, from Text3") << "Text3"
                                                           << "Option1"
                                                           << "1508+4687 - 6198=-3   正确";
}

void MainWindowEventsTest::optionButtonsSetKAndDrawInText4() {
    QFETCH(QString, startIn);
    QFETCH(QString, option);
    QFETCH(QString, line);
    click(box(qPrintable(startIn)));

    queue(middle);
    clickOption(qPrintable(option));
    QCOMPARE(QApplication::focusWidget(), box("Text4"));
    QVERIFY(control<QLabel>("Label6")->isVisible());
    QVERIFY(!control<QLabel>("Label2")->isVisible());
    QCOMPARE(caption("Label1"), QString("1508"));
    QCOMPARE(caption("Label7"), QString("-3"));
    type("-3");
    QCOMPARE(box("Text8")->text(), line);
}

void MainWindowEventsTest::optionClickKeepsTheAnswerSelected() {
    click(box("Text4"));
    type("12");
    key(Qt::Key_Return);
    QCOMPARE(box("Text4")->selectedText(), QString("12"));

    clickOption("Option2");
    QCOMPARE(QApplication::focusWidget(), box("Text4"));
    type("3");
    QCOMPARE(box("Text4")->text(), QString("3"));
}

void MainWindowEventsTest::choosingAnOptionWithTheKeyboardCountsAsAClick() {
    clickOption("Option2");
    QCOMPARE(QApplication::focusWidget(), box("Text4"));
    // Tab from Text4 passes the hidden result boxes and reaches the selected option.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QRadioButton>("Option2"));

    queue(middle);
    key(Qt::Key_Up);
    QVERIFY(control<QRadioButton>("Option1")->isChecked());
    QCOMPARE(QApplication::focusWidget(), box("Text4"));
    QCOMPARE(caption("Label6"), QString("6198"));
}

void MainWindowEventsTest::enterInASettingBoxDoesNothing() {
    QLineEdit* setting = box("Text1");
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(setting->text(), QString("15"));
    QCOMPARE(caption("Label1"), QString());
    QCOMPARE(QApplication::focusWidget(), setting);
}

void MainWindowEventsTest::settingsTakeEffectAtTheNextProblem() {
    click(box("Text4"));
    const QStringList shown = problemOnDisplay();

    click(box("Text1"));
    QCOMPARE(box("Text1")->selectedText(), QString("15"));
    type("100");
    click(box("Text2"));
    type("100");
    click(box("Text10"));
    type("0");
    QCOMPARE(problemOnDisplay(), shown);

    click(box("Text4"));
    QCOMPARE(problemOnDisplay(), QStringList({"0100", "0100", "0000", "4787", "0"}));
}

void MainWindowEventsTest::overflowIsReportedAndTheDrillGoesOn_data() {
    QTest::addColumn<QString>("readingMin");
    QTest::addColumn<QString>("readingMax");
    QTest::addColumn<QString>("path");
    QTest::newRow("out-of-range setting, focus gained") << "4e4"
                                                        << "3000"
                                                        << "focus";
    QTest::newRow("span too wide, focus gained") << "-3e4"
                                                 << "3e4"
                                                 << "focus";
    QTest::newRow("out-of-range setting, option click") << "15"
                                                        << "9e99"
                                                        << "option";
    // Under K = 4687 the red reading passes 32767 only for a first reading near the top.
    QTest::newRow("red reading past 32767, Enter") << "28e3"
                                                   << "3e4"
                                                   << "enter";
}

void MainWindowEventsTest::overflowIsReportedAndTheDrillGoesOn() {
    QFETCH(QString, readingMin);
    QFETCH(QString, readingMax);
    QFETCH(QString, path);

    queue(middle);
    click(box("Text3"));
    click(box("Text1"));
    type(readingMin);
    click(box("Text2"));
    type(readingMax);

    QStringList shown = problemOnDisplay();
    if (path == "focus") {
        click(box("Text3"));
    } else if (path == "option") {
        clickOption("Option2");
    } else {
        queue(low);
        click(box("Text3"));
        QVERIFY(overflowMessages.isEmpty());
        QCOMPARE(caption("Label1"), QString("28000"));
        QCOMPARE(caption("Label6"), QString("32681"));
        shown = problemOnDisplay();
        queue({std::nextafter(1.0f, 0.0f), 0.0f, 0.5f});
        key(Qt::Key_Return);
        QVERIFY(!box("Text5")->isVisible());
    }
    QCOMPARE(problemOnDisplay(), shown);
    QCOMPARE(overflowMessages.size(), 1);
    QVERIFY(overflowMessages.first().startsWith("溢出"));
    QVERIFY(window->isVisible());

    // The user corrects the setting and goes on.
    click(box("Text1"));
    type("15");
    click(box("Text2"));
    type("3000");
    queue(middle);
    click(box("Text4"));
    QCOMPARE(caption("Label1"), QString("1508"));
    QCOMPARE(overflowMessages.size(), 1);
}

void MainWindowEventsTest::badSettingIsNotReportedAtEveryKeystroke() {
    click(box("Text4"));
    click(box("Text1"));
    type("4e4");
    // Back by the option button, whose draw reports the overflow once.
    clickOption("Option1");
    QCOMPARE(overflowMessages.size(), 1);
    QCOMPARE(QApplication::focusWidget(), box("Text4"));

    type("123");
    key(Qt::Key_Backspace);
    QCOMPARE(overflowMessages.size(), 1);
    key(Qt::Key_Return);
    QCOMPARE(overflowMessages.size(), 2);
}

void MainWindowEventsTest::focusReturningToTheWindowDrawsNothing() {
    click(box("Text3"));
    type("5");
    const QStringList shown = problemOnDisplay();

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    settle();

    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    QCOMPARE(problemOnDisplay(), shown);
    QCOMPARE(box("Text3")->text(), QString("5"));
}

// Under a window manager, closing a message box reactivates the window and the line edit gets
// its focus again for that reason; treating it as gained would draw, and report, forever.
void MainWindowEventsTest::onlyFocusMovesBetweenControlsCountAsGained_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("gained");
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("backtab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("set by a handler") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
    QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason) << false;
}

void MainWindowEventsTest::onlyFocusMovesBetweenControlsCountAsGained() {
    QFETCH(int, reason);
    QFETCH(bool, gained);
    QCOMPARE(TextBox::isFocusGained(Qt::FocusReason(reason)), gained);
}

QTEST_MAIN(MainWindowEventsTest)
#include "main_window_events_test.moc"
