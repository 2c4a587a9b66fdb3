// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// A random user at the real window: thousands of clicks and keystrokes chosen from a seed, and
// after each one the checks a user relies on. The seed comes from QELVORAN_SEED (a fixed one
// otherwise) and the number of actions from QELVORAN_ACTIONS; both are printed, and a failure
// prints the actions that led to it, so that a run can be repeated exactly. With
// QELVORAN_STATE_LOG set to a file, every control's state after each action is written to it, one
// line an action, so that two builds can be compared action by action. With QELVORAN_REPLAY_LOG
// set to a file, each action is written to it as one line of JSON: the user's steps, the
// fractions its draws took and the state of the controls after it, for another front end to
// replay and compare: {"action": 1, "steps": [{"click": "Text3"}, {"type": "667"},
// {"key": "Return"}, {"clickOption": "Option2"}], "fractions": [0.5, ...], "controls": {"Text1":
// {"text": "15", "shown": true}, ..., "Text5": {..., "background": "#ff0000", "foreground":
// "#000000"}, "Option1": {"selected": true}, ...}}. Keys are named Return, Enter (the keypad's),
// Tab, Shift+Tab, Backspace, Space, Left, Right, Up, Down and Shift.

#include "random_user_oracle.h"
#include "result_line.h"
#include "test_main.h"
#include "window_driver.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <utility>
#include <variant>
#include <vector>

namespace {

constexpr std::uint64_t defaultSeed = 20240611;
constexpr int defaultActions = 3000;
constexpr int actionsShownOnFailure = 20;

std::uint64_t seedFromEnvironment() {
    const QByteArray text = qgetenv("QELVORAN_SEED");
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    if (!text.isEmpty() && !ok)
        qFatal("QELVORAN_SEED is not a number: %s", text.constData());
    return ok ? seed : defaultSeed;
}

int actionsFromEnvironment() {
    const QByteArray text = qgetenv("QELVORAN_ACTIONS");
    bool ok = false;
    const int actions = text.toInt(&ok);
    if (!text.isEmpty() && (!ok || actions <= 0))
        qFatal("QELVORAN_ACTIONS is not a positive number: %s", text.constData());
    return ok ? actions : defaultActions;
}

} // namespace

class RandomUserTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void randomUserKeepsTheWindowConsistent();
    void cleanup();

private:
    void createWindow(std::uint64_t seed);
    ProblemOnDisplay problemOnDisplay() const;
    DrawConditions conditionsNow() const;

    void runAction(QString& said);
    // The user's steps, recorded for the replay log before they are taken.
    void click(QWidget* target);
    void clickOption(const char* name);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    QJsonObject replayControls() const;
    QString stateOfEveryControl() const;
    void editSetting(const char* name, const QString& text);
    QString settingText(bool toleranceBox);

    std::optional<Failure> checkAfterAction(const ProblemOnDisplay& before, int reseedsInAction,
                                            int reportsInAction);
    std::optional<Failure> checkResultBox(const char* name,
                                          const std::optional<CheckSeen>& lastCheck) const;

    template <typename... Args> int pick(Args... weights);
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(actionRandom);
    }

    std::mt19937_64 actionRandom;
    std::mt19937_64 fractionRandom;
    std::uint64_t reseeds = 0;
    QJsonArray stepsInAction;
    QJsonArray fractionsInAction;
    int overflowReports = 0;
    int staffConstant = drill::firstStaffConstant;
    int staffConstantBefore = drill::firstStaffConstant; // at the start of the action
    int actionNumber = 0;
    QWidget* focusBefore = nullptr;
    QWidget* enterPressedIn = nullptr;

    // What was in force at the draw of the problem on display. Empty before the first draw;
    // more than one when an action drew several times and cannot tell which draw stuck.
    std::vector<DrawConditions> drawnUnder;
    std::optional<CheckSeen> lastText3Check;
    std::optional<CheckSeen> lastText4Check;

    struct Tally {
        int draws = 0, overflowActions = 0, resultBoxesSeen = 0, correctVerdictsSeen = 0,
            designTextsSeen = 0;
    } tally;
};

