// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "test_main.h"
#include "window/main_window.h"
#include "window/text_box.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <deque>
#include <memory>

namespace {

// With the design settings 15..3000 and tolerance 6, fractions (0.5, 0.25, 0.75) draw
// first 1508, second 0761, red 6198 under K = 4687: answers 747 and -3.
struct Station {
    // The three fractions one problem consumes: r1 for the first reading, r2 for the second, r3
    // for the black/red difference.
    float r1, r2, r3;
};
// Traced under 15..3000, tolerance 6: 15 + floor(0.5 × 2986) = 1508, 15 + floor(0.25 × 2986) =
// 761, 6 − floor(0.75 × 13) = −3, red 1508 + 4687 + 3 = 6198.
const Station middle{0.5f, 0.25f, 0.75f};
// The lowest draw: readings 15 and 15, difference 6 − 0 = 6, red 15 + 4687 − 6 = 4696, which
// roadOfOneAnswer expects after Enter.
const Station low{0.0f, 0.0f, 0.0f};

} // namespace

// The helpers window, box, control, caption, click, type, key, clickOption, commitFromInputMethod
// and settle come from WindowDriver.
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
    void tabStopsAtTheSelectedOptionOnly_data();
    void tabStopsAtTheSelectedOptionOnly();
    void enterInASettingBoxDoesNothing();
    void fullWidthAnswerIsReadAsItsNumber_data();
    void fullWidthAnswerIsReadAsItsNumber();
    void fullWidthSettingsAreReadAsTheirNumbers();
    void longestFullWidthTextStaysWhollyInView_data();
    void longestFullWidthTextStaysWhollyInView();
    void numberBoxesAskInputMethodsForNumbers();
    void settingsTakeEffectAtTheNextProblem_data();
    void settingsTakeEffectAtTheNextProblem();
    void clickingASettingSelectsItAndAnAnswerBoxClearsIt_data();
    void clickingASettingSelectsItAndAnAnswerBoxClearsIt();
    void pressDraggedOutOfABoxIsNoClick_data();
    void pressDraggedOutOfABoxIsNoClick();
    void enteringOneAnswerBoxClearsTheOther_data();
    void enteringOneAnswerBoxClearsTheOther();
    void overflowIsReportedAndTheDrillGoesOn_data();
    void overflowIsReportedAndTheDrillGoesOn();
    void badSettingIsNotReportedAtEveryKeystroke();
    void keyThatClosedTheMessageIsNotAnAnswer_data();
    void keyThatClosedTheMessageIsNotAnAnswer();
    void releaseWhosePressWentElsewhereIsNotTheBoxs();
    void clickMeetingAnOverflowIsHandledBeforeTheMessage();
    void failedOptionClickKeepsTheKOnScreen();
    void focusReturningToTheWindowDrawsNothing();

private:
    // The five captions in the order first reading, second reading, height difference, red
    // reading, black/red difference, which every expected QStringList below follows.
    QStringList problemOnDisplay() const;

    // Appends behind any fractions still queued, so a test queues one station for each draw it
    // expects, before the action that draws.
    void queue(const Station& station);

    // Shared with the source lambda built in init; a new deque for each test, so no fraction
    // outlives its test.
    std::shared_ptr<std::deque<float>> fractions;
    QStringList overflowMessages;
};

void MainWindowEventsTest::init() {
    fractions = std::make_shared<std::deque<float>>();
    // On an empty queue the source hands out 0.5, so a draw the test did not script still works:
    // under the design settings it gives 1508, 1508 and difference 0, the "1508 - 1508=" lines
    // below.
    auto source = [queued = fractions] {
        if (queued->empty())
            return 0.5f;
        const float r = queued->front();
        queued->pop_front();
        return r;
    };
    window = std::make_unique<MainWindow>(drill::DrillEngine(source, nullptr));
    overflowMessages.clear();
    // Recording the messages instead of showing a modal box keeps each test from blocking and lets
    // it count the reports.
    window->setOverflowReporter([this](const QString& message) { overflowMessages << message; });
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // At start the focus is in Text1 and nothing has been drawn yet, which
    // enterInASettingBoxDoesNothing relies on.
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
}

