// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drill/answer_check.h"
#include "drill/drill_engine.h"
#include "form.h"

#include <string_view>

namespace rules {

// One exercise's controls, a row of the form.
struct ExerciseControls {
    drill::Exercise exercise;
    Control answerBox;
    Control resultBox;     // the verdict, shown after Enter
    Control scratchBox;    // hidden: the expected answer as the checker reads it
    Control expectedLabel; // hidden: the expected answer as drawn
    Control subtrahend;    // the reading taken away: second black, or red
};

inline constexpr ExerciseControls heightDifference{drill::Exercise::HeightDifference,
                                                   Control::Text3,
                                                   Control::Text5,
                                                   Control::Text7,
                                                   Control::Label3,
                                                   Control::Label2};
inline constexpr ExerciseControls blackRedCheck{drill::Exercise::BlackRedCheck,
                                                Control::Text4,
                                                Control::Text8,
                                                Control::Text6,
                                                Control::Label7,
                                                Control::Label6};

// An option button and the staff constant it chooses.
struct StaffOption {
    Control option;
    drill::Int16 staffConstant;
};

inline constexpr StaffOption staffOptions[] = {{Control::Option1, drill::firstStaffConstant},
                                               {Control::Option2, drill::secondStaffConstant}};

// What the user is told when an action overflows.
inline constexpr std::string_view overflowCaption = "溢出";
// Two sentences on two lines: left to wrap as one paragraph, a message box breaks the second
// inside a word.
inline constexpr std::string_view overflowMessage = "溢出：数值超出 -32768～32767 的范围。\n"
                                                    "请检查黑尺读数范围和黑红面读数差范围的设置。";

// What each event of the window does, in order: the drill's whole cycle. Enter an answer box to
// get a problem, type (each change is checked into the hidden result box), press Enter to see
// the verdict and get the next problem. A front end delivers the user's events and carries out
// the steps on its controls (Form); nothing of the drill is decided anywhere else.
//
// Each event the front end delivers is one action. Within it:
//
//   Nesting. A step that sets an answer box's text (also to the text it already holds) runs
//   that box's change handling at once, inside the step; a step that moves the focus runs the
//   focus-gained handling of the box it moves to. These rules run that handling themselves, for
//   every front end alike. So a front end delivers only what the user did: a change the user
//   made (typing, deleting, pasting, an input method's text), never one a step made; and an
//   event that comes while an action runs, caused by one of its own steps, is not the user's
//   and is ignored here.
//
//   Failure. An overflow (drill::OverflowError) stops the action at the failing step, together
//   with every handling it is nested in; what was written before it stays. A K chosen by a
//   failed action is undone, so that the K selected is the one the problem on display was
//   drawn with. The front end is then asked once for a report (Form::reportOverflow). Nothing
//   is thrown out of these calls (noexcept: any other error ends the program there, before it
//   could unwind through a front end's frames).
//
// What a front end decides before it delivers an event: that a focus change counts as gained
// only when the focus moves between two controls of the window (not when the window becomes
// active again); that a key's release counts only when its press went to the same box and was
// no repeat of a held key; that the Enter character is discarded at its press.
class DrillRules {
public:
    explicit DrillRules(Form& form, drill::DrillEngine engine = drill::DrillEngine());

    DrillRules(const DrillRules&) = delete;
    DrillRules& operator=(const DrillRules&) = delete;

    // The window's load: once, when its controls are in their design state, before it shows.
    void load() noexcept;
    // Events of the user; those of a control without a handler do nothing.
    void click(Control control) noexcept;
    void focusGained(Control box) noexcept;
    void keyReleased(Control box, Key key) noexcept;
    void changed(Control box) noexcept;

    drill::Int16 staffConstant() const { return engine_.staffConstant(); }

private:
    // Handlers, named by control and event.
    void onLoad();
    void onOption1Click();
    void onOption2Click();
    void onText1Click();
    void onText2Click();
    void onText10Click();
    void onText3Click();
    void onText4Click();
    void onText3FocusGained();
    void onText4FocusGained();
    void onText3KeyReleased(Key key);
    void onText4KeyReleased(Key key);
    void onText3Changed();
    void onText4Changed();

    template <typename Handler> void runAction(Handler&& handler);

    void chooseStaffConstant(const StaffOption& chosen);
    void revealVerdictAndDrawNext(const ExerciseControls& exercise, Key key);
    drill::DrillSettings readSettings() const;
    void drawAndShowProblem();
    void showProblem(const drill::Problem& problem);
    void checkAnswerAndShowVerdict(const ExerciseControls& exercise);

    // Steps that run another handler at once, nested inside the running one.
    void setAnswerText(const ExerciseControls& exercise, std::string_view text);
    void moveFocusTo(const ExerciseControls& exercise);

    Form& form_;
    drill::DrillEngine engine_;
    bool actionRunning_ = false;
};

} // namespace rules
