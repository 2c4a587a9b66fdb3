// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// A setting out of range ("4e4") makes the next draw overflow: the page tells the user in a
// modal dialog, once for the action, after the mouse button or the finger is up; the dialog
// closes by Enter, Escape or its button, and the drill goes on.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { profiles } from './lib/browser.mjs';
import { station, useBrowser } from './lib/harness.mjs';

const harness = useBrowser();

const message =
    '溢出：数值超出 -32768～32767 的范围。请检查黑尺读数范围和黑红面读数差范围的设置。';
const withoutSpaces = (text) => text.replace(/\s+/g, '');

async function setSetting(drill, box, text) {
    await drill.press(box);
    await drill.type(text);
    assert.equal((await drill.controls())[box].text, text);
}

async function waitForDialog(drill) {
    await drill.page.waitForFunction(() => document.querySelector('dialog[open]'), null, {
        timeout: 5000,
    });
    return drill.openDialog();
}

function assertOverflowDialog(dialog) {
    assert.ok(dialog, 'a dialog is open');
    assert.equal(dialog.modal, true, 'the dialog is modal');
    assert.ok(dialog.text.startsWith('溢出'), `the dialog's caption: ${dialog.text}`);
    assert.ok(withoutSpaces(dialog.text).includes(withoutSpaces(message)), dialog.text);
    assert.deepEqual(dialog.buttons, ['确定']);
}

// The pointer down on a control and held there, then let go: the mouse's left button, or a
// finger on a phone.
async function pressAndHold(drill, control) {
    const box = await drill.locator(control).boundingBox();
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    if (drill.profile.touch) {
        await drill.cdp.send('Input.dispatchTouchEvent', {
            type: 'touchStart',
            touchPoints: [{ x, y }],
        });
        await drill.settle();
        return async () => {
            await drill.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
            await drill.settle();
        };
    }
    await drill.page.mouse.move(x, y);
    await drill.page.mouse.down();
    await drill.settle();
    return async () => {
        await drill.page.mouse.up();
        await drill.settle();
    };
}

const closers = {
    Enter: (drill) => drill.page.keyboard.press('Enter'),
    Escape: (drill) => drill.page.keyboard.press('Escape'),
    'its button': (drill) => drill.press('OverflowOk'),
};

for (const profile of profiles) {
    describe(`the overflow dialog (${profile.name})`, () => {
        test('opens once the pointer is up, modal, with caption, message and 确定', async () => {
            const drill = await harness.open(profile);
            await setSetting(drill, 'Text1', '4e4');
            const release = await pressAndHold(drill, 'Text3');
            assert.equal(await drill.openDialog(), null, 'no dialog while the pointer is down');
            assert.equal(await drill.dialogsOpened(), 0);
            await release();
            assertOverflowDialog(await waitForDialog(drill));
            assert.equal(await drill.dialogsOpened(), 1);
            const seen = await drill.controls();
            assert.equal(seen.Label1.text, '', 'nothing was drawn');
        });

        for (const [closer, close] of Object.entries(closers)) {
            test(`closed by ${closer}; the drill goes on`, async () => {
                const drill = await harness.open(profile);
                await setSetting(drill, 'Text1', '4e4');
                await drill.fractions(station(1234, 567, -6));
                await drill.press('Text3');
                assertOverflowDialog(await waitForDialog(drill));

                await close(drill);
                await drill.settle();
                assert.equal(await drill.openDialog(), null, 'the dialog is closed');
                let seen = await drill.controls();
                assert.equal(seen.focus, 'Text3', 'the focus is back in the answer box');
                assert.equal(seen.Label1.text, '', 'the focus coming back draws nothing');
                assert.equal(await drill.fractionsLeft(), 3);
                await drill.type('5');
                assert.equal((await drill.controls()).Text3.text, '5', 'typing goes on in the box');

                await setSetting(drill, 'Text1', '15');
                await drill.press('Text3');
                seen = await drill.controls();
                assert.deepEqual([seen.Label1.text, seen.Label2.text], ['1234', '0567']);
                await drill.type('667');
                await drill.key('Return');
                seen = await drill.controls();
                assert.equal(seen.Text5.text, '1234 - 0567=667   正确');
                assert.equal(seen.Text5.shown, true);
                assert.equal(await drill.dialogsOpened(), 1, 'one dialog in all');
            });
        }

        test('one dialog per failed action, and a K that failed is undone', async () => {
            const drill = await harness.open(profile);
            await setSetting(drill, 'Text1', '4e4');
            // Entering Text3 by Tab fails.
            await drill.press('Text2');
            await drill.key('Tab');
            await waitForDialog(drill);
            assert.equal(await drill.dialogsOpened(), 1);
            await closers.Escape(drill);
            await drill.settle();
            // Enter in Text3 draws, and fails again.
            await drill.key('Return');
            await waitForDialog(drill);
            assert.equal(await drill.dialogsOpened(), 2);
            await closers['its button'](drill);
            await drill.settle();
            // Choosing K=4787 moves to Text4, whose draw fails: K=4687 stays chosen.
            await drill.press('Option2');
            await waitForDialog(drill);
            assert.equal(await drill.dialogsOpened(), 3);
            const seen = await drill.controls();
            assert.equal(seen.Option1.selected, true, 'the K of the problem on display');
            assert.equal(seen.Option2.selected, false);
            await closers.Enter(drill);
            await drill.settle();
            assert.equal(await drill.openDialog(), null);
            assert.equal(await drill.dialogsOpened(), 3);
        });

        test('an Enter held to close it repeats into the box; its release no answer', async () => {
            const drill = await harness.open(profile);
            await drill.fractions(station(1234, 567, -6));
            await drill.press('Text3');
            await drill.type('667');
            await setSetting(drill, 'Text1', '4e4');
            await drill.press('Text3');
            await waitForDialog(drill);
            const before = await drill.controls();

            await drill.holdEnter(6, {
                whileHeld: async () => {
                    assert.equal(await drill.openDialog(), null, 'Enter closed the dialog');
                    assert.equal((await drill.controls()).focus, 'Text3');
                },
            });
            const seen = await drill.controls();
            assert.equal(await drill.dialogsOpened(), 1, 'the release drew nothing that failed');
            assert.equal(await drill.openDialog(), null);
            assert.equal(seen.Text5.shown, false, 'no verdict was shown');
            assert.equal(seen.Label1.text, '1234');
            assert.equal(seen.Text3.text, before.Text3.text, 'the repeats typed nothing');
        });
    });
}
