// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"
#include "answer_isolation.h"
#include "faces.h"
#include "main_window.h"

#include <QMessageBox>

#include <string>
#include <string_view>
#include <utility>

namespace {

const QString userText = QStringLiteral("USER");

// Two sentences on two lines: left to wrap as one paragraph, the box breaks the second inside
// a word.
const QString overflowMessage = QStringLiteral("溢出：数值超出 -32768～32767 的范围。\n"
                                               "请检查黑尺读数范围和黑红面读数差范围的设置。");

std::string utf8(const QLineEdit* box) { return box->text().toStdString(); }
std::string utf8(const QLabel* label) { return label->text().toStdString(); }

} // namespace

void MainWindow::connectHandlers() {
    // Direct connections only: a handler that sets a text or moves the focus runs the affected
    // box's handler at once, nested inside itself.
    connect(ui.Option1, &OptionButton::clicked, this, &MainWindow::onOption1Click);
    connect(ui.Option2, &OptionButton::clicked, this, &MainWindow::onOption2Click);
    connect(ui.Text1, &TextBox::clicked, this, &MainWindow::onText1Click);
    connect(ui.Text2, &TextBox::clicked, this, &MainWindow::onText2Click);
    connect(ui.Text10, &TextBox::clicked, this, &MainWindow::onText10Click);
    connect(ui.Text3, &TextBox::clicked, this, &MainWindow::onText3Click);
    connect(ui.Text4, &TextBox::clicked, this, &MainWindow::onText4Click);
    connect(ui.Text3, &TextBox::focusGained, this, &MainWindow::onText3FocusGained);
    connect(ui.Text4, &TextBox::focusGained, this, &MainWindow::onText4FocusGained);
    connect(ui.Text3, &TextBox::keyReleased, this, &MainWindow::onText3KeyReleased);
    connect(ui.Text4, &TextBox::keyReleased, this, &MainWindow::onText4KeyReleased);
    connect(ui.Text3, &QLineEdit::textChanged, this, &MainWindow::onText3Changed);
    connect(ui.Text4, &QLineEdit::textChanged, this, &MainWindow::onText4Changed);
}

void MainWindow::setOverflowReporter(OverflowReporter reporter) {
    overflowReporter_ = std::move(reporter);
}

void MainWindow::onLoad() {
    failedActions_.run([this] {
        for (const StaffOption& staff : staffOptions_) {
            if (staff.option->isChecked())
                engine_.setStaffConstant(staff.staffConstant);
        }
    });
}

void MainWindow::onOption1Click() {
    failedActions_.run([this] { chooseStaffConstant(staffOptions_[0]); });
}

void MainWindow::onOption2Click() {
    failedActions_.run([this] { chooseStaffConstant(staffOptions_[1]); });
}

void MainWindow::onText1Click() {
    failedActions_.run([this] { ui.Text1->selectWholeText(); });
}

void MainWindow::onText2Click() {
    failedActions_.run([this] { ui.Text2->selectWholeText(); });
}

void MainWindow::onText10Click() {
    failedActions_.run([this] { ui.Text10->selectWholeText(); });
}

void MainWindow::onText3Click() {
    failedActions_.run([this] { setTextAndRunItsHandler(heightDifference_.answerBox, QString()); });
}

void MainWindow::onText4Click() {
    failedActions_.run([this] { setTextAndRunItsHandler(blackRedCheck_.answerBox, QString()); });
}

void MainWindow::onText3FocusGained() {
    failedActions_.run([this] { enterExercise(heightDifference_, blackRedCheck_); });
}

void MainWindow::onText4FocusGained() {
    failedActions_.run([this] { enterExercise(blackRedCheck_, heightDifference_); });
}

void MainWindow::onText3KeyReleased(int keyCode) {
    failedActions_.run([this, keyCode] { revealVerdictAndDrawNext(heightDifference_, keyCode); });
}

void MainWindow::onText4KeyReleased(int keyCode) {
    failedActions_.run([this, keyCode] { revealVerdictAndDrawNext(blackRedCheck_, keyCode); });
}

void MainWindow::onText3Changed() {
    failedActions_.run([this] { checkAnswerAndShowVerdict(heightDifference_); });
}

void MainWindow::onText4Changed() {
    failedActions_.run([this] { checkAnswerAndShowVerdict(blackRedCheck_); });
}

