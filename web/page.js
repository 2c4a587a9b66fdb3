// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The page's controls wired to the window's rules (form_bindings.cpp, in WebAssembly): the
// user's events go in as the rules name them, the rules' steps come back and are carried out on
// the elements. Which event counts is decided here, as the window's text boxes decide it; what
// it does is the rules' alone.
//
// For the browser tests: a `window.qelvoranTest` object present when this script runs makes the
// drill draw from `qelvoranTest.fractions`, one number in [0, 1) taken from the front at each
// draw (a random one when it is empty).
'use strict';

(function () {
    const testHook = typeof window.qelvoranTest === 'object' && window.qelvoranTest !== null;

    // What a screen reader says of a problem: its readings with the operators between them.
    const spokenOperators = [' 减 ', ' 加 K 减 '];
    const announcementJoin = '；下一题：';

    const element = (name) => document.getElementById(name);

    let program = null;
    // The rules' controls, by their number and by their name.
    const names = [];
    const numbers = new Map();
    // The exercises' controls, from the rules' table.
    const exercises = [];
    // A step of the rules is running: the events its steps cause (focus moved, text set) are
    // the rules' own, not the user's.
    let delivering = false;
    let announceAfterAction = null;

    // ------------------------------------------------------------------ the form's steps

    function control(number) {
        const name = names[number];
        return name ? element(name) : null;
    }

    function isBox(node) {
        return node instanceof HTMLInputElement && node.type !== 'radio';
    }

    const form = {
        text(number) {
            const node = control(number);
            if (!node)
                return '';
            return isBox(node) ? node.value : node.textContent;
        },
        setText(number, text) {
            const node = control(number);
            if (!node)
                return;
            if (isBox(node)) {
                node.value = text;
                fitTextToBox(node);
            } else {
                node.textContent = text;
            }
        },
        selectWholeText(number) {
            const node = control(number);
            if (node && isBox(node))
                node.setSelectionRange(0, node.value.length, 'forward');
        },
        setVisible(number, visible) {
            const node = control(number);
            if (!node)
                return;
            node.hidden = !visible;
            const exercise = exercises.find((e) => e.resultBox === names[number]);
            if (exercise && visible)
                announceAfterAction = exercise;
            if (visible && isBox(node))
                fitTextToBox(node);
        },
        setColour(number, background, colour) {
            const node = control(number);
            if (!node)
                return;
            if (background)
                node.style.backgroundColor = colour;
            else
                node.style.color = colour;
        },
        setFocus(number) {
            const node = control(number);
            if (node)
                node.focus({preventScroll: true});
        },
        isSelected(number) {
            const node = control(number);
            return Boolean(node && node.checked);
        },
        select(number) {
            const node = control(number);
            if (node)
                node.checked = true;
        },
        quoteAnswer: isolatedForResultLine,
        problemShown() {
            const first = element('Label1').textContent;
            exercises.forEach((exercise, index) => {
                const said = first + spokenOperators[index] + element(exercise.subtrahend).textContent;
                element(exercise.answerBox).setAttribute('aria-description', said);
            });
        },
        reportOverflow,
        testFraction() {
            const fractions = testHook ? window.qelvoranTest.fractions : null;
            if (!Array.isArray(fractions) || fractions.length === 0)
                return -1;
            const fraction = Number(fractions.shift());
            return Number.isFinite(fraction) ? fraction : -1;
        },
    };

    // ------------------------------------------------------------------ events to the rules

    function deliver(exported, ...args) {
        if (!program || delivering)
            return;
        delivering = true;
        try {
            exported(...args);
        } finally {
            delivering = false;
        }
        if (announceAfterAction) {
            announce(announceAfterAction);
            announceAfterAction = null;
        }
    }

    function numberOf(node) {
        const number = numbers.get(node.id);
        return number === undefined ? -1 : number;
    }

    // The verdict just shown, then the next problem, as the window's result notification says
    // them; a new element each time, so that the same words are said again.
    function announce(exercise) {
        const result = element(exercise.resultBox);
        const answer = element(exercise.answerBox);
        const line = document.createElement('p');
        line.textContent = result.value + announcementJoin + (answer.getAttribute('aria-description') || '');
        element('Announcement').replaceChildren(line);
    }

    // The control that had the focus last: focus coming back to it (from another tab or program,
    // or from the overflow message) is no focus gained, as in the window.
    let lastFocused = null;

    function wireBox(box) {
        // The keys pressed in this box and not yet released: only a key put down here is
        // released as a key of this box.
        const keysDown = new Set();
        const keyOf = (event) => event.code || event.key;
        // Keys that build an input method's text are no answer. A phone's keyboard sends every
        // key as key code 229 outside any composition too: such a key still counts (a release
        // after "USER"), but is never the answer's Enter.
        const composing = (event) => event.isComposing;
        const isEnter = (event) => event.key === 'Enter' && event.keyCode !== 229;

        box.addEventListener('focus', () => {
            const gained = lastFocused !== box;
            lastFocused = box;
            if (gained)
                deliver(program._qelvoran_focus_gained, numberOf(box));
        });
        box.addEventListener('blur', () => {
            // The keys held now will be released elsewhere.
            keysDown.clear();
        });
        box.addEventListener('click', () => {
            deliver(program._qelvoran_click, numberOf(box));
            // A browser may still place the caret of the click after its handlers have run
            // (Chromium in a box that had the focus): the selection the rules made stands.
            const start = box.selectionStart;
            const end = box.selectionEnd;
            setTimeout(() => {
                if (document.activeElement === box)
                    box.setSelectionRange(start, end, 'forward');
            }, 0);
        });
        box.addEventListener('keydown', (event) => {
            if (composing(event))
                return;
            // A held key's repeats are no press; nor is the repeat of an Enter held on the
            // overflow message that reaches the box once the message has closed.
            if (!event.repeat)
                keysDown.add(keyOf(event));
            if (isEnter(event))
                event.preventDefault(); // discarded: no character, nothing submitted
            // The window's boxes have one line, and Up and Down do nothing in them; a browser
            // would move the caret to the start or the end.
            if (event.key === 'ArrowUp' || event.key === 'ArrowDown')
                event.preventDefault();
            // Left or Right over a selection moves the caret one character from where it stands,
            // as in the window, instead of to the selection's edge: after Enter and a Left, the
            // next digit goes before the answer's last.
            const plain = !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
            if (plain && (event.key === 'ArrowLeft' || event.key === 'ArrowRight') &&
                box.selectionStart !== box.selectionEnd) {
                event.preventDefault();
                const caret = box.selectionDirection === 'backward' ? box.selectionStart
                                                                    : box.selectionEnd;
                const step = event.key === 'ArrowLeft' ? -1 : 1;
                const to = Math.min(box.value.length, Math.max(0, caret + step));
                box.setSelectionRange(to, to);
            }
        });
        box.addEventListener('keyup', (event) => {
            if (composing(event) || !keysDown.delete(keyOf(event)))
                return;
            deliver(program._qelvoran_key_released, numberOf(box), isEnter(event) ? 1 : 0);
        });
        // What the user typed, deleted, pasted or an input method wrote; text set by a step of
        // the rules fires no event. An input method's text counts once it is committed.
        box.addEventListener('input', (event) => {
            fitTextToBox(box);
            if (!event.isComposing)
                deliver(program._qelvoran_changed, numberOf(box));
        });
        box.addEventListener('compositionend', () => {
            fitTextToBox(box);
            deliver(program._qelvoran_changed, numberOf(box));
        });
        // Back to the design size before a touch focuses the box: see fitTextToBox.
        box.addEventListener('pointerdown', () => box.style.removeProperty('--fitted-size'));
        box.addEventListener('blur', () => fitTextToBox(box));
    }

    function wireOption(option, group) {
        option.addEventListener('focus', () => {
            lastFocused = option;
        });
        option.addEventListener('click', () => deliver(program._qelvoran_click, numberOf(option)));
        // An arrow key moves to the next option and clicks it, as the window's option buttons do,
        // whatever the browser's own habit.
        // Space clicks the option at its release, also the option already selected (which a
        // browser does not click again), as the window's option buttons do.
        let spaceDown = false;
        option.addEventListener('keyup', (event) => {
            if (event.key !== ' ' || !spaceDown)
                return;
            spaceDown = false;
            event.preventDefault();
            option.click();
        });
        option.addEventListener('blur', () => {
            spaceDown = false;
        });
        option.addEventListener('keydown', (event) => {
            if (event.key === ' ') {
                event.preventDefault();
                spaceDown = spaceDown || !event.repeat;
                return;
            }
            const steps = {ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1};
            const step = steps[event.key];
            if (!step)
                return;
            event.preventDefault();
            const next = group[(group.indexOf(option) + step + group.length) % group.length];
            next.focus();
            next.click();
        });
    }

    // A press anywhere that is no control (a caption, a reading, the background) leaves the
    // focus where it is, as in the window. A press on an option button or its text gives it the
    // focus, as the window's option buttons take it at the press (some browsers give a radio
    // button none, and a label's text would drop the focus to the page).
    function keepFocusOffControls(event) {
        const target = event.target;
        const option = target instanceof Element ? target.closest('label.option') : null;
        if (option) {
            event.preventDefault();
            option.querySelector('input').focus({preventScroll: true});
            return;
        }
        if (target instanceof HTMLInputElement || target instanceof HTMLButtonElement)
            return;
        event.preventDefault();
    }

    // The focus left the window's controls for the page itself (a control it was in was
    // hidden, say), not for another tab or program: coming back to that control is then a focus
    // gained, as it is in the window.
    function forgetFocusLeftToPage(event) {
        if (event.relatedTarget)
            return;
        setTimeout(() => {
            const now = document.activeElement;
            if (document.hasFocus() && (!now || now === document.body))
                lastFocused = null;
        }, 0);
    }

    // Tab goes round the window's controls, as in the window, instead of leaving the page after
    // the last: the stops are the shown boxes and the selected option button, in page order.
    // The browser's own keys (F6, Ctrl+L) still reach its address bar.
    function tabRoundTheWindow(event) {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
            return;
        const stops = Array.from(element('MainWindow').querySelectorAll('input')).filter(
            (node) => !node.hidden && !node.disabled && node.tabIndex >= 0 &&
                (node.type !== 'radio' || node.checked));
        if (stops.length === 0)
            return;
        const here = stops.indexOf(document.activeElement);
        const next = event.shiftKey ? (here <= 0 ? stops[stops.length - 1] : null)
                                    : (here === stops.length - 1 ? stops[0] : null);
        if (!next)
            return; // within the round, the browser moves the focus itself
        event.preventDefault();
        next.focus({preventScroll: true});
        // A box reached with Tab has its text selected, as the browser does within the round.
        if (isBox(next))
            next.select();
    }

    // ------------------------------------------------------------------ long texts

    const measuring = document.createElement('canvas').getContext('2d');

    // A text too wide for its box (five full-width characters from an input method) is shown in
    // a smaller size until it fits, rather than scrolling its first characters, the sign among
    // them, out of view. The box's own size comes back before a touch focuses it: iOS zooms in
    // on a box whose font is under 16 pixels when it takes the focus.
    function fitTextToBox(box) {
        box.style.removeProperty('--fitted-size');
        if (box.hidden || !box.value || !measuring)
            return;
        const style = getComputedStyle(box);
        const available = box.clientWidth - parseFloat(style.paddingLeft) -
            parseFloat(style.paddingRight) - 1;
        let size = parseFloat(style.fontSize);
        const widthAt = (pixels) => {
            measuring.font = `${style.fontStyle} ${style.fontWeight} ${pixels}px ${style.fontFamily}`;
            return measuring.measureText(box.value).width;
        };
        const designWidth = widthAt(size);
        if (designWidth <= available || available <= 0)
            return;
        size = Math.max(1, Math.floor(size * available / designWidth * 2) / 2);
        while (size > 1 && widthAt(size) > available)
            size -= 0.5;
        box.style.setProperty('--fitted-size', `${size}px`);
    }

    // ------------------------------------------------------------------ the result line

    // Characters that could reorder the result line around them: right-to-left letters (by
    // script, the browser's Unicode data having no bidirectional classes) and format controls.
    const turnsTheLine = new RegExp('[\\p{Cf}' + [
        'Hebrew', 'Arabic', 'Syriac', 'Thaana', 'Nko', 'Samaritan', 'Mandaic', 'Adlam',
        'Hanifi_Rohingya', 'Imperial_Aramaic', 'Phoenician', 'Kharoshthi', 'Old_South_Arabian',
        'Avestan', 'Inscriptional_Parthian', 'Inscriptional_Pahlavi', 'Psalter_Pahlavi',
        'Old_Turkic', 'Old_Hungarian', 'Lydian', 'Meroitic_Cursive', 'Meroitic_Hieroglyphs',
        'Cypriot', 'Nabataean', 'Palmyrene', 'Hatran', 'Manichaean', 'Mende_Kikakui',
        'Old_North_Arabian', 'Sogdian', 'Old_Sogdian', 'Elymaic', 'Chorasmian', 'Yezidi',
    ].map((script) => `\\p{Script=${script}}`).join('') + ']', 'u');
    const isMark = /\p{M}/u;

    const leftToRightIsolate = '\u2066';
    const rightToLeftIsolate = '\u2067';
    const firstStrongIsolate = '\u2068';
    const popDirectionalIsolate = '\u2069';

    // An answer that could reorder the result line is isolated from it. Each PDI in the answer
    // closes one isolate, so one more is opened for each; the PDIs after it close every isolate
    // opened before or within it.
    function isolatedForResultLine(answer) {
        let needed = false;
        let pops = 0;
        let initiators = 0;
        for (const character of answer) {
            needed = needed || (turnsTheLine.test(character) && !isMark.test(character));
            if (character === popDirectionalIsolate)
                ++pops;
            if (character === leftToRightIsolate || character === rightToLeftIsolate ||
                character === firstStrongIsolate)
                ++initiators;
        }
        if (!needed)
            return answer;
        return firstStrongIsolate.repeat(1 + pops) + answer +
            popDirectionalIsolate.repeat(1 + pops + initiators);
    }

    // ------------------------------------------------------------------ the overflow message

    // Whether a mouse button or a finger is down on the page.
    let pressed = false;
    // None, queued (shown after the event being handled), or waiting for the release.
    let overflowState = 'none';

    function reportOverflow() {
        if (overflowState !== 'none')
            return;
        overflowState = 'queued';
        setTimeout(showOnceReleased, 0);
    }

    // A press that moved the focus is not a whole click yet: the message waits for its
    // release, and for the click handling that comes with it.
    function showOnceReleased() {
        if (pressed) {
            overflowState = 'waiting';
            return;
        }
        overflowState = 'none';
        const dialog = element('Overflow');
        if (dialog.open)
            return;
        const before = document.activeElement;
        const selection = isBox(before) ? [before.selectionStart, before.selectionEnd] : null;
        dialog.addEventListener('close', () => {
            // Back to the control that had the focus, with its caret or selection (Chromium
            // gives a box focused after a click on the dialog's button no caret): not a focus
            // gained (lastFocused).
            if (before instanceof HTMLElement && before.isConnected && before !== document.body) {
                before.focus({preventScroll: true});
                if (selection)
                    before.setSelectionRange(selection[0], selection[1], 'forward');
            }
        }, {once: true});
        dialog.showModal();
        element('OverflowOk').focus();
    }

    function trackPress(event) {
        if (event.type === 'pointerdown')
            pressed = true;
        else if (event.type === 'pointerup' || event.type === 'pointercancel')
            pressed = event.pointerType === 'mouse' && event.buttons !== 0;
        else if (event.type === 'pointermove' && event.buttons === 0)
            pressed = false;
        if (!pressed && overflowState === 'waiting') {
            overflowState = 'queued';
            setTimeout(showOnceReleased, 0);
        }
    }

    function wireDialog() {
        const dialog = element('Overflow');
        const ok = element('OverflowOk');
        ok.addEventListener('click', () => dialog.close());
        dialog.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && !event.isComposing) {
                event.preventDefault();
                if (!event.repeat)
                    dialog.close();
            }
        });
    }

    // ------------------------------------------------------------------ start

    function start(loaded) {
        program = loaded;
        for (let number = 0; ; ++number) {
            const name = program.UTF8ToString(program._qelvoran_control_name(number));
            if (!name)
                break;
            names[number] = name;
            numbers.set(name, number);
        }
        for (let index = 0; ; ++index) {
            const answerBox = program._qelvoran_exercise_control(index, 0);
            if (answerBox < 0)
                break;
            exercises.push({
                answerBox: names[answerBox],
                resultBox: names[program._qelvoran_exercise_control(index, 1)],
                subtrahend: names[program._qelvoran_exercise_control(index, 4)],
            });
        }
        element('OverflowCaption').textContent = program.UTF8ToString(program._qelvoran_overflow_caption());
        element('OverflowMessage').textContent = program.UTF8ToString(program._qelvoran_overflow_message());

        const window_ = element('MainWindow');
        const options = Array.from(window_.querySelectorAll('input[type=radio]'));
        for (const node of window_.querySelectorAll('input')) {
            if (node.type === 'radio')
                wireOption(node, options);
            else if (!node.readOnly && !node.hidden)
                wireBox(node); // the boxes a user types in; the scratch boxes stay hidden
            else
                node.addEventListener('focus', () => { lastFocused = node; });
        }
        for (const type of ['pointerdown', 'pointerup', 'pointercancel', 'pointermove'])
            window.addEventListener(type, trackPress, true);
        document.addEventListener('mousedown', keepFocusOffControls);
        window_.addEventListener('focusout', forgetFocusLeftToPage);
        wireDialog();

        delivering = true;
        try {
            program._qelvoran_load(testHook ? 1 : 0);
        } finally {
            delivering = false;
        }
        // The window starts with the focus in the first setting, the caret after its text.
        const first = element('Text1');
        first.focus({preventScroll: true});
        first.setSelectionRange(first.value.length, first.value.length);
        window_.addEventListener('keydown', tabRoundTheWindow);
    }

    createQelvoran({form, wasmBinary: window.qelvoranWasm}).then(start, (error) => {
        console.error('Qelvoran:', error);
    });

    if ('serviceWorker' in navigator && window.isSecureContext && location.protocol !== 'file:')
        navigator.serviceWorker.register('service-worker.js').catch(() => {});
})();
