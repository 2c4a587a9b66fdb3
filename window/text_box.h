// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/form.h"

#include <QFont>
#include <QLineEdit>
#include <QSet>

// A line edit that reports the events the drill reacts to, in the drill's own terms: focus
// gained only when the focus moves here from another control of the window, a click, and a
// released key (Enter, either of them, or another) that went down in this box: its press came
// here, not only the repeats of a key held down elsewhere. The Enter character is discarded. A
// text too wide for the box is shown in a smaller size, so that all of it stays readable, and a
// character the window's faces lack in an installed face.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // Sets the text and reports it as changed even when the box already holds it, as the
    // drill's rules count it (QLineEdit reports only real changes).
    void setTextReportingChange(const QString& text);

    // Whether the selection survives the focus leaving the box, so that a typed character
    // still replaces it when the focus comes back.
    void setKeepsSelection(bool keeps) { keepsSelection_ = keeps; }

    // Whether the focus moving here with this reason counts as the focus being gained. A
    // window becoming active again (after another application, or after a message box of ours)
    // is no move between controls.
    static bool isFocusGained(Qt::FocusReason reason);

signals:
    void focusGained();
    void clicked();
    void keyReleased(rules::Key key);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitFontToText();

    bool keepsSelection_ = false;
    // The font the window gives the box; the text is shown smaller only while it does not fit.
    QFont designFont_;
    bool fitting_ = false;
    // The keys that went down while this box had the focus and are not yet released.
    QSet<quint64> keysDown_;
};
