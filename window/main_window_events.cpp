// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"
#include "answer_isolation.h"
#include "faces.h"
#include "form_controls.h"
#include "main_window.h"
#include "ui_main_window.h"
#include "widget_form.h"

#include <QMessageBox>

using rules::Control;

// Every answer box reports its click, gained focus, released key and text change to rules_ under
// its own Control name, and each option button its click. This runs before rules_.load() in the
// constructor, so the text the rules set while loading already reaches their change handlers.
void MainWindow::deliverEventsToRules() {
    struct BoxEvents {
        TextBox* box;
        Control control;
    };
    const BoxEvents boxes[] = {
        {ui->Text1, Control::Text1}, {ui->Text2, Control::Text2}, {ui->Text10, Control::Text10},
        {ui->Text3, Control::Text3}, {ui->Text4, Control::Text4},
    };
    // Direct connections: each event is handled before the next one is taken.
    for (const auto& [box, control] : boxes) {
        // TextBox emits clicked only for a left-button release inside the box, after QLineEdit has
        // handled it.
        connect(box, &TextBox::clicked, this, [this, control] { rules_.click(control); });
        connect(box, &TextBox::focusGained, this, [this, control] { rules_.focusGained(control); });
        connect(box, &TextBox::keyReleased, this,
                [this, control](rules::Key key) { rules_.keyReleased(control, key); });
        // textChanged also fires for text the rules set themselves, so their change handler runs
        // nested inside the step that set it.
        connect(box, &QLineEdit::textChanged, this, [this, control] { rules_.changed(control); });
    }
    // Arrow keys choose a button through click() as well, so they reach the rules here too.
    connect(ui->Option1, &OptionButton::clicked, this, [this] { rules_.click(Control::Option1); });
    connect(ui->Option2, &OptionButton::clicked, this, [this] { rules_.click(Control::Option2); });
}

// The stored reporter is read only when the report is shown, because overflowReport_ calls it
// through this window, so a reporter set after construction is the one used.
void MainWindow::setOverflowReporter(OverflowReporter reporter) {
    overflowReporter_ = std::move(reporter);
}

// exec() blocks in its own event loop until the box is closed; OverflowReport calls this only once
// no mouse button is held.
void MainWindow::showOverflowMessage(const QString& message) {
    // In the application's default font, the window's face: a message box takes none of the
    // window's fonts.
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(rules::overflowCaption), message,
                    QMessageBox::Ok, this);
    box.exec();
}

QWidget* MainWindow::WidgetForm::control(Control control) const {
    return formControl(*window_.ui, control);
}

// The control must name a line edit; the cast is not checked.
QLineEdit* MainWindow::WidgetForm::box(Control box) const {
    return static_cast<QLineEdit*>(control(box));
}

// Labels are told apart by qobject_cast; any other control is read as a line edit, with its text
// returned as UTF-8.
std::string MainWindow::WidgetForm::text(Control control) const {
    QWidget* widget = this->control(control);
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    return static_cast<const QLineEdit*>(widget)->text().toStdString();
}

void MainWindow::WidgetForm::setText(Control control, std::string_view text) {
    const QString qtext = QString::fromUtf8(text);
    QWidget* widget = this->control(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(qtext);
        return;
    }
    // Reported as a change even when the box holds the text already, as the rules handle it.
    if (auto* answerBox = qobject_cast<TextBox*>(widget)) {
        answerBox->setTextReportingChange(qtext);
        return;
    }
    auto* box = static_cast<QLineEdit*>(widget);
    // A result line may quote a character the window's faces lack.
    if (control == Control::Text5 || control == Control::Text8) {
        // The font is set before the text, so the new text is first laid out in a face that shows
        // it; an unchanged font is not set again.
        const QFont font = fontShowing(qtext, box->font());
        if (font != box->font())
            box->setFont(font);
    }
    box->setText(qtext);
}

void MainWindow::WidgetForm::selectWholeText(Control box) { this->box(box)->selectAll(); }

void MainWindow::WidgetForm::setVisible(Control control, bool visible) {
    // A result box is first drawn in its own font, which is set up only when it is needed.
    if (visible && (control == Control::Text5 || control == Control::Text8))
        window_.applyResultBoxFonts();
    this->control(control)->setVisible(visible);
}

// Only the one role changes on a copy of the box's palette, so every other role it already had is
// kept.
void MainWindow::WidgetForm::setColour(Control box, QPalette::ColorRole role,
                                       const drill::Colour& colour) {
    QLineEdit* edit = this->box(box);
    QPalette palette = edit->palette();
    palette.setColor(role, window_.toQColor(colour));
    edit->setPalette(palette);
}

void MainWindow::WidgetForm::setBackground(Control box, const drill::Colour& colour) {
    setColour(box, QPalette::Base, colour);
}

void MainWindow::WidgetForm::setForeground(Control box, const drill::Colour& colour) {
    setColour(box, QPalette::Text, colour);
}

void MainWindow::WidgetForm::setFocus(Control box) { this->box(box)->setFocus(); }

// The control must name an OptionButton; the cast is not checked.
bool MainWindow::WidgetForm::isSelected(Control option) const {
    return static_cast<const OptionButton*>(control(option))->isChecked();
}

void MainWindow::WidgetForm::select(Control option) {
    // setChecked emits toggled but not clicked, so the rules' click handler does not run for this
    // choice.
    static_cast<OptionButton*>(control(option))->setChecked(true);
}

std::string MainWindow::WidgetForm::quoteAnswer(std::string_view answer) const {
    return isolatedForResultLine(QString::fromUtf8(answer)).toStdString();
}

void MainWindow::WidgetForm::problemShown() { describeProblemOnDisplay(*window_.ui); }

// Several failures before the message appears share one message, since OverflowReport queues only
// from its idle state.
void MainWindow::WidgetForm::reportOverflow() { window_.overflowReport_.actionFailed(); }