// The window is destroyed after each test, so the next init starts again from the design settings.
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
    // Clicking the answer box draws the middle station.
    click(answer);
    QCOMPARE(QApplication::focusWidget(), answer);
    QCOMPARE(problemOnDisplay(), QStringList({"1508", "0761", "0747", "6198", "-3"}));
    // Only the height difference exercise shows Label2, and only the black/red check shows Label6.
    QCOMPARE(control<QLabel>("Label2")->isVisible(), heightDifference);
    QCOMPARE(control<QLabel>("Label6")->isVisible(), !heightDifference);

    // Each change re-checks into the hidden result box.
    type(rightAnswer.chopped(1));
    QVERIFY(!result->isVisible());
    // All but the last character ("74" or "-") is wrong: red base, black text, and the expected
    // value with its padding, "0747".
    QCOMPARE(result->text(), wrongLine);
    QCOMPARE(result->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(result->palette().color(QPalette::Text), QColor(0, 0, 0));
    // The full answer turns the line right, with the window's button colour as base and blue text,
    // still hidden until Enter.
    type(rightAnswer.right(1));
    QVERIFY(!result->isVisible());
    QCOMPARE(result->text(), rightLine);
    QCOMPARE(result->palette().color(QPalette::Base), window->palette().color(QPalette::Button));
    QCOMPARE(result->palette().color(QPalette::Text), QColor(0, 0, 255));

    // Enter shows the verdict on the answer given, draws the next problem, and selects the
    // answer so that the next character replaces it.
    queue(low);
    // Low is queued first because Enter draws the next problem.
    key(Qt::Key(enterKey), Qt::KeyboardModifiers(modifiers));
    QVERIFY(result->isVisible());
    QCOMPARE(result->text(), rightLine);
    QCOMPARE(answer->text(), rightAnswer);
    QCOMPARE(answer->selectedText(), rightAnswer);
    QCOMPARE(problemOnDisplay(), QStringList({"0015", "0015", "0000", "4696", "6"}));

    // "1" replaces the selected answer, hides the verdict and is checked against the new problem:
    // "0015 - 0015=" is 12 characters, "0015+4687 - 4696=" is 17.
    type("1");
    QCOMPARE(answer->text(), QString("1"));
    QVERIFY(!result->isVisible());
    QCOMPARE(result->text().left(heightDifference ? 12 : 17),
             heightDifference ? "0015 - 0015=" : "0015+4687 - 4696=");
}

// Lowercase "user" neither draws nor shows the verdict; four Backspaces clear it, then uppercase
// "USER" acts as Enter once complete.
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
    // A Shift press and release with "USER" still in the box draws the middle station.
    key(Qt::Key_Shift);
    QCOMPARE(caption("Label1"), QString("1508"));
    QVERIFY(box("Text5")->isVisible());
}

// Tabbing into Text3 keeps "12" yet still draws (1508); clicking clears it and draws low, and the
// empty answer reads as 0 against 15 − 15 = 0, so it is right.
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

// Enter's draw meets an empty queue, so it uses 0.5 fractions: 1508 and 1508. A click into the
// focused box clears the answer, hides the verdict, draws nothing, and rechecks the empty answer
// as right for 0.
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

// Two Tabs from the starting Text1 reach Text3 through Text2.
void MainWindowEventsTest::enterBeforeAnyCheckShowsTheDesignText() {
    // Tabbing in leaves Text3 unchanged, so no check of it has run yet.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    // With no check run yet, Enter shows the result box with its design text "Text5" on a red
    // base.
    key(Qt::Key_Return);
    QVERIFY(box("Text5")->isVisible());
    QCOMPARE(box("Text5")->text(), QString("Text5"));
    QCOMPARE(box("Text5")->palette().color(QPalette::Base), QColor(255, 0, 0));

    // Entering the other box clears this one, which hides the result box even though the
    // answer was already empty.
    click(box("Text4"));
    // The result box hides even though the answer it checks was empty already.
    QVERIFY(!box("Text5")->isVisible());
}

// Option2 sets K = 4787, so the middle station's red becomes 1508 + 4787 + 3 = 6298; clicking
// Option1 when it is already checked still draws.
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
    // An option click moves the focus to Text4 and switches to the black/red exercise.
    clickOption(qPrintable(option));
    QCOMPARE(QApplication::focusWidget(), box("Text4"));
    QVERIFY(control<QLabel>("Label6")->isVisible());
    QVERIFY(!control<QLabel>("Label2")->isVisible());
    QCOMPARE(caption("Label1"), QString("1508"));
    QCOMPARE(caption("Label7"), QString("-3"));
    type("-3");
    QCOMPARE(box("Text8")->text(), line);
}

