// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The steps of the window's rules as the C++ side calls them (form_bindings.cpp), handed to the
// page's form (Module.form, from page.js). A step that throws stops here and is told to the
// console: nothing thrown in JavaScript unwinds the C++ frames below it.

mergeInto(LibraryManager.library, {
    $qelvoranStep__deps: ['malloc'],
    $qelvoranStep: {
        run: function (step, fallback) {
            try {
                return step(Module['form']);
            } catch (error) {
                console.error('Qelvoran:', error);
                return fallback;
            }
        },
        // A string for the C++ side, which frees it.
        utf8: function (text) {
            if (typeof text !== 'string')
                return 0;
            var size = lengthBytesUTF8(text) + 1;
            var pointer = _malloc(size);
            if (pointer)
                stringToUTF8(text, pointer, size);
            return pointer;
        },
    },

    qelvoran_form_text__deps: ['$qelvoranStep'],
    qelvoran_form_text: function (control) {
        return qelvoranStep.run(function (form) {
            return qelvoranStep.utf8(form.text(control));
        }, 0);
    },
    qelvoran_form_set_text__deps: ['$qelvoranStep'],
    qelvoran_form_set_text: function (control, text, length) {
        qelvoranStep.run(function (form) {
            form.setText(control, UTF8ToString(text, length));
        });
    },
    qelvoran_form_select_whole_text__deps: ['$qelvoranStep'],
    qelvoran_form_select_whole_text: function (box) {
        qelvoranStep.run(function (form) {
            form.selectWholeText(box);
        });
    },
    qelvoran_form_set_visible__deps: ['$qelvoranStep'],
    qelvoran_form_set_visible: function (control, visible) {
        qelvoranStep.run(function (form) {
            form.setVisible(control, visible !== 0);
        });
    },
    qelvoran_form_set_colour__deps: ['$qelvoranStep'],
    qelvoran_form_set_colour: function (box, background, colour) {
        qelvoranStep.run(function (form) {
            form.setColour(box, background !== 0, UTF8ToString(colour));
        });
    },
    qelvoran_form_set_focus__deps: ['$qelvoranStep'],
    qelvoran_form_set_focus: function (box) {
        qelvoranStep.run(function (form) {
            form.setFocus(box);
        });
    },
    qelvoran_form_is_selected__deps: ['$qelvoranStep'],
    qelvoran_form_is_selected: function (option) {
        return qelvoranStep.run(function (form) {
            return form.isSelected(option) ? 1 : 0;
        }, 0);
    },
    qelvoran_form_select__deps: ['$qelvoranStep'],
    qelvoran_form_select: function (option) {
        qelvoranStep.run(function (form) {
            form.select(option);
        });
    },
    qelvoran_form_quote_answer__deps: ['$qelvoranStep'],
    qelvoran_form_quote_answer: function (answer, length) {
        return qelvoranStep.run(function (form) {
            return qelvoranStep.utf8(form.quoteAnswer(UTF8ToString(answer, length)));
        }, 0);
    },
    qelvoran_form_problem_shown__deps: ['$qelvoranStep'],
    qelvoran_form_problem_shown: function () {
        qelvoranStep.run(function (form) {
            form.problemShown();
        });
    },
    qelvoran_form_report_overflow__deps: ['$qelvoranStep'],
    qelvoran_form_report_overflow: function () {
        qelvoranStep.run(function (form) {
            form.reportOverflow();
        });
    },
    qelvoran_form_failed__deps: ['$qelvoranStep'],
    qelvoran_form_failed: function (what) {
        console.error('Qelvoran:', UTF8ToString(what));
    },
    qelvoran_test_fraction__deps: ['$qelvoranStep'],
    qelvoran_test_fraction: function () {
        return qelvoranStep.run(function (form) {
            return form.testFraction();
        }, -1);
    },
});
