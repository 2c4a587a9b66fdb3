// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "text_box.h"
#include "faces.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The physical key where the platform names it: with Shift let go first, the press of "!" is
// released as "1". Where it does not (scan code 0), the key itself.
quint64 physicalKey(const QKeyEvent* event) {
    if (event->nativeScanCode() != 0)
        return quint64{event->nativeScanCode()} << 32;
    return static_cast<quint32>(event->key());
}

// The key pressed last in the application, with the press that put it down, as the window system
// hands key events to the application's windows. Only that key repeats while held: pressing
// another ends its repeating. Qt marks the repeated presses of a held key on most platforms, but
// not on X11 with detectable auto-repeat (key_repeat), where only their later time tells them
// from the press that put the key down.
class KeyHeldDown : public QObject {
public:
    // Watches every key event of the application, from the application's first text box on.
    static const KeyHeldDown& instance() {
        static QPointer<KeyHeldDown> held;
        if (!held) {
            held = new KeyHeldDown(qApp);
            qApp->installEventFilter(held);
        }
        return *held;
    }

    // Whether the press repeats a key held down, rather than putting it down.
    bool isRepeat(const QKeyEvent* press) const {
        return press->isAutoRepeat() ||
               (down_ && key_ == physicalKey(press) && pressedAt_ != press->timestamp());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key event from the window system reaches a window first, then the control with the
        // focus: at the window, each is seen once and before the box sees it. (One sent straight
        // to a control passes by, and counts as a press.)
        if (!watched->isWindowType())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<const QKeyEvent*>(event);
            if (!isRepeat(press)) {
                key_ = physicalKey(press);
                pressedAt_ = press->timestamp();
                down_ = true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* release = static_cast<const QKeyEvent*>(event);
            if (!release->isAutoRepeat() && physicalKey(release) == key_)
                down_ = false;
        }
        return false;
    }

private:
    using QObject::QObject;

    bool down_ = false;
    quint64 key_ = 0;
    quint64 pressedAt_ = 0;
};

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Watching before any key reaches the box.
    KeyHeldDown::instance();
    designFont_ = font();
    // Connected first, so the box is fitted before any handler of the window looks at it.
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitFontToText);
}

// A Chinese input method in full-width mode types characters twice as wide as ASCII ones: five
// of them overflow an answer box made for "-9999", which would then scroll its first character,
// the sign, out of view. The design font also gets the installed face for a character the
// window's own faces lack (fontShowing).
void TextBox::fitFontToText() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // QLineEdit keeps 2 pixels free on each side, and one for the cursor after the text. (Where
    // the face's widest bearings leave too little room, it starts the text at the left instead
    // of centring it, but shows all of it.)
    const qreal available = contents.width() - 2 * 2 - 1;
    const auto widthIn = [this](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(text());
    };
    designFont_ = fontShowing(text(), designFont_);
    QFont fitted = designFont_;
    const qreal designWidth = widthIn(designFont_);
    if (designWidth > available && designFont_.pointSizeF() > 0) {
        // In half points, down from the size that would fit if text scaled exactly.
        qreal points = std::floor(designFont_.pointSizeF() * available / designWidth * 2) / 2;
        fitted.setPointSizeF(std::max(points, 1.0));
        while (points > 1.0 && widthIn(fitted) > available) {
            points -= 0.5;
            fitted.setPointSizeF(points);
        }
    }
    if (fitted == font())
        return;
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        designFont_ = font();
        fitFontToText();
    }
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitFontToText();
}

bool TextBox::isFocusGained(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

void TextBox::setTextReportingChange(const QString& text) {
    if (this->text() == text)
        emit textChanged(text);
    else
        setText(text);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isFocusGained(event->reason()))
        emit focusGained();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    // The keys held now will be released elsewhere, or here after their press went elsewhere.
    keysDown_.clear();
    // QLineEdit drops the selection when the focus leaves.
    const int start = selectionStart();
    const int length = selectionLength();
    QLineEdit::focusOutEvent(event);
    if (keepsSelection_ && start >= 0 && length > 0)
        setSelection(start, length);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // A held key's repeats reach the box also when its press went to a message box or a menu
    // that it closed: only the press that put the key down makes it a key of this box.
    if (!KeyHeldDown::instance().isRepeat(event))
        keysDown_.insert(physicalKey(event));
    if (isEnter(event)) {
        event->accept(); // discarded: no character, no returnPressed, nothing for the window
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // A key held down repeats its press, but is released once: where the platform repeats in
    // the client, the repeats come marked; on X11 the window asks the server for one release.
    if (event->isAutoRepeat())
        return;
    // A release whose press went to a message box, a menu or another control (the focus came
    // here in between) is not a key of this box.
    if (!keysDown_.remove(physicalKey(event)))
        return;
    emit keyReleased(isEnter(event) ? rules::Key::Enter : rules::Key::Other);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // After QLineEdit's own handling, which may still drop the selection.
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