// Enter selects "12"; the option click must keep that selection so that "3" replaces it.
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
    // Up moves the check to Option1 and counts as a click: the focus returns to Text4 and the
    // middle station is drawn under K = 4687, red 6198.
    key(Qt::Key_Up);
    QVERIFY(control<QRadioButton>("Option1")->isChecked());
    QCOMPARE(QApplication::focusWidget(), box("Text4"));
    QCOMPARE(caption("Label6"), QString("6198"));
}

// The round goes Text1, Text2, Text3, Text4, the checked option, Text10 and back to Text1; the
// unchecked option is never a stop.
void MainWindowEventsTest::tabStopsAtTheSelectedOptionOnly_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("tabKey");
    QTest::addColumn<QStringList>("visited");
    const int forwards = Qt::Key_Tab;
    const int backwards = Qt::Key_Backtab;
    QTest::newRow("the whole round from Text1")
        << "none"
        << "Text1" << forwards
        << QStringList{"Text2", "Text3", "Text4", "Option1", "Text10", "Text1"};
    // A result box shown after Enter takes its place in the round; the hidden ones never do.
    QTest::newRow("verdict shown")
        << "Enter"
        << "Text4" << forwards << QStringList{"Text8", "Option1", "Text10", "Text1"};
    QTest::newRow("K=4687 at start, forwards")
        << "none"
        << "Text4" << forwards << QStringList{"Option1", "Text10"};
    QTest::newRow("K=4687 at start, backwards")
        << "none"
        << "Text1" << backwards << QStringList{"Text10", "Option1", "Text4"};
    QTest::newRow("K=4787 chosen, forwards")
        << "K=4787"
        << "Text4" << forwards << QStringList{"Option2", "Text10"};
    QTest::newRow("K=4787 chosen, backwards")
        << "K=4787"
        << "Text1" << backwards << QStringList{"Text10", "Option2", "Text4"};
    QTest::newRow("K=4787 undone, forwards")
        << "K=4787 undone"
        << "Text4" << forwards << QStringList{"Option1", "Text10"};
    QTest::newRow("K=4787 undone, backwards")
        << "K=4787 undone"
        << "Text1" << backwards << QStringList{"Text10", "Option1", "Text4"};
}

// Tab goes round the boxes in the designed order. As in every desktop's radio group, it reaches
// the group at its selected button; the arrow keys move within it.
void MainWindowEventsTest::tabStopsAtTheSelectedOptionOnly() {
    QFETCH(QString, choice);
    QFETCH(QString, from);
    QFETCH(int, tabKey);
    QFETCH(QStringList, visited);
    if (choice == "K=4787") {
        clickOption("Option2");
    } else if (choice == "K=4787 undone") {
        // A draw that overflows under the larger K undoes its choice.
        click(box("Text1"));
        // Settings 27000..28000 set by clicking and typing, since a click on a setting box selects
        // its text.
        type("27e3");
        click(box("Text2"));
        type("28e3");
        // r1 = 0.999 gives 27000 + floor(0.999 × 1001) = 27999 and r3 = 0.5 gives 6 − 6 = 0, so
        // red is 27999 + 4687 = 32686 under Option1 but 32786 under Option2, past 32767.
        const Station top{0.999f, 0.0f, 0.5f};
        queue(top);
        click(box("Text4"));
        queue(top);
        clickOption("Option2");
        QCOMPARE(overflowMessages.size(), 1);
        QVERIFY(control<QRadioButton>("Option1")->isChecked());
    }
    click(box(qPrintable(from)));
    if (choice == "Enter")
        key(Qt::Key_Return);

    QStringList stops;
    // The key is pressed once for each expected stop, recording where the focus lands each time.
    for (qsizetype step = 0; step < visited.size(); ++step) {
        key(Qt::Key(tabKey));
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, visited);
}

// Text1 holds its design value "15" and has the focus from init; Enter and keypad Enter there must
// neither draw (Label1 stays empty) nor move the focus.
void MainWindowEventsTest::enterInASettingBoxDoesNothing() {
    QLineEdit* setting = box("Text1");
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(setting->text(), QString("15"));
    QCOMPARE(caption("Label1"), QString());
    QCOMPARE(QApplication::focusWidget(), setting);
}

