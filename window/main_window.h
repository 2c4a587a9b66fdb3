// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drill/answer_check.h"
#include "drill/drill_engine.h"
#include "nested_handlers.h"
#include "ui_main_window.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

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

    // A system colour of the drill, from the window's own light palette.
    QColor resolve(const drill::Colour& colour) const;

private:
    void applyFontsAndColours();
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

    void chooseStaffConstant(drill::Int16 staffConstant);
    drill::DrillSettings readSettings() const;
    void drawAndShowProblem();
    void revealVerdictAndDrawNext(TextBox* answerBox, QLineEdit* resultBox, int keyCode);
    void showProblem(const drill::Problem& problem);
    drill::ProblemTexts shownProblem() const;
    void applyVerdict(drill::Exercise exercise, const QLineEdit* answerBox, QLineEdit* scratchBox,
                      QLineEdit* resultBox);

    // Steps that start another box's handler at once, nested inside the running one.
    void setTextAndRunItsHandler(TextBox* box, const QString& text);
    void moveFocusAndRunItsHandler(QWidget* control);

    void queueOverflowReport();
    void reportOverflow();
    void showOverflowMessage(const QString& message);

    Ui::MainWindow ui;
    drill::DrillEngine engine_;
    OverflowReporter overflowReporter_;
    NestedHandlers handlers_{[this] { queueOverflowReport(); }};
    bool overflowReportQueued_ = false;
};