void RandomUserTest::createWindow(std::uint64_t seed) {
    actionRandom.seed(seed);
    fractionRandom.seed(seed ^ 0x9e3779b97f4a7c15ULL);
    // Fractions from the seed, so that a run repeats exactly; one in eight is an end of
    // [0, 1), where an off-by-one in a range shows.
    auto fractions = [this]() -> float {
        const std::uint64_t bits = fractionRandom();
        float fraction;
        switch (bits & 15) {
        case 0:
            fraction = 0.0f;
            break;
        case 1:
            fraction = std::nextafter(1.0f, 0.0f);
            break;
        default:
            fraction = static_cast<float>(bits >> 40) / 16777216.0f;
            break;
        }
        fractionsInAction.append(double(fraction));
        return fraction;
    };
    // Every draw reseeds first, so the clock's readings count the draws.
    auto clock = [this] { return ++reseeds * 1'000'003ULL; };
    window = std::make_unique<MainWindow>(drill::DrillEngine(fractions, clock));
    window->setOverflowReporter([this](const QString& message) {
        if (message.isEmpty())
            qWarning("empty overflow message");
        ++overflowReports;
    });

    // After the window's own connections, so these run after its handlers.
    connect(control<QRadioButton>("Option1"), &QRadioButton::clicked, window.get(),
            [this] { staffConstant = drill::firstStaffConstant; });
    connect(control<QRadioButton>("Option2"), &QRadioButton::clicked, window.get(),
            [this] { staffConstant = drill::secondStaffConstant; });
    // Every change of an answer box's text is checked at once against the problem then on
    // display; the line that check writes is taken from the result box when the action ends.
    connect(box("Text3"), &QLineEdit::textChanged, window.get(), [this] {
        lastText3Check = CheckSeen{problemOnDisplay(), box("Text3")->text(), {}, 0, actionNumber};
    });
    connect(box("Text4"), &QLineEdit::textChanged, window.get(), [this] {
        lastText4Check = CheckSeen{problemOnDisplay(), box("Text4")->text(), {}, 0, actionNumber};
    });
}

ProblemOnDisplay RandomUserTest::problemOnDisplay() const {
    return {label("Label1")->text(), label("Label2")->text(), label("Label3")->text(),
            label("Label6")->text(), label("Label7")->text()};
}

DrawConditions RandomUserTest::conditionsNow() const {
    DrawConditions conditions;
    conditions.minText = box("Text1")->text();
    conditions.maxText = box("Text2")->text();
    conditions.toleranceText = box("Text10")->text();
    conditions.staffConstant = staffConstant;
    conditions.readingMin = settingValue(conditions.minText);
    conditions.readingMax = settingValue(conditions.maxText);
    conditions.tolerance = settingValue(conditions.toleranceText);
    return conditions;
}

void RandomUserTest::editSetting(const char* name, const QString& text) {
    click(box(name)); // selects all of it, so the typing replaces it
    if (text.isEmpty())
        key(Qt::Key_Backspace);
    else
        type(text);
}

QString RandomUserTest::settingText(bool toleranceBox) {
    static const QStringList readings{"15",  "3000", "0",    "1",   "500", "10",   "5",    "9",
                                      "-5",  "-999", "9999", "3e4", "4e4", "-3e4", "9e99", "",
                                      "abc", "2.5",  "1e3",  "-",   "e",   "12ab", "3e3"};
    static const QStringList tolerances{"6", "0", "1", "-3", "-9", "99", "", "x", "3e", "2"};
    if (toleranceBox)
        return uniform(0, 3) == 0 ? QString::number(uniform(-9, 99))
                                  : tolerances.at(uniform(0, int(tolerances.size()) - 1));
    return uniform(0, 3) == 0 ? QString::number(uniform(-999, 9999))
                              : readings.at(uniform(0, int(readings.size()) - 1));
}

