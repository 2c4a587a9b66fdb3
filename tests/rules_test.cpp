// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The drill's rules on a fake form that records every step and keeps the state a user would
// see: the cycle of both exercises, the nesting of handlers, and failed actions.

#include "rules/drill_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using drill::Colour;
using drill::Rgb;
using drill::SystemColour;
using rules::Control;
using rules::Key;

std::string name(Control control) { return std::string(rules::controlName(control)); }

// Turns a colour into a word, so recorded steps and expectations compare as plain strings. Any RGB
// other than the three listed reads "other", so an unexpected shade fails an expectation instead
// of matching one.
std::string colourName(const Colour& colour) {
    if (const auto* system = std::get_if<SystemColour>(&colour)) {
        switch (*system) {
        case SystemColour::Highlight:
            return "highlight";
        case SystemColour::ButtonFace:
            return "button face";
        }
    }
    const Rgb rgb = std::get<Rgb>(colour);
    if (rgb == Rgb{255, 0, 0})
        return "red";
    if (rgb == Rgb{0, 0, 255})
        return "blue";
    if (rgb == Rgb{0, 0, 0})
        return "black";
    return "other";
}

// The window's controls in their design state, and every step the rules take on them.
class FakeForm final : public rules::Form {
public:
    // The design texts. Label3 and Label7 keep "Label3" and "Label7" until a problem is drawn,
    // which is how tests see that nothing was drawn. Text1, Text2 and Text10 hold 15, 3000 and 6,
    // which nextFraction reads as the range and the tolerance. text() reads through at(), so
    // asking for a control missing here throws std::out_of_range.
    std::map<Control, std::string> texts{
        {Control::Text1, "15"},    {Control::Text2, "3000"},    {Control::Text3, ""},
        {Control::Text4, ""},      {Control::Text5, "Text5"},   {Control::Text6, "Text6"},
        {Control::Text7, "Text7"}, {Control::Text8, "Text8"},   {Control::Text10, "6"},
        {Control::Label1, ""},     {Control::Label2, ""},       {Control::Label3, "Label3"},
        {Control::Label6, ""},     {Control::Label7, "Label7"},
    };
    // Both subtrahend labels start shown, while the result boxes Text5 and Text8 and the scratch
    // boxes Text6 and Text7 start hidden.
    std::map<Control, bool> shown{
        {Control::Label2, true},  {Control::Label6, true}, {Control::Label3, false},
        {Control::Label7, false}, {Control::Text5, false}, {Control::Text6, false},
        {Control::Text7, false},  {Control::Text8, false},
    };
    // Text5 and Text8 start red. A result box that was never checked therefore still reads "red",
    // while its foreground reads "" through operator[].
    std::map<Control, std::string> backgrounds{{Control::Text5, "red"}, {Control::Text8, "red"}};
    std::map<Control, std::string> foregrounds;
    // Set by selectWholeText and cleared by setText. deliver's Type case reads it to decide
    // whether the first typed character replaces the text.
    std::map<Control, bool> wholeTextSelected;
    // Starting on a setting box means the first clickInto or tabInto of an answer box is a focus
    // change, so focusGained runs and a problem is drawn.
    Control focus = Control::Text1;
    // load() reads this option. Option1 gives K 4687 and Option2 gives 4787, as
    // LoadTakesKFromTheSelectedOption shows.
    Control selectedOption = Control::Option1;
    // Counts reportOverflow calls, so a test can check that a failed action is reported exactly
    // once.
    int reports = 0;
    std::vector<std::string> steps;
    // Lets a test act as a front end that reports its own steps back as events.
    std::function<void(const std::string& step)> afterStep;