// A Chinese input method in full-width mode (全角) hands over full-width forms; the result line
// quotes them as typed, and the verdict and its colours follow the number.
void MainWindowEventsTest::fullWidthAnswerIsReadAsItsNumber_data() {
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<QString>("resultBox");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("correct");

    QTest::newRow("digits") << "Text3"
                            << "Text5"
                            << "７４７"
                            << "1508 - 0761=７４７   正确" << true;
    QTest::newRow("full-width minus") << "Text4"
                                      << "Text8"
                                      << "－３"
                                      << "1508+4687 - 6198=－３   正确" << true;
    QTest::newRow("minus sign") << "Text4"
                                << "Text8"
                                << "\u2212３"
                                << "1508+4687 - 6198=\u2212３   正确" << true;
    QTest::newRow("point") << "Text3"
                           << "Text5"
                           << "７４７．０"
                           << "1508 - 0761=７４７．０   正确" << true;
    QTest::newRow("exponent") << "Text4"
                              << "Text8"
                              << "－３ｅ０"
                              << "1508+4687 - 6198=－３ｅ０   正确" << true;
    QTest::newRow("wrong number") << "Text3"
                                  << "Text5"
                                  << "－７４７"
                                  << "1508 - 0761=－７４７   错误，应等于0747" << false;
}

// Each row is read as its number, e.g. "７４７．０" as 747 and "－３ｅ０" as −3, while the result line
// quotes the text as committed.
void MainWindowEventsTest::fullWidthAnswerIsReadAsItsNumber() {
    QFETCH(QString, answerBox);
    QFETCH(QString, resultBox);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    QFETCH(bool, correct);
    QLineEdit* result = box(qPrintable(resultBox));

    queue(middle);
    click(box(qPrintable(answerBox)));
    commitFromInputMethod(answer);
    QCOMPARE(box(qPrintable(answerBox))->text(), answer);
    QCOMPARE(result->text(), line);
    // Right: button-coloured base, blue text; wrong: red base, black text, as for ASCII answers.
    QCOMPARE(result->palette().color(QPalette::Base),
             correct ? window->palette().color(QPalette::Button) : QColor(255, 0, 0));
    QCOMPARE(result->palette().color(QPalette::Text),
             correct ? QColor(0, 0, 255) : QColor(0, 0, 0));
    // Enter shows the same line, so the verdict is not recomputed from another reading of the
    // text.
    key(Qt::Key_Return);
    QVERIFY(result->isVisible());
    QCOMPARE(result->text(), line);
}

// "１００" in a setting box once read as 0, and the readings were drawn from 0.
void MainWindowEventsTest::fullWidthSettingsAreReadAsTheirNumbers() {
    // "１Ｅ２" and "１００" both read as 100, tolerance 0; the draw with 0.5 fractions gives 0100, 0100,
    // difference 0 and red 100 + 4687 = 4787, which only matches the second staff constant by
    // coincidence.
    click(box("Text1"));
    commitFromInputMethod("１Ｅ２");
    click(box("Text2"));
    commitFromInputMethod("１００");
    click(box("Text10"));
    commitFromInputMethod("０");
    click(box("Text4"));
    QCOMPARE(problemOnDisplay(), QStringList({"0100", "0100", "0000", "4787", "0"}));
}

// Only the ASCII row must keep the design font; the full-width rows may shrink it to fit.
void MainWindowEventsTest::longestFullWidthTextStaysWhollyInView_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("designSize");

    QTest::newRow("answer of the height difference") << "Text3"
                                                     << "－９９９９" << false;
    QTest::newRow("answer of the black/red check") << "Text4"
                                                   << "－９９９" << false;
    QTest::newRow("lowest reading") << "Text1"
                                    << "－９９９" << false;
    QTest::newRow("highest reading") << "Text2"
                                     << "９９９９" << false;
    QTest::newRow("tolerance") << "Text10"
                               << "－９" << false;
    QTest::newRow("ASCII answer keeps the design size") << "Text3"
                                                        << "-9999" << true;
}