template <typename... Args> int RandomUserTest::pick(Args... weights) {
    const std::vector<int> table{weights...};
    std::discrete_distribution<int> distribution(table.begin(), table.end());
    return distribution(actionRandom);
}

// Performs one random action; says what it is in `said` before doing it, so that the log
// names it even when it does not come back.
void RandomUserTest::runAction(QString& said) {
    QWidget* target = focused();
    const QString where = target->objectName();
    switch (pick(16, 4, 8, 4, 8, 4, 10, 8, 4, 6, 6, 6, 3, 3, 2, 8, 2, 2)) {
    case 0: {
        static const QString characters = QStringLiteral("0123456789012345-.eaxUSER");
        const QString character = characters.at(uniform(0, int(characters.size()) - 1));
        said = QStringLiteral("type \"%1\" in %2").arg(character, where);
        type(character);
        return;
    }
    case 1:
        said = QStringLiteral("Backspace in %1").arg(where);
        key(Qt::Key_Backspace);
        return;
    case 2:
        said = QStringLiteral("Return in %1").arg(where);
        enterPressedIn = target;
        key(Qt::Key_Return);
        return;
    case 3:
        said = QStringLiteral("keypad Enter in %1").arg(where);
        enterPressedIn = target;
        key(Qt::Key_Enter, Qt::KeypadModifier);
        return;
    case 4:
        said = QStringLiteral("Tab from %1").arg(where);
        key(Qt::Key_Tab);
        return;
    case 5:
        said = QStringLiteral("Shift+Tab from %1").arg(where);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        return;
    case 6:
        said = QStringLiteral("click Text3 (focus was %1)").arg(where);
        click(box("Text3"));
        return;
    case 7:
        said = QStringLiteral("click Text4 (focus was %1)").arg(where);
        click(box("Text4"));
        return;
    case 8:
        said = QStringLiteral("type \"USER\" in %1").arg(where);
        type(QStringLiteral("USER"));
        return;
    case 9:
    case 10: {
        // An answer to the problem on display: right in one of its spellings, or a near miss
        // (sign, one off, a fraction), or anything; into a cleared box as a user would, or
        // after what the box already holds.
        const bool blackRed = target == box("Text4");
        const bool cleared = (blackRed || target == box("Text3")) && uniform(0, 1);
        const QString shown = label(blackRed ? "Label7" : "Label3")->text();
        const QString value = QString::number(numberIn(shown));
        QString answer;
        switch (uniform(0, 8)) {
        case 0:
            answer = shown;
            break;
        case 1:
            answer = value;
            break;
        case 2:
            answer = "+" + value;
            break;
        case 3:
            answer = value + "ab";
            break;
        case 4:
            answer = QString::number(-numberIn(shown));
            break;
        case 5:
            answer = QString::number(numberIn(shown) + (uniform(0, 1) ? 1 : -1));
            break;
        case 6:
            answer = value + QStringList{".0", ".4", ".5"}.at(uniform(0, 2));
            break;
        case 7:
            answer = QString::number(uniform(-20, 20));
            break;
        default:
            answer = QString::number(uniform(0, 3000));
            break;
        }
        said =
            QStringLiteral("%1type \"%2\" in %3")
                .arg(cleared ? QStringLiteral("click to clear, then ") : QString(), answer, where);
        if (cleared)
            click(target); // the box has the focus, so no new problem is drawn
        type(answer);
        return;
    }
    case 11: {
        const char* name = uniform(0, 1) ? "Option1" : "Option2";
        said = QStringLiteral("click %1 (focus was %2)").arg(QLatin1String(name), where);
        clickOption(name);
        return;
    }
    case 12:
        said = QStringLiteral("Space in %1").arg(where);
        key(Qt::Key_Space);
        return;
    case 13: {
        static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        static const char* const arrowNames[] = {"Left", "Right", "Up", "Down"};
        const int which = uniform(0, 3);
        said = QStringLiteral("%1 arrow in %2").arg(QLatin1String(arrowNames[which]), where);
        key(arrows[which]);
        return;
    }
    case 14:
        said = QStringLiteral("Shift alone in %1").arg(where);
        key(Qt::Key_Shift);
        return;
    case 15: {
        static const char* const settings[] = {"Text1", "Text2", "Text10"};
        const int which = uniform(0, 2);
        const QString text = settingText(which == 2);
        said = QStringLiteral("set %1 to \"%2\" (focus was %3)")
                   .arg(QLatin1String(settings[which]), text, where);
        editSetting(settings[which], text);
        return;
    }
    case 16:
        said = QStringLiteral("set the design settings 15, 3000, 6 (focus was %1)").arg(where);
        editSetting("Text1", QStringLiteral("15"));
        editSetting("Text2", QStringLiteral("3000"));
        editSetting("Text10", QStringLiteral("6"));
        return;
    default:
        for (const char* name : {"Text8", "Text5"}) {
            if (box(name)->isVisible()) {
                said = QStringLiteral("click %1 (focus was %2)").arg(QLatin1String(name), where);
                click(box(name));
                return;
            }
        }
        said = QStringLiteral("click Label1 (focus was %1)").arg(where);
        click(label("Label1"));
        return;
    }
}

