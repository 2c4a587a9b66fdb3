// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The web page's side of the window's rules: the page's controls as a rules::Form, carried out
// by the functions of form_library.js, and the user's events passed in through a few plain C
// functions. Controls cross the boundary as the numbers of rules::Control, texts as UTF-8.
// Nothing is thrown into JavaScript: each exported function catches everything.

#include "rules/drill_rules.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

extern "C" {
// form_library.js; every one catches what the page throws.
char* qelvoran_form_text(int control); // malloc'ed UTF-8, freed here; null when unknown
void qelvoran_form_set_text(int control, const char* text, int length);
void qelvoran_form_select_whole_text(int box);
void qelvoran_form_set_visible(int control, int visible);
void qelvoran_form_set_colour(int box, int background, const char* colour);
void qelvoran_form_set_focus(int box);
int qelvoran_form_is_selected(int option);
void qelvoran_form_select(int option);
char* qelvoran_form_quote_answer(const char* answer, int length); // malloc'ed, or null
void qelvoran_form_problem_shown();
void qelvoran_form_report_overflow();
void qelvoran_form_failed(const char* what);
// The next fraction a test supplies, or a negative number when it has none left.
double qelvoran_test_fraction();
}

namespace {

using rules::Control;

constexpr int controlCount = static_cast<int>(Control::Option2) + 1;

std::optional<Control> controlFrom(int number) {
    if (number < 0 || number >= controlCount)
        return std::nullopt;
    return static_cast<Control>(number);
}

int numberOf(Control control) { return static_cast<int>(control); }

std::string takeText(char* text) {
    if (!text)
        return {};
    std::string result(text);
    std::free(text);
    return result;
}

// CSS's own notation, which the page hands to the element's style.
std::string cssColour(const drill::Colour& colour) {
    if (const auto* rgb = std::get_if<drill::Rgb>(&colour)) {
        return "rgb(" + std::to_string(rgb->red) + "," + std::to_string(rgb->green) + "," +
               std::to_string(rgb->blue) + ")";
    }
    switch (std::get<drill::SystemColour>(colour)) {
    case drill::SystemColour::Highlight:
        return "var(--highlight)";
    case drill::SystemColour::ButtonFace:
        return "var(--button-face)";
    }
    return {};
}

class PageForm : public rules::Form {
public:
    std::string text(Control control) const override {
        return takeText(qelvoran_form_text(numberOf(control)));
    }
    void setText(Control control, std::string_view text) override {
        qelvoran_form_set_text(numberOf(control), text.data(), static_cast<int>(text.size()));
    }
    void selectWholeText(Control box) override { qelvoran_form_select_whole_text(numberOf(box)); }
    void setVisible(Control control, bool visible) override {
        qelvoran_form_set_visible(numberOf(control), visible ? 1 : 0);
    }
    void setBackground(Control box, const drill::Colour& colour) override {
        qelvoran_form_set_colour(numberOf(box), 1, cssColour(colour).c_str());
    }
    void setForeground(Control box, const drill::Colour& colour) override {
        qelvoran_form_set_colour(numberOf(box), 0, cssColour(colour).c_str());
    }
    void setFocus(Control box) override { qelvoran_form_set_focus(numberOf(box)); }
    bool isSelected(Control option) const override {
        return qelvoran_form_is_selected(numberOf(option)) != 0;
    }
    void select(Control option) override { qelvoran_form_select(numberOf(option)); }
    std::string quoteAnswer(std::string_view answer) const override {
        const std::string text(answer);
        char* quoted = qelvoran_form_quote_answer(text.c_str(), static_cast<int>(text.size()));
        return quoted ? takeText(quoted) : text;
    }
    void problemShown() override { qelvoran_form_problem_shown(); }
    void reportOverflow() override { qelvoran_form_report_overflow(); }
};

// For the browser tests, which replay the desktop's draws: the fractions the page supplies, one a
// draw; when it has none left, fractions of a generator of its own, as the engine makes them
// (k / 2^24 from a generator's high bits). The engine draws from its own generator unless a test
// asked for this at load.
class TestFractions {
public:
    TestFractions() : generator_(std::random_device{}()) {}