// The focus moving to Text4 draws a problem with the new K. When that drawing fails, K and the
// selected option go back to what they were, so that the K on screen is the one the problem on
// display was drawn with.
void MainWindow::chooseStaffConstant(const StaffOption& chosen) {
    const drill::Int16 before = engine_.staffConstant();
    engine_.setStaffConstant(chosen.staffConstant);
    failedActions_.runNested([this] { blackRedCheck_.answerBox->setFocus(); },
                             [this, before] {
                                 engine_.setStaffConstant(before);
                                 for (const StaffOption& staff : staffOptions_) {
                                     if (staff.staffConstant == before)
                                         staff.option->setChecked(true);
                                 }
                             });
}

// Entering an answer box shows the reading its exercise takes away, clears the other answer
// and draws a new problem.
void MainWindow::enterExercise(const ExerciseControls& entered, const ExerciseControls& left) {
    left.subtrahend->hide();
    entered.subtrahend->show();
    setTextAndRunItsHandler(left.answerBox, QString());
    drawAndShowProblem();
}

// Enter, or "USER" typed as the answer: the answer is selected so the next character replaces
// it, and the result box shows the verdict on it while the labels show the next problem.
void MainWindow::revealVerdictAndDrawNext(const ExerciseControls& exercise, int keyCode) {
    if (exercise.answerBox->text() != userText && keyCode != TextBox::enterKeyCode)
        return;
    engine_.reseed();
    exercise.answerBox->selectWholeText();
    // Read only when drawing: with an out-of-range setting, every other key released in the
    // box would report the overflow again.
    showProblem(engine_.generateProblem(readSettings()));
    applyResultBoxFonts();
    exercise.resultBox->show();
}

drill::DrillSettings MainWindow::readSettings() const {
    return engine_.readSettings(utf8(ui.Text1), utf8(ui.Text2), utf8(ui.Text10));
}

void MainWindow::drawAndShowProblem() {
    engine_.reseed();
    showProblem(engine_.generateProblem(readSettings()));
}

// Written only once the whole problem is drawn, so the labels always hold one whole problem.
void MainWindow::showProblem(const drill::Problem& problem) {
    const drill::ProblemTexts texts = drill::DrillEngine::problemTexts(problem);
    ui.Label1->setText(QString::fromStdString(texts.firstBlack));
    ui.Label2->setText(QString::fromStdString(texts.secondBlack));
    ui.Label6->setText(QString::fromStdString(texts.redReading));
    heightDifference_.expectedLabel->setText(QString::fromStdString(texts.heightDiff));
    blackRedCheck_.expectedLabel->setText(QString::fromStdString(texts.blackRedDiff));
    describeProblemOnDisplay(ui);
}

drill::ProblemTexts MainWindow::shownProblem() const {
    return {
        .firstBlack = utf8(ui.Label1),
        .secondBlack = utf8(ui.Label2),
        .redReading = utf8(ui.Label6),
        .heightDiff = utf8(heightDifference_.expectedLabel),
        .blackRedDiff = utf8(blackRedCheck_.expectedLabel),
    };
}

void MainWindow::checkAnswerAndShowVerdict(const ExerciseControls& exercise) {
    exercise.resultBox->hide();
    const drill::Verdict verdict =
        drill::checkAnswer(exercise.exercise, utf8(exercise.answerBox), shownProblem(),
                           engine_.staffConstant(), [](std::string_view typed) {
                               return isolatedForResultLine(QString::fromUtf8(typed)).toStdString();
                           });
    exercise.scratchBox->setText(QString::fromStdString(verdict.scratchText));
    QPalette palette = exercise.resultBox->palette();
    palette.setColor(QPalette::Base, toQColor(verdict.background));
    palette.setColor(QPalette::Text, toQColor(verdict.foreground));
    exercise.resultBox->setPalette(palette);
    const QString resultLine = QString::fromStdString(verdict.resultLine);
    const QFont font = fontShowing(resultLine, exercise.resultBox->font());
    if (font != exercise.resultBox->font())
        exercise.resultBox->setFont(font);
    exercise.resultBox->setText(resultLine);
}

void MainWindow::setTextAndRunItsHandler(TextBox* box, const QString& text) {
    failedActions_.runNested([box, &text] { box->setTextReportingChange(text); });
}

void MainWindow::reportOverflow() { overflowReporter_(overflowMessage); }

void MainWindow::showOverflowMessage(const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("溢出"), message, QMessageBox::Ok, this);
    // A message box does not take the window's fonts; without the captions' face its Chinese
    // would come out in whatever face fontconfig falls back on.
    QFont font = box.font();
    font.setFamilies(ui.Label8->font().families());
    box.setFont(font);
    box.exec();
}