// A shown result box holds the line of the last check of its answer box, and that line quotes
// the problem it was checked against and a verdict that agrees with its own numbers.
std::optional<Failure>
RandomUserTest::checkResultBox(const char* name, const std::optional<CheckSeen>& lastCheck) const {
    const QLineEdit* result = box(name);
    if (!result->isVisible())
        return std::nullopt;
    const bool blackRed = QLatin1String(name) == QLatin1String("Text8");
    const QString line = result->text();
    const QPalette colours = result->palette();
    const auto fail = [&](const QString& what) {
        return Failure{QStringLiteral("%1 shows \"%2\": %3").arg(QLatin1String(name), line, what)};
    };

    if (!lastCheck) {
        if (line != QLatin1String(name))
            return fail("no answer was checked yet, so it should show its design text");
        if (colours.color(QPalette::Base) != QColor(255, 0, 0))
            return fail("its design background is red");
        return std::nullopt;
    }
    if (line != lastCheck->line)
        return fail("the last check (action " + QString::number(lastCheck->action) + ") wrote \"" +
                    lastCheck->line + "\"");

    const std::variant<ResultLine, UnreadableLine> read = readResultLine(line, blackRed);
    if (const auto* unreadable = std::get_if<UnreadableLine>(&read))
        return fail(unreadable->missing);
    const std::variant<Judgement, QString> judged =
        judgeResultLine(std::get<ResultLine>(read), *lastCheck, blackRed);
    if (const auto* complaint = std::get_if<QString>(&judged))
        return fail(*complaint);
    const auto& [correct, wanted] = std::get<Judgement>(judged);
    if (std::get<ResultLine>(read).verdict != wanted)
        return fail("the verdict should be \"" + wanted + "\"");

    const QColor background = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    if (correct && (text != QColor(0, 0, 255) ||
                    background != window->toQColor(drill::SystemColour::ButtonFace)))
        return fail("a right answer is blue on the button face");
    if (!correct && (text != QColor(0, 0, 0) || background != QColor(255, 0, 0)))
        return fail("a wrong answer is black on red");
    return std::nullopt;
}

