// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drill/answer_check.h"
#include "drill/drill_engine.h"
#include "failed_actions.h"
#include "option_button.h"
#include "text_box.h"
#include "ui_main_window.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

// The one window of the drill. Its controls are the only store of what the user sees: the
// settings are read from their boxes for each problem, and the problem on display is read back
// from its labels when an answer is checked.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Receives the text of an overflow message; the default shows a modal message box.
    using OverflowReporter = std::function<void(const QString& message)>;

    explicit MainWindow(drill::DrillEngine engine = drill::DrillEngine(),
                        QWidget* parent = nullptr);

    void setOverflowReporter(OverflowReporter reporter);

    // A colour of the drill as the window shows it; a system colour from the window's own
    // light palette.
    QColor toQColor(const drill::Colour& colour) const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One exercise's controls, a row of the form.
    struct ExerciseControls {
        drill::Exercise exercise;
        TextBox* answerBox;
        QLineEdit* resultBox;  // the verdict, shown after Enter
        QLineEdit* scratchBox; // hidden: the expected answer as the checker reads it
        QLabel* expectedLabel; // hidden: the expected answer as drawn
        QLabel* subtrahend;    // the reading taken away: second black, or red
    };

    // An option button and the staff constant it chooses.
    struct StaffOption {
        OptionButton* option;
        drill::Int16 staffConstant;
    };

    void applyFontsAndColours();
    void applyResultBoxFonts();
    void connectHandlers();

    // Handlers, named by control and event. Enter is discarded at key press by TextBox.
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
    void onText3KeyReleased(int keyCode);
    void onText4KeyReleased(int keyCode);
    void onText3Changed();
    void onText4Changed();

    void chooseStaffConstant(const StaffOption& chosen);
    void enterExercise(const ExerciseControls& entered, const ExerciseControls& left);
    drill::DrillSettings readSettings() const;
    void drawAndShowProblem();
    void revealVerdictAndDrawNext(const ExerciseControls& exercise, int keyCode);
    void showProblem(const drill::Problem& problem);
    drill::ProblemTexts shownProblem() const;
    void checkAnswerAndShowVerdict(const ExerciseControls& exercise);

    // Steps that start another box's handler at once, nested inside the running one.
    void setTextAndRunItsHandler(TextBox* box, const QString& text);

    void reportOverflow();
    void showOverflowMessage(const QString& message);

    Ui::MainWindow ui;
    // Built once the form is set up.
    ExerciseControls heightDifference_{};
    ExerciseControls blackRedCheck_{};
    std::array<StaffOption, 2> staffOptions_{};

    drill::DrillEngine engine_;
    OverflowReporter overflowReporter_;
    FailedActions failedActions_{[this] { reportOverflow(); }};
    bool firstFrameDrawn_ = false;
    bool resultBoxFontsApplied_ = false;
};