// What the user typed is all in view: the box's left and right ends lie on the first and the
// last character, not on a character scrolled past.
void MainWindowEventsTest::longestFullWidthTextStaysWhollyInView() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, designSize);
    auto* textBox = static_cast<TextBox*>(box(qPrintable(name)));
    const QFont design = textBox->font();

    click(textBox);
    // Selecting all first makes the commit replace the box's text instead of inserting into it.
    textBox->selectAll();
    commitFromInputMethod(text);
    QCOMPARE(textBox->text(), text);
    const int middle = textBox->height() / 2;
    // The position at the left edge is 0 and at the right edge is the text's length, so no
    // character is scrolled past on either side.
    QCOMPARE(textBox->cursorPositionAt(QPoint(textBox->contentsRect().left() + 1, middle)), 0);
    QCOMPARE(textBox->cursorPositionAt(QPoint(textBox->contentsRect().right() - 1, middle)),
             int(text.size()));
    // A shrunk font must stay at least half the design point size.
    if (designSize)
        QCOMPARE(textBox->font(), design);
    else
        QVERIFY2(textBox->font().pointSizeF() >= 0.5 * design.pointSizeF(),
                 qPrintable(QString::number(textBox->font().pointSizeF())));

    // Back at the design size once the text fits again.
    textBox->selectAll();
    // Committing "1" returns the font to the design size.
    commitFromInputMethod("1");
    QCOMPARE(textBox->font(), design);
}

// Input methods read the hints to start in their number mode where they have one.
void MainWindowEventsTest::numberBoxesAskInputMethodsForNumbers() {
    // Setting boxes and answer boxes alike must ask for formatted numbers, which allow sign, point
    // and exponent.
    for (const char* name : {"Text1", "Text2", "Text10", "Text3", "Text4"}) {
        QLineEdit* numberBox = box(name);
        numberBox->setFocus();
        // Asked of the focus object, as an input method would, so the answer reflects the focused
        // box.
        QInputMethodQueryEvent query(Qt::ImHints | Qt::ImEnabled);
        QApplication::sendEvent(QApplication::focusObject(), &query);
        QVERIFY2(query.value(Qt::ImEnabled).toBool(), name);
        QCOMPARE(Qt::InputMethodHints(query.value(Qt::ImHints).toInt()),
                 Qt::InputMethodHints(Qt::ImhFormattedNumbersOnly));
    }
}

// Drawn with the middle station, whose fractions let each setting show: with r3 = 0.75 the
// tolerance moves the red reading (at 0.5 it would not).
void MainWindowEventsTest::settingsTakeEffectAtTheNextProblem_data() {
    QTest::addColumn<QString>("readingMin");
    QTest::addColumn<QString>("readingMax");
    QTest::addColumn<QString>("tolerance");
    // Lowest reading 100 spans 2901: 100 + 1450 = 1550, 100 + floor(725.25) = 825, red 1550 + 4687
    // + 3 = 6240.
    QTest::addColumn<QStringList>("drawn");
    // An empty setting is left as it is; the design settings draw 1508 0761 0747 6198 -3.
    QTest::newRow("lowest reading") << "100"
                                    << ""
                                    << "" << QStringList{"1550", "0825", "0725", "6240", "-3"};
    // Highest reading 1000 spans 986: 15 + 493 = 508, 15 + floor(246.5) = 261, red 508 + 4687 + 3
    // = 5198.
    QTest::newRow("highest reading") << ""
                                     << "1000"
                                     << "" << QStringList{"0508", "0261", "0247", "5198", "-3"};
    // Tolerance 2 gives 2 − floor(0.75 × 5) = −1, red 1508 + 4687 + 1 = 6196.
    QTest::newRow("tolerance") << ""
                               << ""
                               << "2" << QStringList{"1508", "0761", "0747", "6196", "-1"};
    // 100..100 with tolerance 0 gives difference 0 and red 100 + 4687 = 4787.
    QTest::newRow("all three") << "100"
                               << "100"
                               << "0" << QStringList{"0100", "0100", "0000", "4787", "0"};
}

void MainWindowEventsTest::settingsTakeEffectAtTheNextProblem() {
    QFETCH(QString, readingMin);
    QFETCH(QString, readingMax);
    QFETCH(QString, tolerance);
    QFETCH(QStringList, drawn);
    // This first click draws with the default 0.5 fractions; typing the settings afterwards must
    // leave that problem on display.
    click(box("Text4"));
    const QStringList shown = problemOnDisplay();

    const std::pair<const char*, QString> settings[] = {
        {"Text1", readingMin}, {"Text2", readingMax}, {"Text10", tolerance}};
    for (const auto& [name, text] : settings) {
        if (text.isEmpty())
            continue;
        click(box(name));
        type(text);
        QCOMPARE(box(name)->text(), text);
    }
    QCOMPARE(problemOnDisplay(), shown);

    queue(middle);
    click(box("Text4"));
    QCOMPARE(problemOnDisplay(), drawn);
}