std::optional<Failure> RandomUserTest::checkAfterAction(const ProblemOnDisplay& before,
                                                        int reseedsInAction, int reportsInAction) {
    if (!window->isVisible())
        return Failure{"the window is gone"};
    // A K chosen by an action whose drawing failed does not stick: the problem on display was
    // drawn with the K before.
    if (reportsInAction > 0)
        staffConstant = staffConstantBefore;

    const ProblemOnDisplay shown = problemOnDisplay();
    const bool changed = shown != before;
    const DrawConditions now = conditionsNow();
    if (changed && reseedsInAction == 0)
        return Failure{"a new problem appeared without a fresh seeding"};
    if (reportsInAction > 0 && reseedsInAction == 0)
        return Failure{"an overflow was reported although nothing was drawn"};
    if (reseedsInAction > 0) {
        if (now.overflowCertain() && reportsInAction == 0)
            return Failure{"a draw under " + now.describe() +
                           " must overflow, but none was reported"};
        if (!now.overflowPossible() && reportsInAction > 0)
            return Failure{"an overflow was reported, but no value drawn under " + now.describe() +
                           " leaves 16 bits"};
    }

    // Entering an answer box, and Enter in one, always draw; Enter then shows the verdict on
    // the answer just given, selected so that the next answer replaces it.
    QWidget* focus = QApplication::focusWidget();
    const bool answerBoxEntered =
        focus != focusBefore && (focus == box("Text3") || focus == box("Text4"));
    if (answerBoxEntered && reseedsInAction == 0)
        return Failure{"entering " + focus->objectName() + " drew no problem"};
    if (enterPressedIn == box("Text3") || enterPressedIn == box("Text4")) {
        const bool blackRed = enterPressedIn == box("Text4");
        const QLineEdit* answerBox = box(blackRed ? "Text4" : "Text3");
        if (reseedsInAction == 0)
            return Failure{"Enter in " + answerBox->objectName() + " drew no problem"};
        if (reportsInAction == 0 && !box(blackRed ? "Text8" : "Text5")->isVisible())
            return Failure{"Enter in " + answerBox->objectName() + " showed no result"};
        if (reportsInAction == 0 && answerBox->selectedText() != answerBox->text())
            return Failure{"Enter in " + answerBox->objectName() + " left \"" + answerBox->text() +
                           "\" unselected"};
    }

    // Labels change only at a successful draw; an action whose draws all failed leaves them.
    if (changed || (reseedsInAction > 0 && reportsInAction == 0))
        drawnUnder = {now};
    else if (reseedsInAction > 1 && !drawnUnder.empty())
        drawnUnder.push_back(now);
    if (std::optional<Failure> failure = checkWholeProblem(shown, drawnUnder))
        return failure;

    // Checks run during this action saw the K chosen by its end: no action both chooses K and
    // types into Text4. The last check of a box in the action wrote the line its result box
    // holds now.
    for (auto [check, resultBox] :
         {std::pair{&lastText3Check, "Text5"}, std::pair{&lastText4Check, "Text8"}}) {
        if (*check && (*check)->action == actionNumber) {
            (*check)->staffConstant = staffConstant;
            (*check)->line = box(resultBox)->text();
        }
    }

    const bool text5Shown = box("Text5")->isVisible();
    const bool text8Shown = box("Text8")->isVisible();
    if (text5Shown && text8Shown)
        return Failure{"both result boxes are shown"};
    // Entering either answer box clears the other, which hides the other's result box.
    const bool secondShown = label("Label2")->isVisible();
    const bool redShown = label("Label6")->isVisible();
    if (text5Shown && (!secondShown || redShown))
        return Failure{"Text5 is shown but the height difference exercise is not"};
    if (text8Shown && (secondShown || !redShown))
        return Failure{"Text8 is shown but the black/red exercise is not"};
    if (std::optional<Failure> failure = checkResultBox("Text5", lastText3Check))
        return failure;
    if (std::optional<Failure> failure = checkResultBox("Text8", lastText4Check))
        return failure;

    if (control<QRadioButton>("Option1")->isChecked() !=
            (staffConstant == drill::firstStaffConstant) ||
        control<QRadioButton>("Option2")->isChecked() !=
            (staffConstant == drill::secondStaffConstant))
        return Failure{"the option shown selected is not the K last chosen, " +
                       QString::number(staffConstant)};

    // The exercise shown follows the answer box that has the focus.
    if (focus == box("Text3") && (!secondShown || redShown))
        return Failure{"Text3 has the focus but the height difference exercise is not shown"};
    if (focus == box("Text4") && (secondShown || !redShown))
        return Failure{"Text4 has the focus but the black/red exercise is not shown"};

    tally.draws += reseedsInAction;
    if (reportsInAction > 0)
        ++tally.overflowActions;
    if (text5Shown || text8Shown) {
        ++tally.resultBoxesSeen;
        const QString line = box(text8Shown ? "Text8" : "Text5")->text();
        if (line.endsWith(correctVerdict))
            ++tally.correctVerdictsSeen;
        if (line.startsWith(QLatin1String("Text")))
            ++tally.designTextsSeen;
    }
    return std::nullopt;
}

