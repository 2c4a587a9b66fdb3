// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"
#include "answer_isolation.h"
#include "main_window.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <functional>
#include <utility>

namespace {

const QString userText = QStringLiteral("USER");

const QString overflowMessage = QStringLiteral("溢出：数值超出 -32768～32767 的范围。"
                                               "请检查黑尺读数范围和黑红面读数差范围的设置。");

std::string utf8(const QLineEdit* box) { return box->text().toStdString(); }
std::string utf8(const QLabel* label) { return label->text().toStdString(); }

// Runs a step once no mouse button is held any more, after the event that lets go of the last
// one has been handled. Owned by the step's context, so it goes with it.
class AfterMouseButtons : public QObject {
public:
    AfterMouseButtons(QObject* context, std::function<void()> step)
        : QObject(context), step_(std::move(step)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
            if (QGuiApplication::mouseButtons() == Qt::NoButton) {
                qApp->removeEventFilter(this);
                QMetaObject::invokeMethod(parent(), step_, Qt::QueuedConnection);
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> step_;
};

} // namespace

void MainWindow::connectHandlers() {
    ui.Text3->setKeepsSelection(true);
    ui.Text4->setKeepsSelection(true);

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
    handlers_.run([this] {
        engine_.setStaffConstant(ui.Option1->isChecked() ? drill::firstStaffConstant
                                                         : drill::secondStaffConstant);
    });
}

void MainWindow::onOption1Click() {
    handlers_.run([this] { chooseStaffConstant(drill::firstStaffConstant); });
}

void MainWindow::onOption2Click() {
    handlers_.run([this] { chooseStaffConstant(drill::secondStaffConstant); });
}

void MainWindow::onText1Click() {
    handlers_.run([this] { ui.Text1->selectWholeText(); });
}

void MainWindow::onText2Click() {
    handlers_.run([this] { ui.Text2->selectWholeText(); });
}

void MainWindow::onText10Click() {
    handlers_.run([this] { ui.Text10->selectWholeText(); });
}

void MainWindow::onText3Click() {
    handlers_.run([this] { setTextAndRunItsHandler(ui.Text3, QString()); });
}

void MainWindow::onText4Click() {
    handlers_.run([this] { setTextAndRunItsHandler(ui.Text4, QString()); });
}

void MainWindow::onText3FocusGained() {
    handlers_.run([this] {
        ui.Label6->hide();
        ui.Label2->show();
        setTextAndRunItsHandler(ui.Text4, QString());
        drawAndShowProblem();
    });
}

void MainWindow::onText4FocusGained() {
    handlers_.run([this] {
        ui.Label6->show();
        ui.Label2->hide();
        setTextAndRunItsHandler(ui.Text3, QString());
        drawAndShowProblem();
    });
}

void MainWindow::onText3KeyReleased(int keyCode) {
    handlers_.run([this, keyCode] { revealVerdictAndDrawNext(ui.Text3, ui.Text5, keyCode); });
}

void MainWindow::onText4KeyReleased(int keyCode) {
    handlers_.run([this, keyCode] { revealVerdictAndDrawNext(ui.Text4, ui.Text8, keyCode); });
}

void MainWindow::onText3Changed() {
    handlers_.run(
        [this] { applyVerdict(drill::Exercise::HeightDifference, ui.Text3, ui.Text7, ui.Text5); });
}

void MainWindow::onText4Changed() {
    handlers_.run(
        [this] { applyVerdict(drill::Exercise::BlackRedCheck, ui.Text4, ui.Text6, ui.Text8); });
}

// The focus moving to Text4 draws a problem with the new K. When that drawing fails, K and the
// selected option go back to what they were, so that the K on screen is the one the problem on
// display was drawn with.
void MainWindow::chooseStaffConstant(drill::Int16 staffConstant) {
    const drill::Int16 before = engine_.staffConstant();
    engine_.setStaffConstant(staffConstant);
    try {
        moveFocusAndRunItsHandler(ui.Text4);
    } catch (const drill::OverflowError&) {
        engine_.setStaffConstant(before);
        (before == drill::firstStaffConstant ? ui.Option1 : ui.Option2)->setChecked(true);
        throw;
    }
}

// Enter, or "USER" typed as the answer: the answer is selected so the next character replaces
// it, and the result box shows the verdict on it while the labels show the next problem.
void MainWindow::revealVerdictAndDrawNext(TextBox* answerBox, QLineEdit* resultBox, int keyCode) {
    if (answerBox->text() != userText && keyCode != TextBox::enterKeyCode)
        return;
    engine_.reseed();
    answerBox->selectWholeText();
    // Read only when drawing: with an out-of-range setting, every other key released in the
    // box would report the overflow again.
    showProblem(engine_.generateProblem(readSettings()));
    resultBox->show();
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
    ui.Label3->setText(QString::fromStdString(texts.heightDiff));
    ui.Label6->setText(QString::fromStdString(texts.redReading));
    ui.Label7->setText(QString::fromStdString(texts.blackRedDiff));
    describeProblemOnDisplay(ui);
}

drill::ProblemTexts MainWindow::shownProblem() const {
    return {utf8(ui.Label1), utf8(ui.Label2), utf8(ui.Label6), utf8(ui.Label3), utf8(ui.Label7)};
}

void MainWindow::applyVerdict(drill::Exercise exercise, const QLineEdit* answerBox,
                              QLineEdit* scratchBox, QLineEdit* resultBox) {
    resultBox->hide();
    const drill::Verdict verdict =
        drill::checkAnswer(exercise, utf8(answerBox), shownProblem(), engine_.staffConstant(),
                           [](std::string_view typed) {
                               return isolatedForResultLine(QString::fromUtf8(typed)).toStdString();
                           });
    scratchBox->setText(QString::fromStdString(verdict.scratchText));
    QPalette palette = resultBox->palette();
    palette.setColor(QPalette::Base, resolve(verdict.background));
    palette.setColor(QPalette::Text, resolve(verdict.foreground));
    resultBox->setPalette(palette);
    resultBox->setText(QString::fromStdString(verdict.resultLine));
}

void MainWindow::setTextAndRunItsHandler(TextBox* box, const QString& text) {
    handlers_.runNested([box, &text] { box->setTextReportingChange(text); });
}

void MainWindow::moveFocusAndRunItsHandler(QWidget* control) {
    handlers_.runNested([control] { control->setFocus(); });
}

// Shown once the user's action has been handled: a modal box opened inside a focus change would
// swallow the mouse button that caused it. Actions that fail before it shows share one message.
void MainWindow::queueOverflowReport() {
    if (overflowReportQueued_)
        return;
    overflowReportQueued_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::reportOverflow, Qt::QueuedConnection);
}

void MainWindow::reportOverflow() {
    // A mouse press that moved the focus is not a whole click yet: its release, and the click
    // handling that comes with it, would go to the message box instead.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        new AfterMouseButtons(this, [this] { reportOverflow(); });
        return;
    }
    overflowReportQueued_ = false;
    overflowReporter_(overflowMessage);
}

void MainWindow::showOverflowMessage(const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("溢出"), message, QMessageBox::Ok, this);
    // A message box does not take the window's fonts; without the captions' face its Chinese
    // would come out in whatever face fontconfig falls back on.
    QFont font = box.font();
    font.setFamilies(ui.Label8->font().families());
    box.setFont(font);
    box.exec();
}