void MainWindowEventsTest::clickingASettingSelectsItAndAnAnswerBoxClearsIt_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("afterClick");
    QTest::newRow("Text1 selected") << "Text1"
                                    << "120"
                                    << "120";
    QTest::newRow("Text2 selected") << "Text2"
                                    << "2500"
                                    << "2500";
    QTest::newRow("Text10 selected") << "Text10"
                                     << "12"
                                     << "12";
    QTest::newRow("Text3 cleared") << "Text3"
                                   << "747"
                                   << "";
    QTest::newRow("Text4 cleared") << "Text4"
                                   << "-3"
                                   << "";
}

// A click from another control and a click into the box that already has the focus alike. A
// setting box keeps its text, all of it selected, so that typing replaces it.
void MainWindowEventsTest::clickingASettingSelectsItAndAnAnswerBoxClearsIt() {
    QFETCH(QString, clicked);
    QFETCH(QString, held);
    QFETCH(QString, afterClick);
    QLineEdit* target = box(qPrintable(clicked));
    // The other box is Text2, unless the target is Text2 itself.
    QLineEdit* elsewhere = box(clicked == "Text2" ? "Text1" : "Text2");

    // The first pass clicks in from another control, the second clicks the target while it already
    // has the focus; setText in between drops any selection, as checked before each click.
    for (const bool focusedAlready : {false, true}) {
        if (!focusedAlready)
            click(elsewhere);
        target->setText(held);
        QVERIFY(!target->hasSelectedText());
        click(target);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->text(), afterClick);
        QCOMPARE(target->selectedText(), afterClick);
    }
}

void MainWindowEventsTest::pressDraggedOutOfABoxIsNoClick_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("held");
    QTest::newRow("setting box") << "Text2"
                                 << "3000";
    QTest::newRow("height difference") << "Text3"
                                       << "747";
    QTest::newRow("black/red") << "Text4"
                               << "-3";
}

// The user changed their mind: the press went down in the box and came up outside it.
void MainWindowEventsTest::pressDraggedOutOfABoxIsNoClick() {
    QFETCH(QString, pressed);
    QFETCH(QString, held);
    QLineEdit* target = box(qPrintable(pressed));
    // Not by a click, whose press would make the next one a double click.
    target->setFocus(Qt::TabFocusReason);
    target->setText(held);

    // 20 pixels past the box's right edge, at mid height.
    const QPoint outside(target->width() + 20, target->height() / 2);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QTest::mouseMove(target, outside);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, outside);
    settle();
    // An answer box keeps its answer; a setting box keeps what the drag selected, which is
    // not the whole text a click selects.
    QCOMPARE(target->text(), held);
    // Only the setting box is checked for selection; the drag selects part of the text, not the
    // whole text a click selects.
    if (pressed == "Text2")
        QVERIFY(target->selectedText() != held);
}

void MainWindowEventsTest::enteringOneAnswerBoxClearsTheOther_data() {
    QTest::addColumn<QString>("answered");
    QTest::addColumn<QString>("resultBox");
    QTest::addColumn<QString>("entered");
    QTest::newRow("Text3 clears Text4") << "Text4"
                                        << "Text8"
                                        << "Text3";
    QTest::newRow("Text4 clears Text3") << "Text3"
                                        << "Text5"
                                        << "Text4";
}

// Entered by Tab, which leaves the entered box's own text alone.
void MainWindowEventsTest::enteringOneAnswerBoxClearsTheOther() {
    QFETCH(QString, answered);
    QFETCH(QString, resultBox);
    QFETCH(QString, entered);
    click(box(qPrintable(answered)));
    type("12");
    key(Qt::Key_Return);
    QVERIFY(box(qPrintable(resultBox))->isVisible());

    // Entering by Tab leaves the entered box's own text alone, so only the other box's clearing is
    // seen.
    box(qPrintable(entered))->setFocus(Qt::TabFocusReason);
    settle();
    QCOMPARE(QApplication::focusWidget(), box(qPrintable(entered)));
    QCOMPARE(box(qPrintable(answered))->text(), QString());
    QVERIFY(!box(qPrintable(resultBox))->isVisible());
}