void RandomUserTest::click(QWidget* target) {
    stepsInAction.append(QJsonObject{{"click", target->objectName()}});
    WindowDriver::click(target);
}

void RandomUserTest::clickOption(const char* name) {
    stepsInAction.append(QJsonObject{{"clickOption", QLatin1String(name)}});
    WindowDriver::clickOption(name);
}

void RandomUserTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    static const QHash<int, QString> names{
        {Qt::Key_Return, "Return"},     {Qt::Key_Enter, "Enter"},         {Qt::Key_Tab, "Tab"},
        {Qt::Key_Backtab, "Shift+Tab"}, {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Space, "Space"},
        {Qt::Key_Left, "Left"},         {Qt::Key_Right, "Right"},         {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},         {Qt::Key_Shift, "Shift"},
    };
    if (!names.contains(key))
        qFatal("no replay name for key %d", int(key));
    stepsInAction.append(QJsonObject{{"key", names.value(key)}});
    WindowDriver::key(key, modifiers);
}

void RandomUserTest::type(const QString& text) {
    stepsInAction.append(QJsonObject{{"type", text}});
    WindowDriver::type(text);
}

// The controls whose state the drill's rules decide, as another front end shows them too.
QJsonObject RandomUserTest::replayControls() const {
    QJsonObject controls;
    for (const char* name :
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10"}) {
        const QLineEdit* b = box(name);
        QJsonObject state{{"text", b->text()}, {"shown", b->isVisible()}};
        if (QLatin1String(name) == QLatin1String("Text5") ||
            QLatin1String(name) == QLatin1String("Text8")) {
            state.insert("background", b->palette().color(QPalette::Base).name());
            state.insert("foreground", b->palette().color(QPalette::Text).name());
        }
        controls.insert(QLatin1String(name), state);
    }
    for (const char* name : {"Label1", "Label2", "Label3", "Label6", "Label7"}) {
        const QLabel* l = label(name);
        controls.insert(QLatin1String(name),
                        QJsonObject{{"text", l->text()}, {"shown", l->isVisible()}});
    }
    for (const char* name : {"Option1", "Option2"})
        controls.insert(QLatin1String(name),
                        QJsonObject{{"selected", control<QRadioButton>(name)->isChecked()}});
    return controls;
}

// What a user could see of every control, and where the focus is: texts, visibility, colours
// and selection.
QString RandomUserTest::stateOfEveryControl() const {
    QStringList fields;
    const auto colour = [](const QPalette& palette, QPalette::ColorRole role) {
        return palette.color(role).name();
    };
    for (const char* name :
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10"}) {
        const QLineEdit* b = box(name);
        fields << QStringLiteral("%1=\"%2\"%3 %4/%5 sel%6+%7")
                      .arg(QLatin1String(name), b->text(), b->isVisible() ? "" : " hidden",
                           colour(b->palette(), QPalette::Base),
                           colour(b->palette(), QPalette::Text))
                      .arg(b->selectionStart())
                      .arg(b->selectedText().size());
    }
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9", "Label10", "Label12", "Label13"}) {
        const QLabel* l = label(name);
        fields << QStringLiteral("%1=\"%2\"%3 %4")
                      .arg(QLatin1String(name), l->text(), l->isVisible() ? "" : " hidden",
                           colour(l->palette(), QPalette::WindowText));
    }
    for (const char* name : {"Option1", "Option2"})
        fields << QStringLiteral("%1=%2").arg(
            QLatin1String(name), control<QRadioButton>(name)->isChecked() ? "on" : "off");
    const QWidget* focus = QApplication::focusWidget();
    fields << QStringLiteral("focus=%1").arg(focus ? focus->objectName() : QStringLiteral("-"));
    return fields.join(QLatin1Char(' '));
}