    std::string text(Control control) const override { return texts.at(control); }
    // Also drops any selection, so a character typed after the rules set a text appends to it
    // rather than replacing it.
    void setText(Control control, std::string_view text) override {
        texts[control] = std::string(text);
        wholeTextSelected[control] = false;
        record("set " + name(control) + " \"" + std::string(text) + "\"");
    }
    void selectWholeText(Control box) override {
        wholeTextSelected[box] = true;
        record("select all of " + name(box));
    }
    void setVisible(Control control, bool visible) override {
        shown[control] = visible;
        record((visible ? "show " : "hide ") + name(control));
    }
    void setBackground(Control box, const Colour& colour) override {
        backgrounds[box] = colourName(colour);
        record("background of " + name(box) + " " + colourName(colour));
    }
    void setForeground(Control box, const Colour& colour) override {
        foregrounds[box] = colourName(colour);
        record("text colour of " + name(box) + " " + colourName(colour));
    }
    void setFocus(Control box) override {
        focus = box;
        record("focus " + name(box));
    }
    bool isSelected(Control option) const override { return option == selectedOption; }
    void select(Control option) override {
        selectedOption = option;
        record("select " + name(option));
    }
    void problemShown() override { record("problem shown"); }
    void reportOverflow() override {
        ++reports;
        record("report overflow");
    }

private:
    // The step is stored before afterStep runs. Any nested step the hook causes is therefore
    // recorded after the step that caused it.
    void record(const std::string& step) {
        steps.push_back(step);
        if (afterStep)
            afterStep(step);
    }
};

// A station to draw, as the three readings the fractions will give.
struct Station {
    // Readings as the labels show them. The height difference is firstBlack - secondBlack, and the
    // black/red difference is firstBlack + K - redReading: 1234 + 4687 - 5915 = 6.
    int firstBlack;
    int secondBlack;
    int redReading;
};

// A user's event, as a front end delivers it.
struct Event {
    // ClickInto gains the focus only if it moves. TabInto gains the focus without a click. ClickOn
    // clicks without focusGained. Type sends a change and a non-Enter release per character.
    // SetSetting changes a box's text with no key release.
    enum Kind { ClickInto, TabInto, ClickOn, Type, Release, ReleaseEnter, SetSetting } kind;
    Control control;
    // Used only by Type and SetSetting.
    std::string text = {};
};

Event clickInto(Control box) { return {Event::ClickInto, box}; }
Event tabInto(Control box) { return {Event::TabInto, box}; }
Event clickOn(Control control) { return {Event::ClickOn, control}; }
Event type(Control box, std::string text) { return {Event::Type, box, std::move(text)}; }
Event release(Control box) { return {Event::Release, box}; }
Event enter(Control box) { return {Event::ReleaseEnter, box}; }
Event setting(Control box, std::string text) { return {Event::SetSetting, box, std::move(text)}; }

class RulesTest : public testing::Test {
protected:
    // The engine draws through nextFraction and gets a clock that counts up by one on each
    // reading. load() then runs as it would at start-up, taking K from the selected option.
    RulesTest()
        : rules(form, drill::DrillEngine([this] { return nextFraction(); },
                                         [this] { return ++clockReadings; })) {
        rules.load();
    }

    // The fractions that draw each station with the settings then in the boxes and the K
    // then chosen (the middle of each reading's slot, exact in a float).
    void willDraw(std::initializer_list<Station> stations) {
        for (const Station& station : stations)
            toDraw.push_back(station);
    }

    void run(const std::vector<Event>& events) {
        for (const Event& event : events)
            deliver(event);
    }

