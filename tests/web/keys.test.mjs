// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Keys as a keyboard really sends them: Enter held down repeats its press, and an input method
// keeps the keys it composes with. The page must draw once per Enter the user means, on its
// release, and read what the input method hands over.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { profiles } from './lib/browser.mjs';
import { station, useBrowser } from './lib/harness.mjs';

const harness = useBrowser();

// One problem on entering Text3, then one for every Enter the page takes.
const stations = [
    station(1234, 567, -6),
    station(2008, 559, 2),
    station(300, 400, 0),
    station(1500, 1400, 1),
    station(2900, 15, -1),
];

async function problemOnDisplay(drill) {
    const seen = await drill.controls();
    return { first: seen.Label1.text, second: seen.Label2.text, seen };
}

for (const profile of profiles) {
    describe(`held keys (${profile.name})`, () => {
        test('Enter held down draws once, at its release', async () => {
            const drill = await harness.open(profile);
            await drill.fractions(stations.flat());
            await drill.press('Text3');
            await drill.type('667');
            await drill.holdEnter(8, {
                whileHeld: async () => {
                    const { first, seen } = await problemOnDisplay(drill);
                    assert.equal(first, '1234', 'nothing is drawn while Enter is down');
                    assert.equal(seen.Text5.shown, false);
                },
            });
            const { first, second, seen } = await problemOnDisplay(drill);
            assert.deepEqual([first, second], ['2008', '0559'], 'one problem drawn');
            assert.equal(await drill.fractionsLeft(), 9, 'one draw for the whole hold');
            assert.equal(seen.Text5.shown, true);
            assert.equal(seen.Text5.text, '1234 - 0567=667   正确');
            assert.equal(seen.Text3.text, '667', 'Enter and its repeats type nothing');
        });
    });

    describe(`input method (${profile.name})`, () => {
        // A Chinese input method in full-width mode: the keys go to the input method (key code
        // 229) while it composes, and the Enter that commits the text is its key too, though its
        // release reaches the page as Enter.
        const composingKey = profile.touch ? 'Unidentified' : 'Process';
        async function composingKeyDown(drill, code) {
            await drill.cdp.send('Input.dispatchKeyEvent', {
                type: 'rawKeyDown',
                key: composingKey,
                code,
                windowsVirtualKeyCode: 229,
            });
        }
        async function keyUp(drill, key, code, keyCode) {
            await drill.cdp.send('Input.dispatchKeyEvent', {
                type: 'keyUp',
                key,
                code,
                windowsVirtualKeyCode: keyCode,
            });
            await drill.settle();
        }
        async function compose(drill, text, released) {
            await composingKeyDown(drill, released.code);
            await drill.cdp.send('Input.imeSetComposition', {
                text,
                selectionStart: text.length,
                selectionEnd: text.length,
            });
            await keyUp(drill, released.key, released.code, released.keyCode);
        }

        test('keys that compose are no answer; the committed full-width digits are', async () => {
            const drill = await harness.open(profile);
            await drill.fractions(stations.flat());
            await drill.press('Text3');

            await compose(drill, '６', { key: '6', code: 'Digit6', keyCode: 54 });
            // Enter released while the input method still composes, as when it picks a word.
            await compose(drill, '６６', { key: 'Enter', code: 'Enter', keyCode: 13 });
            await compose(drill, '６６７', { key: '7', code: 'Digit7', keyCode: 55 });
            let { first, seen } = await problemOnDisplay(drill);
            assert.equal(first, '1234', 'no key of the composition drew');
            assert.equal(seen.Text5.shown, false);

            // The Enter that commits: its press goes to the input method, its release to the page.
            await composingKeyDown(drill, 'Enter');
            await drill.cdp.send('Input.insertText', { text: '６６７' });
            await keyUp(drill, 'Enter', 'Enter', 13);
            ({ first, seen } = await problemOnDisplay(drill));
            assert.equal(seen.Text3.text, '６６７');
            assert.equal(first, '1234', "the committing Enter is not the answer's Enter");
            assert.equal(seen.Text5.shown, false);
            assert.equal(await drill.fractionsLeft(), 12);

            await drill.key('Return');
            ({ first, seen } = await problemOnDisplay(drill));
            assert.equal(first, '2008');
            assert.equal(seen.Text5.shown, true);
            assert.equal(seen.Text5.text, '1234 - 0567=６６７   正确', 'full-width 667 is 667');
            assert.equal(seen.Text5.foreground, '#0000ff');
            assert.equal(seen.Text5.background, '#efefef');
        });
    });
}