void RandomUserTest::cleanup() { window.reset(); }

void RandomUserTest::randomUserKeepsTheWindowConsistent() {
    const std::uint64_t seed = seedFromEnvironment();
    const int actions = actionsFromEnvironment();
    qInfo("QELVORAN_SEED=%llu QELVORAN_ACTIONS=%d", static_cast<unsigned long long>(seed), actions);

    createWindow(seed);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), box("Text1"));

    QFile stateLog(qEnvironmentVariable("QELVORAN_STATE_LOG"));
    if (!stateLog.fileName().isEmpty())
        QVERIFY2(stateLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text),
                 qPrintable(stateLog.errorString()));

    QFile replayLog(qEnvironmentVariable("QELVORAN_REPLAY_LOG"));
    if (!replayLog.fileName().isEmpty())
        QVERIFY2(replayLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text),
                 qPrintable(replayLog.errorString()));

    std::deque<QString> recent;
    for (actionNumber = 1; actionNumber <= actions; ++actionNumber) {
        const ProblemOnDisplay before = problemOnDisplay();
        const std::uint64_t reseedsBefore = reseeds;
        const int reportsBefore = overflowReports;
        focusBefore = QApplication::focusWidget();
        enterPressedIn = nullptr;
        staffConstantBefore = staffConstant;

        stepsInAction = {};
        fractionsInAction = {};

        std::optional<Failure> failure;
        QString action;
        try {
            runAction(action);
            // The overflow report is queued behind the action.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        } catch (...) {
            failure = Failure{"an exception escaped from the window"};
        }
        recent.push_back(QStringLiteral("%1: %2").arg(actionNumber).arg(action));
        if (recent.size() > actionsShownOnFailure)
            recent.pop_front();
        if (stateLog.isOpen())
            stateLog.write(QStringLiteral("%1 %2 | %3 | reseeds %4 reports %5\n")
                               .arg(actionNumber)
                               .arg(action, stateOfEveryControl())
                               .arg(reseeds - reseedsBefore)
                               .arg(overflowReports - reportsBefore)
                               .toUtf8());
        if (replayLog.isOpen()) {
            const QJsonObject line{{"action", actionNumber},
                                   {"steps", stepsInAction},
                                   {"fractions", fractionsInAction},
                                   {"controls", replayControls()}};
            replayLog.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        }
        if (!failure)
            failure = checkAfterAction(before, int(reseeds - reseedsBefore),
                                       overflowReports - reportsBefore);
        if (failure) {
            qWarning("Last actions (seed %llu):", static_cast<unsigned long long>(seed));
            for (const QString& line : recent)
                qWarning("  %s", qPrintable(line));
            qWarning("Settings now: Text1 \"%s\" Text2 \"%s\" Text10 \"%s\", K %d",
                     qPrintable(box("Text1")->text()), qPrintable(box("Text2")->text()),
                     qPrintable(box("Text10")->text()), staffConstant);
            QFAIL(qPrintable(QStringLiteral("action %1, QELVORAN_SEED=%2: %3")
                                 .arg(actionNumber)
                                 .arg(seed)
                                 .arg(failure->message)));
        }
    }
    qInfo("%d draws tried, %d actions with an overflow report, %d shown result boxes checked "
          "(%d right answers, %d design texts)",
          tally.draws, tally.overflowActions, tally.resultBoxesSeen, tally.correctVerdictsSeen,
          tally.designTextsSeen);
}

QELVORAN_TEST_MAIN(RandomUserTest)
#include "random_user_test.moc"