    float operator()() {
        const double supplied = qelvoran_test_fraction();
        // Only a fraction in [0, 1) is taken: anything else could not be held by a float.
        if (supplied >= 0.0 && supplied < 1.0)
            return static_cast<float>(supplied);
        const auto k = static_cast<std::uint32_t>(generator_() >> 8);
        return static_cast<float>(k) / 16777216.0f;
    }

private:
    std::mt19937 generator_;
};

struct Page {
    PageForm form;
    rules::DrillRules rules;

    explicit Page(drill::DrillEngine engine) : rules(form, std::move(engine)) {}
};

std::unique_ptr<Page> page;

// Runs one event of the user; whatever escapes the rules (they catch the drill's overflow
// themselves) stops here and is told to the page's console.
template <typename Event> int deliver(Event&& event) {
    try {
        if (!page)
            return 0;
        event(page->rules);
        return 1;
    } catch (const std::exception& error) {
        qelvoran_form_failed(error.what());
    } catch (...) {
        qelvoran_form_failed("unknown exception");
    }
    return 0;
}

template <typename Event> int deliverTo(int number, Event&& event) {
    const std::optional<Control> control = controlFrom(number);
    if (!control)
        return 0;
    return deliver([&](rules::DrillRules& rules) { event(rules, *control); });
}

} // namespace

extern "C" {

// The name of control number `number` in the form ("Text1", "Option2"), or "" past the last.
EMSCRIPTEN_KEEPALIVE const char* qelvoran_control_name(int number) {
    const std::optional<Control> control = controlFrom(number);
    // controlName's names are string literals, so their data ends in a null.
    return control ? rules::controlName(*control).data() : "";
}

// A control of exercise `exercise` (0: height difference, 1: black/red check) from the rules'
// table: `role` 0 the answer box, 1 the result box, 2 the scratch box, 3 the expected answer's
// label, 4 the reading taken away. -1 past the last.
EMSCRIPTEN_KEEPALIVE int qelvoran_exercise_control(int exercise, int role) {
    const rules::ExerciseControls* controls[] = {&rules::heightDifference, &rules::blackRedCheck};
    if (exercise < 0 || exercise >= 2)
        return -1;
    const rules::ExerciseControls& chosen = *controls[exercise];
    switch (role) {
    case 0:
        return numberOf(chosen.answerBox);
    case 1:
        return numberOf(chosen.resultBox);
    case 2:
        return numberOf(chosen.scratchBox);
    case 3:
        return numberOf(chosen.expectedLabel);
    case 4:
        return numberOf(chosen.subtrahend);
    default:
        return -1;
    }
}

EMSCRIPTEN_KEEPALIVE const char* qelvoran_overflow_caption() {
    return rules::overflowCaption.data();
}

EMSCRIPTEN_KEEPALIVE const char* qelvoran_overflow_message() {
    return rules::overflowMessage.data();
}

// The window's load, once its controls are in their design state. With `testFractions`, the
// engine draws the fractions the page supplies (qelvoran_test_fraction).
EMSCRIPTEN_KEEPALIVE int qelvoran_load(int testFractions) {
    try {
        if (page)
            return 0;
        page = testFractions ? std::make_unique<Page>(drill::DrillEngine(TestFractions(), nullptr))
                             : std::make_unique<Page>(drill::DrillEngine());
    } catch (const std::exception& error) {
        qelvoran_form_failed(error.what());
        return 0;
    } catch (...) {
        qelvoran_form_failed("unknown exception");
        return 0;
    }
    return deliver([](rules::DrillRules& rules) { rules.load(); });
}

EMSCRIPTEN_KEEPALIVE int qelvoran_click(int control) {
    return deliverTo(control, [](rules::DrillRules& rules, Control c) { rules.click(c); });
}

EMSCRIPTEN_KEEPALIVE int qelvoran_focus_gained(int box) {
    return deliverTo(box, [](rules::DrillRules& rules, Control c) { rules.focusGained(c); });
}

EMSCRIPTEN_KEEPALIVE int qelvoran_key_released(int box, int enter) {
    const rules::Key key = enter ? rules::Key::Enter : rules::Key::Other;
    return deliverTo(box,
                     [key](rules::DrillRules& rules, Control c) { rules.keyReleased(c, key); });
}

EMSCRIPTEN_KEEPALIVE int qelvoran_changed(int box) {
    return deliverTo(box, [](rules::DrillRules& rules, Control c) { rules.changed(c); });
}

} // extern "C"
