// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The page driven as a user drives it: clicks with the mouse or taps with a finger, keys pressed
// and released, text typed on a keyboard or a phone's on-screen keyboard. Controls are found by
// their names in the form ("Text3", "Option1"); what a test reads is what the user sees.

import assert from 'node:assert/strict';

// The named keys of the window's replay log, as the browser names them.
const keyNames = {
    Return: 'Enter',
    Enter: 'NumpadEnter',
    Tab: 'Tab',
    'Shift+Tab': 'Shift+Tab',
    Backspace: 'Backspace',
    Space: 'Space',
    Left: 'ArrowLeft',
    Right: 'ArrowRight',
    Up: 'ArrowUp',
    Down: 'ArrowDown',
    Shift: 'Shift',
};

const boxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6', 'Text7', 'Text8', 'Text10'];
const labels = ['Label1', 'Label2', 'Label3', 'Label6', 'Label7'];
const options = ['Option1', 'Option2'];

// Counts the modal dialogs the page opens, from before its first script runs.
function countModalDialogs() {
    const showModal = HTMLDialogElement.prototype.showModal;
    window.__dialogsOpened = 0;
    HTMLDialogElement.prototype.showModal = function () {
        window.__dialogsOpened += 1;
        return showModal.call(this);
    };
}

export class DrillPage {
    constructor(page, cdp, profile) {
        this.page = page;
        this.cdp = cdp;
        this.profile = profile;
    }

    // Opens the page at `url` in a fresh tab of `context`, with the draws taken from the
    // fractions a test hands over (fractions()) rather than from the page's own random source.
    static async open(context, url, profile) {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        page.on('console', (message) => {
            if (message.type() === 'error') errors.push(message.text());
        });
        await page.addInitScript(countModalDialogs);
        await page.addInitScript(() => {
            window.qelvoranTest = { fractions: [] };
        });
        const cdp = await context.newCDPSession(page);
        await page.goto(url);
        // Playwright makes every tab believe it has the focus; a real browser does not, and the
        // page's handling of the focus leaving and coming back is part of what is checked.
        await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: false });
        await page.bringToFront();
        // The page fills in the overflow dialog's texts from the drill once it has loaded it.
        await page.waitForFunction(
            () => (document.getElementById('OverflowCaption')?.textContent ?? '') !== '',
        );
        const drill = new DrillPage(page, cdp, profile);
        drill.errors = errors;
        return drill;
    }

    // The fractions the next draws take, in order.
    async fractions(list) {
        await this.page.evaluate((values) => {
            window.qelvoranTest.fractions = values.slice();
        }, list);
    }

    async fractionsLeft() {
        return this.page.evaluate(() => window.qelvoranTest.fractions.length);
    }

    locator(control) {
        return this.page.locator(`#${control}`);
    }

    // A click with the mouse, or a tap of a finger on a phone, in the middle of the control.
    async press(control) {
        if (this.profile.touch) await this.locator(control).tap();
        else await this.locator(control).click();
        await this.settle();
    }

    // Text typed at the focused control. A desktop keyboard sends each character's key; a
    // phone's on-screen keyboard, which is up only while a text box has the focus, sends a key
    // without a name (229) and then the text, as Android does. Elsewhere on a phone the keys
    // come from a keyboard attached to it, as Tab and the arrows do.
    async type(text) {
        const onScreenKeyboard =
            this.profile.touch &&
            (await this.page.evaluate(() => {
                const focused = document.activeElement;
                const editable = focused instanceof HTMLInputElement && !focused.readOnly;
                return editable && focused.type === 'text';
            }));
        if (!onScreenKeyboard) {
            await this.page.keyboard.type(text);
        } else {
            for (const character of text) {
                await this.cdp.send('Input.dispatchKeyEvent', {
                    type: 'rawKeyDown',
                    key: 'Unidentified',
                    windowsVirtualKeyCode: 229,
                });
                await this.cdp.send('Input.insertText', { text: character });
                await this.cdp.send('Input.dispatchKeyEvent', {
                    type: 'keyUp',
                    key: 'Unidentified',
                    windowsVirtualKeyCode: 229,
                });
            }
        }
        await this.settle();
    }

    // A named key of the replay log ("Return", "Shift+Tab", "Left") pressed and released.
    async key(name) {
        const key = keyNames[name];
        assert.ok(key, `no browser key for "${name}"`);
        await this.page.keyboard.press(key);
        await this.settle();
    }

    // Enter pressed, held down while the keyboard repeats it `repeats` times, then let go.
    async holdEnter(repeats, { whileHeld } = {}) {
        const enter = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' };
        await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...enter });
        await this.settle();
        if (whileHeld) await whileHeld();
        for (let i = 0; i < repeats; ++i) {
            await this.cdp.send('Input.dispatchKeyEvent', {
                type: 'keyDown',
                autoRepeat: true,
                ...enter,
            });
        }
        await this.settle();
        await this.cdp.send('Input.dispatchKeyEvent', {
            type: 'keyUp',
            key: 'Enter',
            code: 'Enter',
            windowsVirtualKeyCode: 13,
        });
        await this.settle();
    }

    // Lets the page finish what an event started: its own deferred work (an overflow dialog
    // opened once the button is up) runs within a frame.
    async settle() {
        await this.page.evaluate(
            () =>
                new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))),
        );
    }

    // What the user sees of every control the drill changes, and where the focus is.
    async controls() {
        return this.page.evaluate(
            ({ boxes, labels, options }) => {
                const hex = (cssColour) => {
                    const [r, g, b] = cssColour.match(/\d+(\.\d+)?/g).map(Number);
                    return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
                };
                const shown = (element) =>
                    element.checkVisibility({ visibilityProperty: true, opacityProperty: true });
                const state = {};
                for (const name of boxes) {
                    const box = document.getElementById(name);
                    state[name] = { text: box.value, shown: shown(box) };
                    if (name === 'Text5' || name === 'Text8') {
                        const style = getComputedStyle(box);
                        state[name].background = hex(style.backgroundColor);
                        state[name].foreground = hex(style.color);
                    }
                }
                for (const name of labels) {
                    const label = document.getElementById(name);
                    state[name] = { text: label.textContent, shown: shown(label) };
                }
                for (const name of options)
                    state[name] = { selected: document.getElementById(name).checked };
                state.focus = document.activeElement?.id || '-';
                return state;
            },
            { boxes, labels, options },
        );
    }

    async dialogsOpened() {
        return this.page.evaluate(() => window.__dialogsOpened);
    }

    // The open modal dialog's caption, message and buttons, or null when none is open.
    async openDialog() {
        return this.page.evaluate(() => {
            const dialog = document.querySelector('dialog[open]');
            if (!dialog) return null;
            return {
                modal: dialog.matches(':modal'),
                text: dialog.innerText,
                buttons: [...dialog.querySelectorAll('button')].map((b) => b.innerText.trim()),
                focus: document.activeElement?.innerText?.trim() ?? '',
            };
        });
    }
}