// "4e4" fails when the settings are read, −3e4..3e4 spans 60001 readings, "9e99" fails on the
// option click, and 28e3..3e4 fails only in the red reading.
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

    // Middle is queued for the first click, so a known problem is on display before the settings
    // change.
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
        // Low draws first 28000 and red 28000 + 4687 − 6 = 32681, which fits; the next draw takes
        // first 28000 + floor(≈2001) = 30000 with difference 0, so red 34687 overflows at Enter.
        queue(low);
        click(box("Text3"));
        QVERIFY(overflowMessages.isEmpty());
        QCOMPARE(caption("Label1"), QString("28000"));
        QCOMPARE(caption("Label6"), QString("32681"));
        shown = problemOnDisplay();
        queue({std::nextafter(1.0f, 0.0f), 0.0f, 0.5f});
        key(Qt::Key_Return);
        // The Enter whose draw overflowed leaves the verdict hidden.
        QVERIFY(!box("Text5")->isVisible());
    }
    // A failed draw leaves the problem shown before it.
    QCOMPARE(problemOnDisplay(), shown);
    QCOMPARE(overflowMessages.size(), 1);
    QVERIFY(overflowMessages.first().startsWith("溢出"));
    QVERIFY(window->isVisible());

    // The user corrects the setting and goes on.
    click(box("Text1"));
    // Clicking a setting box selected its text, so "15" and "3000" replace the bad values.
    type("15");
    click(box("Text2"));
    type("3000");
    queue(middle);
    click(box("Text4"));
    QCOMPARE(caption("Label1"), QString("1508"));
    // The corrected draw succeeds without a further report.
    QCOMPARE(overflowMessages.size(), 1);
}

// Text1 gets "4e4", which only a draw reads.
void MainWindowEventsTest::badSettingIsNotReportedAtEveryKeystroke() {
    click(box("Text4"));
    click(box("Text1"));
    type("4e4");
    // Back by the option button, whose draw reports the overflow once.
    clickOption("Option1");
    // One report, and the option click still moves the focus to Text4.
    QCOMPARE(overflowMessages.size(), 1);
    QCOMPARE(QApplication::focusWidget(), box("Text4"));

    // Keystrokes in the answer box only recheck the answer and draw nothing, so no report; Enter
    // draws and reports again.
    type("123");
    key(Qt::Key_Backspace);
    QCOMPARE(overflowMessages.size(), 1);
    key(Qt::Key_Return);
    QCOMPARE(overflowMessages.size(), 2);
}

void MainWindowEventsTest::keyThatClosedTheMessageIsNotAnAnswer_data() {
    QTest::addColumn<int>("closingKey");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    // The window manager takes F4 and closes the message.
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
}

// A message box closes on the key's press; the release then reaches the answer box, where
// "USER" would make any release draw, overflow and bring the message back, forever.
void MainWindowEventsTest::keyThatClosedTheMessageIsNotAnAnswer() {
    QFETCH(int, closingKey);
    QFETCH(int, modifiers);
    const auto closing = Qt::Key(closingKey);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // The reporter opens a real modal QMessageBox; the zero-delay timer fires inside exec, presses
    // the closing key on the box and closes it, leaving the key's release to arrive later.
    window->setOverflowReporter([&](const QString& message) {
        overflowMessages << message;
        QMessageBox box(QMessageBox::Warning, QString(), message, QMessageBox::Ok, window.get());
        QTimer::singleShot(0, &box, [&] {
            QTest::keyPress(&box, closing, mods);
            box.close();
        });
        box.exec();
    });
    click(box("Text3"));
    type("USER");
    // Set without a click, so Text3 keeps the focus and "USER".
    box("Text1")->setText("4e4");

    // The Shift release with "USER" draws, overflows and reports once.
    key(Qt::Key_Shift);
    QCOMPARE(overflowMessages.size(), 1);
    // The closing key's release reaches Text3; it must not draw again, report again or change the
    // answer.
    QTest::keyRelease(box("Text3"), closing, mods);
    settle();
    QCOMPARE(overflowMessages.size(), 1);
    QCOMPARE(box("Text3")->text(), QString("USER"));
}

