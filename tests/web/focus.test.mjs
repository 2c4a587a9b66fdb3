// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The focus that leaves the page for another tab and comes back to the answer box is no entry
// into that box: nothing is drawn and the answer stays.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { profiles } from './lib/browser.mjs';
import { station, useBrowser } from './lib/harness.mjs';

const harness = useBrowser();

for (const profile of profiles) {
    describe(`the focus back from another tab (${profile.name})`, () => {
        for (const answerBox of ['Text3', 'Text4']) {
            test(`draws nothing in ${answerBox}`, async () => {
                const drill = await harness.open(profile);
                await drill.fractions([...station(1234, 567, -6), ...station(2008, 559, 2)]);
                await drill.press(answerBox);
                await drill.type('6');
                const before = await drill.controls();
                await drill.page.evaluate((id) => {
                    window.__focusEvents = [];
                    const box = document.getElementById(id);
                    for (const type of ['blur', 'focus'])
                        box.addEventListener(type, () => window.__focusEvents.push(type));
                }, answerBox);

                // The browser tells the page of the switch in its own time; a tab in the
                // background gets no animation frames, so these waits poll.
                const seenEvents = (count) =>
                    drill.page.waitForFunction((n) => window.__focusEvents.length >= n, count, {
                        polling: 50,
                        timeout: 5000,
                    });
                const other = await drill.page.context().newPage();
                await other.bringToFront();
                await seenEvents(1);
                await drill.page.bringToFront();
                await seenEvents(2);
                await drill.settle();
                await other.close();
                assert.deepEqual(
                    await drill.page.evaluate(() => window.__focusEvents),
                    ['blur', 'focus'],
                    'the answer box lost the focus to the other tab and got it back',
                );
                const after = await drill.controls();
                assert.equal(after.focus, answerBox);
                assert.deepEqual(after, before, 'nothing changed on the page');
                assert.equal(await drill.fractionsLeft(), 3, 'nothing was drawn');
            });
        }
    });
}
