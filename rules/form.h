// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drill/answer_check.h"

#include <string>
#include <string_view>

namespace rules {

// The controls the drill's rules read or change, named as in the window's form. The captions,
// lines and signs that never change are the front end's alone.
enum class Control {
    Text1,   // lowest black reading
    Text2,   // highest black reading
    Text3,   // answer of the height difference
    Text4,   // answer of the black/red check
    Text5,   // result line of the height difference
    Text6,   // scratch box of the black/red check (hidden)
    Text7,   // scratch box of the height difference (hidden)
    Text8,   // result line of the black/red check
    Text10,  // black/red tolerance
    Label1,  // first black reading
    Label2,  // second black reading
    Label3,  // expected height difference (hidden)
    Label6,  // red reading
    Label7,  // expected black/red difference (hidden)
    Option1, // K = 4687
    Option2, // K = 4787
};

// The control's name in the form: "Text1", "Label6", "Option2".
std::string_view controlName(Control control);

// The released key, as far as the rules tell keys apart: Enter (the main key and the keypad's
// alike) or any other.
enum class Key { Enter, Other };

// The window's controls as a front end draws them: the Qt window, the web page, a test's fake.
// Each operation is one step of a rule and does only that: the rules themselves run whatever
// handling a step starts (see DrillRules), so a front end carries a step out and reports
// nothing back from it.
class Form {
public:
    // A text box's text or a label's caption, in UTF-8.
    virtual std::string text(Control control) const = 0;
    virtual void setText(Control control, std::string_view text) = 0;
    // Selects a text box's whole text, the cursor at its end: the next character typed
    // replaces it.
    virtual void selectWholeText(Control box) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setBackground(Control box, const drill::Colour& colour) = 0;
    virtual void setForeground(Control box, const drill::Colour& colour) = 0;
    virtual void setFocus(Control box) = 0;
    virtual bool isSelected(Control option) const = 0;
    // Selects an option button, which deselects the other; not a click.
    virtual void select(Control option) = 0;

    // The answer as the result line quotes it: an answer whose characters could reorder the
    // line is isolated with the front end's own Unicode data. Exactly as typed by default.
    virtual std::string quoteAnswer(std::string_view answer) const { return std::string(answer); }

    // A whole new problem is on display; for screen readers, which say it with the answer box.
    virtual void problemShown() {}

    // An action failed with an overflow: tell the user. Called once at the end of the action;
    // when the message is shown is the front end's choice (not while a mouse button is down).
    virtual void reportOverflow() = 0;

protected:
    ~Form() = default;
};

} // namespace rules