void MainWindowEventsTest::releaseWhosePressWentElsewhereIsNotTheBoxs() {
    queue(middle);
    click(box("Text3"));
    type("747");
    const QStringList shown = problemOnDisplay();

    // Enter chose an item of the answer box's own context menu.
    std::unique_ptr<QMenu> menu(box("Text3")->createStandardContextMenu());
    // The menu pops up over the answer box and takes the Return press.
    menu->popup(box("Text3")->mapToGlobal(QPoint(2, 2)));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QTest::keyPress(menu.get(), Qt::Key_Return);
    // The release reaches the box after a press it never saw, so it must neither draw nor show the
    // verdict.
    QTest::keyRelease(box("Text3"), Qt::Key_Return);
    settle();
    QCOMPARE(problemOnDisplay(), shown);
    QVERIFY(!box("Text5")->isVisible());

    // Tab pressed in Text2 moved the focus here, holding "USER": only the move draws.
    box("Text3")->setText("USER");
    // Clicking Text2 leaves Text3 holding "USER"; low is queued for the focus move.
    click(box("Text2"));
    queue(low);
    // The Tab press in Text2 moves the focus to Text3, and the move draws the low station.
    QTest::keyPress(box("Text2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    QCOMPARE(caption("Label1"), QString("0015"));
    queue(middle);
    // Middle is queued so that a draw on this release would show 1508.
    QTest::keyRelease(box("Text3"), Qt::Key_Tab);
    settle();
    QCOMPARE(caption("Label1"), QString("0015"));

    // A key pressed and released here still counts.
    key(Qt::Key_Shift);
    // A Shift pressed and released in Text3 draws the middle station.
    QCOMPARE(caption("Label1"), QString("1508"));
}

// The message waits for the mouse button to come up: the click that clears the answer box is
// part of the user's action, and a modal box open before the release would take it.
void MainWindowEventsTest::clickMeetingAnOverflowIsHandledBeforeTheMessage() {
    QString answerWhenReported = "(not reported)";
    window->setOverflowReporter([&](const QString& message) {
        overflowMessages << message;
        answerWhenReported = box("Text3")->text();
    });
    // Both texts are set without clicks, so the click below is the first action that draws.
    box("Text3")->setText("77");
    box("Text1")->setText("4e4");

    // Through the window system, which tracks the buttons held.
    QWindow* handle = window->windowHandle();
    const QPoint at = box("Text3")->mapTo(window.get(), box("Text3")->rect().center());
    // The press moves the focus to Text3, but the report waits for the release.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    QVERIFY(overflowMessages.isEmpty());
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    settle();
    QCOMPARE(overflowMessages.size(), 1);
    // An empty answer at report time means the click cleared the box before the message came.
    QCOMPARE(answerWhenReported, QString());
}

// With readings near the 16-bit limit, a draw under the larger K can overflow where the same
// draw under the smaller one does not.
void MainWindowEventsTest::failedOptionClickKeepsTheKOnScreen() {
    click(box("Text1"));
    type("27e3");
    click(box("Text2"));
    type("28e3");
    // Traced as in tabStopsAtTheSelectedOptionOnly: first 27999, difference 0, red 32686 under K =
    // 4687 and 32786 under K = 4787.
    const Station top{0.999f, 0.0f, 0.5f};
    queue(top);
    click(box("Text4"));
    // 27999 confirms the draw under K = 4687.
    QCOMPARE(caption("Label1"), QString("27999"));

    queue(top);
    clickOption("Option2");
    QCOMPARE(overflowMessages.size(), 1);
    QCOMPARE(QApplication::focusWidget(), box("Text4"));

    // The answer worked out with the K the option buttons show is right.
    const int shownK = control<QRadioButton>("Option1")->isChecked() ? drill::firstStaffConstant
                                                                     : drill::secondStaffConstant;
    // Exactly one option is checked, so shownK is the K on screen.
    QVERIFY(control<QRadioButton>("Option1")->isChecked() !=
            control<QRadioButton>("Option2")->isChecked());
    // The answer is first + K − red, 0 under K = 4687 with red 32686.
    const int answer = caption("Label1").toInt() + shownK - caption("Label6").toInt();
    type(QString::number(answer));
    const QString line = box("Text8")->text();
    QVERIFY2(line.startsWith(QString("27999+%1 - ").arg(shownK)), qPrintable(line));
    QVERIFY2(line.endsWith("正确"), qPrintable(line));
}

void MainWindowEventsTest::focusReturningToTheWindowDrawsNothing() {
    click(box("Text3"));
    type("5");
    const QStringList shown = problemOnDisplay();

    // Another window takes the activation, then the main window gets it back.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    settle();

    // Reactivation returns the focus to Text3 without clearing the answer "5" and without drawing.
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    QCOMPARE(problemOnDisplay(), shown);
    QCOMPARE(box("Text3")->text(), QString("5"));
}

QELVORAN_TEST_MAIN(MainWindowEventsTest)
#include "main_window_events_test.moc"