    void deliver(const Event& event) {
        switch (event.kind) {
        // Because focusGained is skipped when the box already has the focus, clicking the focused
        // answer box only clears it and draws nothing.
        case Event::ClickInto:
            // The press moves the focus, then its release is the click.
            if (form.focus != event.control) {
                form.focus = event.control;
                rules.focusGained(event.control);
            }
            rules.click(event.control);
            return;
        case Event::TabInto:
            form.focus = event.control;
            rules.focusGained(event.control);
            return;
        // Moves the focus silently: a setting box or option gets only its click handling, never
        // focusGained.
        case Event::ClickOn:
            form.focus = event.control;
            rules.click(event.control);
            return;
        // Every character runs the change handling and a key release, so an answer is checked
        // after each letter; "USER" is acted on as soon as its last letter lands.
        case Event::Type:
            // A typed character replaces a selected text.
            for (char c : event.text) {
                std::string& text = form.texts[event.control];
                if (form.wholeTextSelected[event.control])
                    text.clear();
                form.wholeTextSelected[event.control] = false;
                text.push_back(c);
                rules.changed(event.control);
                rules.keyReleased(event.control, Key::Other);
            }
            return;
        case Event::Release:
            rules.keyReleased(event.control, Key::Other);
            return;
        case Event::ReleaseEnter:
            rules.keyReleased(event.control, Key::Enter);
            return;
        // No key release follows, so a setting changed this way takes effect only when something
        // next draws.
        case Event::SetSetting:
            form.texts[event.control] = event.text;
            rules.changed(event.control);
            return;
        }
    }

    // Label1, Label2 and Label6 hold the readings. Label3 holds the height difference and Label7
    // the black/red difference, in the forms the labels show, such as "0567".
    void expectProblem(const std::string& first, const std::string& second, const std::string& red,
                       const std::string& heightDiff, const std::string& blackRedDiff) {
        EXPECT_EQ(form.texts[Control::Label1], first);
        EXPECT_EQ(form.texts[Control::Label2], second);
        EXPECT_EQ(form.texts[Control::Label6], red);
        EXPECT_EQ(form.texts[Control::Label3], heightDiff);
        EXPECT_EQ(form.texts[Control::Label7], blackRedDiff);
    }

    FakeForm form;
    std::deque<Station> toDraw;
    std::deque<float> fractions;
    std::uint64_t clockReadings = 0;
    // Declared after form and the queues, and members are built in declaration order. The lambdas
    // and references handed to the constructor therefore point at members that already exist.
    rules::DrillRules rules;

private:
    // Turns a Station into the three fractions that should draw it, using the boxes and K as they
    // are at draw time. With 15, 3000 and 6 and K 4687, station {1234, 567, 5915} has span 2986
    // and first fraction 1219.5/2986. Its offset is 5915 - 1234 - 4687 = -6 and width 13, so the
    // third fraction is 0.5/13.
    float nextFraction() {
        // Fractions a test put in the queue itself are used before any station. All three of a
        // station's fractions are computed together, so the settings and K are read once per
        // station.
        if (fractions.empty()) {
            if (toDraw.empty())
                ADD_FAILURE() << "a problem was drawn that the test did not expect";
            const Station station = toDraw.empty() ? Station{15, 15, 4702} : toDraw.front();
            if (!toDraw.empty())
                toDraw.pop_front();
            const double min = drill::parseNumber(form.texts[Control::Text1]);
            const double max = drill::parseNumber(form.texts[Control::Text2]);
            const double tolerance = drill::parseNumber(form.texts[Control::Text10]);
            const double span = max - min + 1;
            const double width = 2 * tolerance + 1;
            const double offset = station.redReading - station.firstBlack - rules.staffConstant();
            fractions = {static_cast<float>((station.firstBlack - min + 0.5) / span),
                         static_cast<float>((station.secondBlack - min + 0.5) / span),
                         static_cast<float>((offset + tolerance + 0.5) / width)};
        }
        const float fraction = fractions.front();
        fractions.pop_front();
        return fraction;
    }
};

// --- The cycle -------------------------------------------------------------------------------

TEST_F(RulesTest, NothingIsDrawnBeforeAnAnswerBoxIsEntered) {
    // Text1 and Text2 are reached by clickOn, which never calls focusGained, so typing a setting
    // draws nothing.
    run({clickOn(Control::Text1), type(Control::Text1, "20"), clickOn(Control::Text2)});
    // The three reading labels stay empty and Label3 and Label7 keep their design texts, proving
    // no problem was drawn.
    expectProblem("", "", "", "Label3", "Label7");
    EXPECT_TRUE(form.shown[Control::Label2]);
    EXPECT_TRUE(form.shown[Control::Label6]);
    EXPECT_EQ(rules.staffConstant(), 4687);
    EXPECT_EQ(form.reports, 0);
}

