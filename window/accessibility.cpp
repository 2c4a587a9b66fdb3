// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"
#include "form_controls.h"
#include "rules/drill_rules.h"
#include "ui_main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

// The window as a screen reader's top-level frame, with only the controls a user can meet.
class WindowInterface : public QAccessibleWidget {
public:
    WindowInterface(QWidget* window, QList<const QWidget*> leftOut)
        : QAccessibleWidget(window, QAccessible::Window), leftOut_(std::move(leftOut)) {}

    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = controls();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(controls().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // The window's own controls in the order Qt lists them; other windows (a message box) have
    // interfaces of their own.
    QList<QWidget*> controls() const {
        QList<QWidget*> result;
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !leftOut_.contains(control))
                result.append(control);
        }
        return result;
    }

    QList<const QWidget*> leftOut_;
};

// A control that only shows a text, named after what the text is ("第一个黑尺读数"), with the
// text itself to read. Qt's own label interface offers the text only as the name, which a name
// of its own would hide.
class ShownTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownTextInterface(QWidget* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text type) const override { return QAccessibleWidget::text(type); }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset < 0 || endOffset < startOffset)
            return {};
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }

    // Read only, with no caret and no selection.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    virtual QString shownText() const {
        if (const auto* label = qobject_cast<const QLabel*>(object()))
            return label->text();
        return static_cast<const QLineEdit*>(object())->text();
    }
};

// A result box as a notification, which a screen reader speaks when Enter shows it: its name,
// then its description, which is the result line and then the next problem, as a sighted user
// sees them. As a plain text box it would go unspoken: a screen reader speaks a text box when
// the focus reaches it, and the focus stays in the answer box. The problem cannot be left to the
// answer box's own description: Qt 6.4 announces a change of it without the new text, which a
// screen reader then does not speak. While hidden, the box holds the verdict on an answer not
// yet given, so it reads as empty.
class ResultInterface : public ShownTextInterface {
public:
    ResultInterface(QLineEdit* box, const QWidget* answerBox)
        : ShownTextInterface(box, QAccessible::Notification), answerBox_(answerBox) {}

    using ShownTextInterface::text;
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Description)
            return ShownTextInterface::text(type);
        if (shownText().isEmpty())
            return {};
        return shownText() + QStringLiteral("；下一题：") + answerBox_->accessibleDescription();
    }

protected:
    QString shownText() const override {
        return widget()->isVisible() ? ShownTextInterface::shownText() : QString();
    }

private:
    const QWidget* answerBox_;
};

// The update handler that was there before ours; none means Qt's own, the platform's bridge.
QAccessible::UpdateHandler handlerBefore = nullptr;

// Passes on what changes in the controls a user can see, and nothing of a hidden one. The
// hidden labels and scratch boxes hold the expected answer and its working, and a result box
// holds the verdict before Enter shows it; Qt reports their changes whether they are shown or
// not, and every client of the accessibility bus would hear the answer before it is given.
// That a control goes out of sight, or away, is passed on: it says nothing of its contents.
void passShownControlsOnly(QAccessibleEvent* event) {
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    const bool leaving =
        event->type() == QAccessible::ObjectHide || event->type() == QAccessible::ObjectDestroyed;
    if (widget && !widget->isVisible() && !leaving)
        return;
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // Qt hands an event to the platform only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passShownControlsOnly);
}

// Puts an interface of ours in the place of the one Qt made, or would make, for its control.
void replaceInterface(QAccessibleInterface* ours) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(ours->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(ours);
}

} // namespace

namespace {

// How a problem reads aloud in each exercise: its readings with the operators between them.
struct SpokenExercise {
    const rules::ExerciseControls& controls;
    QString operatorsAfterFirst; // said between the first reading and the subtrahend
};

const SpokenExercise spokenExercises[] = {
    {rules::heightDifference, QStringLiteral(" 减 ")},
    {rules::blackRedCheck, QStringLiteral(" 加 K 减 ")},
};

} // namespace

void exposeToScreenReaders(QWidget* window, Ui::MainWindow& ui) {
    static const bool filtering = [] {
        handlerBefore = QAccessible::installUpdateHandler(&passShownControlsOnly);
        return true;
    }();
    Q_UNUSED(filtering);
    // The result boxes are hidden too, but only until Enter shows a verdict in them.
    QList<const QWidget*> leftOut{ui.Line1, ui.Line2, ui.Line3, ui.Line4};
    for (const SpokenExercise& spoken : spokenExercises) {
        leftOut << formControl(ui, spoken.controls.expectedLabel)
                << formControl(ui, spoken.controls.scratchBox);
    }
    replaceInterface(new WindowInterface(window, leftOut));
    replaceInterface(new ShownTextInterface(ui.Label1, QAccessible::StaticText));
    for (const SpokenExercise& spoken : spokenExercises) {
        replaceInterface(new ShownTextInterface(formControl(ui, spoken.controls.subtrahend),
                                                QAccessible::StaticText));
        replaceInterface(
            new ResultInterface(static_cast<QLineEdit*>(formControl(ui, spoken.controls.resultBox)),
                                formControl(ui, spoken.controls.answerBox)));
    }
}

void describeProblemOnDisplay(Ui::MainWindow& ui) {
    const QString first = ui.Label1->text();
    for (const SpokenExercise& spoken : spokenExercises) {
        const auto* subtrahend = static_cast<QLabel*>(formControl(ui, spoken.controls.subtrahend));
        formControl(ui, spoken.controls.answerBox)
            ->setAccessibleDescription(first + spoken.operatorsAfterFirst + subtrahend->text());
    }
}
