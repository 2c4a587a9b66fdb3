// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "drill_rules.h"

#include <utility>

namespace rules {
namespace {

constexpr std::string_view userText = "USER";

} // namespace

std::string_view controlName(Control control) {
    switch (control) {
    case Control::Text1:
        return "Text1";
    case Control::Text2:
        return "Text2";
    case Control::Text3:
        return "Text3";
    case Control::Text4:
        return "Text4";
    case Control::Text5:
        return "Text5";
    case Control::Text6:
        return "Text6";
    case Control::Text7:
        return "Text7";
    case Control::Text8:
        return "Text8";
    case Control::Text10:
        return "Text10";
    case Control::Label1:
        return "Label1";
    case Control::Label2:
        return "Label2";
    case Control::Label3:
        return "Label3";
    case Control::Label6:
        return "Label6";
    case Control::Label7:
        return "Label7";
    case Control::Option1:
        return "Option1";
    case Control::Option2:
        return "Option2";
    }
    return {};
}

DrillRules::DrillRules(Form& form, drill::DrillEngine engine)
    : form_(form), engine_(std::move(engine)) {}

// The one place an action starts and ends: an overflow anywhere inside it, nested handlers
// included, ends up here, and the user is told once.
template <typename Handler> void DrillRules::runAction(Handler&& handler) {
    if (actionRunning_)
        return; // caused by a step of the running action, which runs its own nested handling
    actionRunning_ = true;
    try {
        handler();
        actionRunning_ = false;
    } catch (const drill::OverflowError&) {
        actionRunning_ = false;
        form_.reportOverflow();
    }
}

void DrillRules::load() noexcept {
    runAction([this] { onLoad(); });
}

void DrillRules::click(Control control) noexcept {
    runAction([this, control] {
        switch (control) {
        case Control::Option1:
            return onOption1Click();
        case Control::Option2:
            return onOption2Click();
        case Control::Text1:
            return onText1Click();
        case Control::Text2:
            return onText2Click();
        case Control::Text10:
            return onText10Click();
        case Control::Text3:
            return onText3Click();
        case Control::Text4:
            return onText4Click();
        default:
            return;
        }
    });
}

void DrillRules::focusGained(Control box) noexcept {
    runAction([this, box] {
        if (box == Control::Text3)
            onText3FocusGained();
        else if (box == Control::Text4)
            onText4FocusGained();
    });
}

void DrillRules::keyReleased(Control box, Key key) noexcept {
    runAction([this, box, key] {
        if (box == Control::Text3)
            onText3KeyReleased(key);
        else if (box == Control::Text4)
            onText4KeyReleased(key);
    });
}

void DrillRules::changed(Control box) noexcept {
    runAction([this, box] {
        if (box == Control::Text3)
            onText3Changed();
        else if (box == Control::Text4)
            onText4Changed();
    });
}

void DrillRules::onLoad() {
    for (const StaffOption& staff : staffOptions) {
        if (form_.isSelected(staff.option))
            engine_.setStaffConstant(staff.staffConstant);
    }
}

void DrillRules::onOption1Click() { chooseStaffConstant(staffOptions[0]); }
void DrillRules::onOption2Click() { chooseStaffConstant(staffOptions[1]); }

void DrillRules::onText1Click() { form_.selectWholeText(Control::Text1); }
void DrillRules::onText2Click() { form_.selectWholeText(Control::Text2); }
void DrillRules::onText10Click() { form_.selectWholeText(Control::Text10); }

void DrillRules::onText3Click() { setAnswerText(heightDifference, ""); }
void DrillRules::onText4Click() { setAnswerText(blackRedCheck, ""); }

// Entering an answer box shows the reading its exercise takes away, clears the other answer
// and draws a new problem.
void DrillRules::onText3FocusGained() {
    form_.setVisible(Control::Label6, false);
    form_.setVisible(Control::Label2, true);
    setAnswerText(blackRedCheck, "");
    drawAndShowProblem();
}

void DrillRules::onText4FocusGained() {
    form_.setVisible(Control::Label6, true);
    form_.setVisible(Control::Label2, false);
    setAnswerText(heightDifference, "");
    drawAndShowProblem();
}

void DrillRules::onText3KeyReleased(Key key) { revealVerdictAndDrawNext(heightDifference, key); }
void DrillRules::onText4KeyReleased(Key key) { revealVerdictAndDrawNext(blackRedCheck, key); }

void DrillRules::onText3Changed() { checkAnswerAndShowVerdict(heightDifference); }
void DrillRules::onText4Changed() { checkAnswerAndShowVerdict(blackRedCheck); }

// A click on an option button takes the focus; giving it to Text4 draws a problem with the new
// K there. When that drawing fails, K and the selected option go back to what they were, so
// that the K on screen is the one the problem on display was drawn with.
void DrillRules::chooseStaffConstant(const StaffOption& chosen) {
    const drill::Int16 before = engine_.staffConstant();
    engine_.setStaffConstant(chosen.staffConstant);
    try {
        moveFocusTo(blackRedCheck);
    } catch (const drill::OverflowError&) {
        engine_.setStaffConstant(before);
        for (const StaffOption& staff : staffOptions) {
            if (staff.staffConstant == before)
                form_.select(staff.option);
        }
        throw;
    }
}

// Enter, or "USER" typed as the answer: the answer is selected so that the next character
// replaces it, and the result box shows the verdict on it while the labels show the next
// problem.
void DrillRules::revealVerdictAndDrawNext(const ExerciseControls& exercise, Key key) {
    if (key != Key::Enter && form_.text(exercise.answerBox) != userText)
        return;
    engine_.reseed();
    form_.selectWholeText(exercise.answerBox);
    // The settings are read only when drawing: with an out-of-range setting, every other key
    // released in Text4 would report the overflow again.
    showProblem(engine_.generateProblem(readSettings()));
    form_.setVisible(exercise.resultBox, true);
}

drill::DrillSettings DrillRules::readSettings() const {
    return engine_.readSettings(form_.text(Control::Text1), form_.text(Control::Text2),
                                form_.text(Control::Text10));
}

void DrillRules::drawAndShowProblem() {
    engine_.reseed();
    showProblem(engine_.generateProblem(readSettings()));
}

// Written only once the whole problem is drawn, so that the labels always hold one problem.
void DrillRules::showProblem(const drill::Problem& problem) {
    const drill::ProblemTexts texts = drill::DrillEngine::problemTexts(problem);
    form_.setText(Control::Label1, texts.firstBlack);
    form_.setText(Control::Label2, texts.secondBlack);
    form_.setText(heightDifference.expectedLabel, texts.heightDiff);
    form_.setText(Control::Label6, texts.redReading);
    form_.setText(blackRedCheck.expectedLabel, texts.blackRedDiff);
    form_.problemShown();
}

void DrillRules::checkAnswerAndShowVerdict(const ExerciseControls& exercise) {
    form_.setVisible(exercise.resultBox, false);
    const drill::ProblemTexts shown{
        .firstBlack = form_.text(Control::Label1),
        .secondBlack = form_.text(Control::Label2),
        .redReading = form_.text(Control::Label6),
        .heightDiff = form_.text(heightDifference.expectedLabel),
        .blackRedDiff = form_.text(blackRedCheck.expectedLabel),
    };
    const drill::Verdict verdict = drill::checkAnswer(
        exercise.exercise, form_.text(exercise.answerBox), shown, engine_.staffConstant(),
        [this](std::string_view typed) { return form_.quoteAnswer(typed); });
    form_.setText(exercise.scratchBox, verdict.scratchText);
    form_.setBackground(exercise.resultBox, verdict.background);
    form_.setForeground(exercise.resultBox, verdict.foreground);
    form_.setText(exercise.resultBox, verdict.resultLine);
}

void DrillRules::setAnswerText(const ExerciseControls& exercise, std::string_view text) {
    form_.setText(exercise.answerBox, text);
    checkAnswerAndShowVerdict(exercise);
}

void DrillRules::moveFocusTo(const ExerciseControls& exercise) {
    form_.setFocus(exercise.answerBox);
    if (exercise.answerBox == Control::Text3)
        onText3FocusGained();
    else
        onText4FocusGained();
}

} // namespace rules