// One row: a user's events, then what the result box of the exercise shows.
struct CycleCase {
    const char* name;
    std::vector<Event> events;
    Control resultBox;
    bool resultShown;
    std::string resultLine;
    std::string background;
    std::string foreground;
};

// Makes gtest print the case name rather than the struct's bytes when a row fails.
void PrintTo(const CycleCase& cycle, std::ostream* out) { *out << cycle.name; }

class CycleTest : public RulesTest, public testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTest, ResultBoxShowsTheVerdictOnTheAnswerJustGiven) {
    // The third station is needed only by rows with two Enters: the first problem is drawn on
    // entering and each Enter draws the next. Stations left undrawn cause no failure.
    willDraw({{1234, 567, 5915}, {2000, 1000, 6690}, {2000, 1000, 6690}});
    run(GetParam().events);
    EXPECT_EQ(form.shown[GetParam().resultBox], GetParam().resultShown);
    EXPECT_EQ(form.texts[GetParam().resultBox], GetParam().resultLine);
    EXPECT_EQ(form.backgrounds[GetParam().resultBox], GetParam().background);
    EXPECT_EQ(form.foregrounds[GetParam().resultBox], GetParam().foreground);
    EXPECT_EQ(form.reports, 0);
}

// The name lambda turns each case name into the test-name suffix, so the names must stay unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cycles, CycleTest,
    testing::Values(
        CycleCase{"TypingChecksIntoTheHiddenResultBox",
                  {clickInto(Control::Text3), type(Control::Text3, "667")},
                  Control::Text5,
                  false,
                  "1234 - 0567=667   正确",
                  "button face",
                  "blue"},
        CycleCase{"EnterShowsTheVerdict",
                  {clickInto(Control::Text3), type(Control::Text3, "667"), enter(Control::Text3)},
                  Control::Text5,
                  true,
                  "1234 - 0567=667   正确",
                  "button face",
                  "blue"},
        CycleCase{"WrongHeightDifferenceQuotesTheFourDigitForm",
                  {clickInto(Control::Text3), type(Control::Text3, "600"), enter(Control::Text3)},
                  Control::Text5,
                  true,
                  "1234 - 0567=600   错误，应等于0667",
                  "red",
                  "black"},
        CycleCase{"BlackRedCheckRight",
                  {clickInto(Control::Text4), type(Control::Text4, "6"), enter(Control::Text4)},
                  Control::Text8,
                  true,
                  "1234+4687 - 5915=6   正确",
                  "button face",
                  "blue"},
        CycleCase{"BlackRedCheckWrongQuotesThePlainForm",
                  {clickInto(Control::Text4), type(Control::Text4, "5"), enter(Control::Text4)},
                  Control::Text8,
                  true,
                  "1234+4687 - 5915=5   错误，应等于6",
                  "red",
                  "black"},
        CycleCase{"NextAnswerHidesTheVerdictAgain",
                  {clickInto(Control::Text3), type(Control::Text3, "667"), enter(Control::Text3),
                   type(Control::Text3, "1")},
                  Control::Text5,
                  false,
                  "2000 - 1000=1   错误，应等于1000",
                  "red",
                  "black"},
        // The selected answer is replaced by the next one typed.
        CycleCase{"SecondAnswerIsCheckedAgainstTheSecondProblem",
                  {clickInto(Control::Text3), type(Control::Text3, "667"), enter(Control::Text3),
                   type(Control::Text3, "1000"), enter(Control::Text3)},
                  Control::Text5,
                  true,
                  "2000 - 1000=1000   正确",
                  "button face",
                  "blue"},
        // Tabbing in draws but runs no check of Text3: its design text and colour show.
        CycleCase{"EnterBeforeAnyCheckShowsTheDesignText",
                  {tabInto(Control::Text3), enter(Control::Text3)},
                  Control::Text5,
                  true,
                  "Text5",
                  "red",
                  ""},
        // A click clears the answer, which is a change: the empty answer reads as 0.
        CycleCase{"EnterOnTheClearedAnswerShowsTheVerdictOnIt",
                  {clickInto(Control::Text3), enter(Control::Text3)},
                  Control::Text5,
                  true,
                  "1234 - 0567=   错误，应等于0667",
                  "red",
                  "black"},
        CycleCase{"EnterInASettingBoxDoesNothing",
                  {clickInto(Control::Text3), type(Control::Text3, "667"), clickOn(Control::Text1),
                   enter(Control::Text1)},
                  Control::Text5,
                  false,
                  "1234 - 0567=667   正确",
                  "button face",
                  "blue"},
        // Clearing Text3 when Text4 is entered is a change of Text3, also when it is empty.
        CycleCase{"EnteringTheOtherExerciseHidesTheShownVerdict",
                  {clickInto(Control::Text3), enter(Control::Text3), clickInto(Control::Text4)},
                  Control::Text5,
                  false,
                  "2000 - 1000=   错误，应等于1000",
                  "red",
                  "black"},
        CycleCase{"UserTypedAsTheAnswerActsAsEnter",
                  {clickInto(Control::Text3), type(Control::Text3, "USER")},
                  Control::Text5,
                  true,
                  "1234 - 0567=USER   错误，应等于0667",
                  "red",
                  "black"},
        CycleCase{
            "UserInLowerCaseIsJustAWrongAnswer",
            {clickInto(Control::Text3), type(Control::Text3, "user"), release(Control::Text3)},
            Control::Text5,
            false,
            "1234 - 0567=user   错误，应等于0667",
            "red",
            "black"},
        CycleCase{"KeyOtherThanEnterShowsNothing",
                  {clickInto(Control::Text4), type(Control::Text4, "6"), release(Control::Text4)},
                  Control::Text8,
                  false,
                  "1234+4687 - 5915=6   正确",
                  "button face",
                  "blue"}),
    [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

TEST_F(RulesTest, EnterDrawsTheNextProblemAndSelectsTheAnswer) {
    willDraw({{1234, 567, 5915}, {2000, 1000, 6690}});
    run({clickInto(Control::Text3), type(Control::Text3, "667"), enter(Control::Text3)});
    // After the check of 667, the second station shows: 2000 - 1000 = 1000 as the height
    // difference and 2000 + 4687 - 6690 = -3 as the black/red difference.
    expectProblem("2000", "1000", "6690", "1000", "-3");
    EXPECT_EQ(form.texts[Control::Text3], "667");
    // Left selected, the answer is replaced by the next character typed.
    EXPECT_TRUE(form.wholeTextSelected[Control::Text3]);
    EXPECT_EQ(form.texts[Control::Text7], "667"); // the scratch box of the checked problem
}

TEST_F(RulesTest, EachExerciseShowsItsOwnSubtrahend) {
    // Two stations are needed because each of the two focus changes draws a problem.
    willDraw({{1234, 567, 5915}, {1234, 567, 5915}});
    run({clickInto(Control::Text4)});
    EXPECT_TRUE(form.shown[Control::Label6]);
    EXPECT_FALSE(form.shown[Control::Label2]);
    run({clickInto(Control::Text3)});
    EXPECT_FALSE(form.shown[Control::Label6]);
    EXPECT_TRUE(form.shown[Control::Label2]);
}

TEST_F(RulesTest, ClickIntoTheFocusedAnswerBoxClearsItWithoutANewProblem) {
    willDraw({{1234, 567, 5915}});
    // The second clickInto finds Text3 already focused, so no second problem is drawn. Its click
    // clears the answer, and the empty answer is checked against the one problem drawn.
    run({clickInto(Control::Text3), type(Control::Text3, "600"), clickInto(Control::Text3)});
    expectProblem("1234", "0567", "5915", "0667", "6");
    EXPECT_EQ(form.texts[Control::Text3], "");
    EXPECT_EQ(form.texts[Control::Text5], "1234 - 0567=   错误，应等于0667");
}

TEST_F(RulesTest, UserDrawsAgainAtEveryReleaseWhileItStays) {
    // Three draws happen: one on entering, one when the typed "R" completes "USER", and one on the
    // release after it. The last gives 1500 - 1500 = 0000 and 1500 + 4687 - 6190 = -3.
    willDraw({{1234, 567, 5915}, {2000, 1000, 6690}, {1500, 1500, 6190}});
    run({clickInto(Control::Text3), type(Control::Text3, "USER"), release(Control::Text3)});
    expectProblem("1500", "1500", "6190", "0000", "-3");
    EXPECT_TRUE(form.wholeTextSelected[Control::Text3]);
}

TEST_F(RulesTest, SettingsTakeEffectAtTheNextProblem) {
    willDraw({{1234, 567, 5915}});
    // Changed mid-problem: the labels keep the problem drawn with 15 to 3000.
    run({clickInto(Control::Text3), setting(Control::Text1, "500"),
         setting(Control::Text2, "500")});
    expectProblem("1234", "0567", "5915", "0667", "6");
    // With 500 to 500, span is 1 and each black fraction is 0.5. Red 5193 gives offset 5193 - 500
    // - 4687 = 6, so the third fraction is 12.5/13, and Label7 shows 500 + 4687 - 5193 = -6.
    willDraw({{500, 500, 5193}});
    run({enter(Control::Text3)});
    expectProblem("0500", "0500", "5193", "0000", "-6");
}

// The option handler draws nothing itself: the focus it moves to Text4 draws, also when Text4
// had the focus before the click.
TEST_F(RulesTest, ChoosingKDrawsInTheBlackRedCheckWithTheNewK) {
    // The second station is drawn with K 4787, giving the same offset: 6015 - 1234 - 4787 = -6.
    willDraw({{1234, 567, 5915}, {1234, 567, 6015}});
    run({clickInto(Control::Text4), clickOn(Control::Option2), type(Control::Text4, "6")});
    EXPECT_EQ(rules.staffConstant(), 4787);
    EXPECT_EQ(form.focus, Control::Text4);
    expectProblem("1234", "0567", "6015", "0667", "6");
    EXPECT_EQ(form.texts[Control::Text8], "1234+4787 - 6015=6   正确");
    // Choosing Option1 draws again, so one more station is queued.
    willDraw({{1234, 567, 5915}});
    run({clickOn(Control::Option1)});
    EXPECT_EQ(rules.staffConstant(), 4687);
}

TEST_F(RulesTest, LoadTakesKFromTheSelectedOption) {
    FakeForm second;
    second.selectedOption = Control::Option2;
    // Built on a form of its own, so only the selected option differs from the fixture.
    rules::DrillRules secondRules(second);
    secondRules.load();
    EXPECT_EQ(secondRules.staffConstant(), 4787);
}

TEST_F(RulesTest, ClickInASettingBoxSelectsItsText) {
    // Setting boxes are reached by clickOn, so nothing is drawn and no station is queued.
    for (Control box : {Control::Text1, Control::Text2, Control::Text10}) {
        run({clickOn(box)});
        EXPECT_TRUE(form.wholeTextSelected[box]) << name(box);
    }
}

// --- Nesting ---------------------------------------------------------------------------------

const std::vector<std::string> enteringText4AfterAnAnswerInText3 = {
    // Focus gained by Text4.
    "show Label6",
    "hide Label2",
    "set Text3 \"\"",
    // Text3's change handling, nested: the empty answer checked against the old problem.
    "hide Text5",
    "set Text7 \"667\"",
    "background of Text5 red",
    "text colour of Text5 black",
    "set Text5 \"1234 - 0567=   错误，应等于0667\"",
    // The new problem.
    "set Label1 \"2000\"",
    "set Label2 \"1000\"",
    "set Label3 \"1000\"",
    "set Label6 \"6690\"",
    "set Label7 \"-3\"",
    "problem shown",
    // The click that follows clears Text4, whose change handling checks it at once.
    "set Text4 \"\"",
    "hide Text8",
    "set Text6 \"-3\"",
    "background of Text8 red",
    "text colour of Text8 black",
    "set Text8 \"2000+4687 - 6690=   错误，应等于-3\"",
};

TEST_F(RulesTest, SettingAnAnswerTextRunsItsChangeHandlingAtOnce) {
    willDraw({{1234, 567, 5915}, {2000, 1000, 6690}});
    run({clickInto(Control::Text3), type(Control::Text3, "667")});
    // Clearing the steps leaves only the steps of entering Text4 to compare.
    form.steps.clear();
    run({clickInto(Control::Text4)});
    // Compares the whole list, so any step that is missing, added or out of order fails.
    EXPECT_EQ(form.steps, enteringText4AfterAnAnswerInText3);
}

// A front end may report its own steps back (Qt reports a text it was given as changed, and a
// focus it was told to move as gained): that is no second event.
TEST_F(RulesTest, EventsCausedByARunningActionAreIgnored) {
    willDraw({{1234, 567, 5915}, {2000, 1000, 6690}});
    run({clickInto(Control::Text3), type(Control::Text3, "667")});
    form.steps.clear();
    // The hook runs inside record, while the action that set the text or moved the focus is still
    // running. Each echoed event is therefore nested in it, and matching the same list as the test
    // above shows it added no steps.
    form.afterStep = [this](const std::string& step) {
        for (Control box : {Control::Text3, Control::Text4}) {
            if (step.starts_with("set " + name(box) + " "))
                rules.changed(box);
            if (step == "focus " + name(box))
                rules.focusGained(box);
        }
    };
    run({clickInto(Control::Text4)});
    EXPECT_EQ(form.steps, enteringText4AfterAnAnswerInText3);
}

TEST_F(RulesTest, OptionClickMovesTheFocusThenRunsItsHandlingInside) {
    willDraw({{1234, 567, 5915}});
    // The focus starts on Text1, so moving it to Text4 raises focusGained, which draws inside the
    // option's handling.
    run({clickOn(Control::Option2)});
    // ASSERT ends the test on failure, keeping the indexing below in range.
    ASSERT_GE(form.steps.size(), 4u);
    EXPECT_EQ(form.steps[0], "focus Text4");
    EXPECT_EQ(form.steps[1], "show Label6");
    EXPECT_EQ(form.steps.back(), "problem shown");
}

// --- Failed actions --------------------------------------------------------------------------

TEST_F(RulesTest, OverflowStopsTheActionAtTheFailingStepAndIsReportedOnce) {
    // Text1 then reads as 40000, and the next draw that reads the settings fails.
    run({setting(Control::Text1, "4e4")});
    form.steps.clear();
    // Clearing Text4 on entering Text3 checks the empty answer against empty labels before the
    // settings are read; hence the line "+4687 - =" and the scratch text "0".
    run({tabInto(Control::Text3)});
    const std::vector<std::string> expected = {
        "hide Label6",
        "show Label2",
        "set Text4 \"\"",
        "hide Text8",
        "set Text6 \"0\"",
        "background of Text8 button face",
        "text colour of Text8 blue",
        "set Text8 \"+4687 - =   正确\"",
        // Reading the settings overflows: nothing is drawn.
        "report overflow",
    };
    EXPECT_EQ(form.steps, expected);
    // The labels keep their design state: the failure came before any label was set.
    expectProblem("", "", "", "Label3", "Label7");
}

// The click that follows the failed focus handling is an action of its own.
TEST_F(RulesTest, EachFailedActionIsReportedOnce) {
    // The focus changes to Text3 and then to Text4 each try to draw, and each fails and is
    // reported once.
    run({setting(Control::Text1, "4e4"), clickInto(Control::Text3), clickInto(Control::Text4)});
    EXPECT_EQ(form.reports, 2);
}

TEST_F(RulesTest, FailedKChoiceIsUndone) {
    willDraw({{1234, 567, 5915}});
    // Text2 then reads as 9e99, so the draw that the Option2 choice leads to fails.
    run({clickInto(Control::Text4), setting(Control::Text2, "9e99")});
    form.steps.clear();
    run({clickOn(Control::Option2)});
    EXPECT_EQ(rules.staffConstant(), 4687);
    EXPECT_EQ(form.selectedOption, Control::Option1);
    EXPECT_EQ(form.reports, 1);
    ASSERT_GE(form.steps.size(), 2u);
    // Option1 is selected again before the report, so K and the option are restored by the time
    // the overflow is reported.
    EXPECT_EQ(form.steps[form.steps.size() - 2], "select Option1");
    EXPECT_EQ(form.steps.back(), "report overflow");
    // The problem on display was drawn with the K still chosen.
    expectProblem("1234", "0567", "5915", "0667", "6");
}

// A drawn red reading above 32767 fails at Enter: the verdict is not shown, the labels keep
// the problem it answers.
TEST_F(RulesTest, FailedEnterShowsNoVerdict) {
    willDraw({{1234, 567, 5915}});
    run({clickInto(Control::Text4), type(Control::Text4, "6"), setting(Control::Text1, "3e4"),
         setting(Control::Text2, "3e4")});
    // Set directly, so nextFraction serves these before any station. Both blacks read 30000
    // because the span is 1. 0.99 × 13 = 12.87 falls in slot 12, offset 12 - 6 = 6, so red is
    // 30000 + 4687 + 6 = 34693.
    fractions = {0.5f, 0.5f, 0.99f};
    run({enter(Control::Text4)});
    EXPECT_EQ(form.reports, 1);
    EXPECT_FALSE(form.shown[Control::Text8]);
    expectProblem("1234", "0567", "5915", "0667", "6");
    // The answer is still selected after the failure, so the next key typed replaces it.
    EXPECT_TRUE(form.wholeTextSelected[Control::Text4]);
}

// The settings are read only when a key release draws: a bad setting is not reported again at
// every key released in Text4.
TEST_F(RulesTest, KeyReleaseThatDrawsNothingReadsNoSettings) {
    willDraw({{1234, 567, 5915}});
    // Text4 is typed and released without Enter, so nothing draws and the bad Text1 is never read.
    run({clickInto(Control::Text4), setting(Control::Text1, "4e4"), type(Control::Text4, "6"),
         release(Control::Text4)});
    EXPECT_EQ(form.reports, 0);
}

TEST_F(RulesTest, ActionsAfterAFailedOneRunToTheEnd) {
    // Only entering Text3 fails here. Text1 is then set back to 15 before anything draws again.
    run({setting(Control::Text1, "4e4"), clickInto(Control::Text3), setting(Control::Text1, "15")});
    willDraw({{1234, 567, 5915}, {2000, 1000, 6690}});
    run({tabInto(Control::Text4), type(Control::Text4, "6"), enter(Control::Text4)});
    // The one report is from the earlier failure. The tab, the check of 1234 + 4687 - 5915 = 6 and
    // the Enter all complete.
    EXPECT_EQ(form.reports, 1);
    EXPECT_TRUE(form.shown[Control::Text8]);
    EXPECT_EQ(form.texts[Control::Text8], "1234+4687 - 5915=6   正确");
}

} // namespace
