// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The drill's cycle in the page, on a desktop and on a phone: entering an answer box draws a
// problem, Enter shows the verdict line with its colours and draws the next problem, and the
// next answer typed replaces the last. The same from the single file opened from disk.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { profiles } from './lib/browser.mjs';
import { station, useBrowser } from './lib/harness.mjs';

const harness = useBrowser();

const blueOnButtonFace = { foreground: '#0000ff', background: '#efefef' };
const blackOnRed = { foreground: '#000000', background: '#ff0000' };

// First station 1234, 0567, red 5915 with K=4687 (6015 with K=4787); next station 2008, 0559.
const cases = [
    {
        label: 'height difference, right',
        enter: 'Text3',
        answer: '667',
        resultBox: 'Text5',
        line: '1234 - 0567=667   正确',
        colours: blueOnButtonFace,
    },
    {
        label: 'height difference, wrong',
        enter: 'Text3',
        answer: '600',
        resultBox: 'Text5',
        line: '1234 - 0567=600   错误，应等于0667',
        colours: blackOnRed,
    },
    {
        label: 'black/red check, right',
        enter: 'Text4',
        answer: '6',
        resultBox: 'Text8',
        line: '1234+4687 - 5915=6   正确',
        colours: blueOnButtonFace,
    },
    {
        label: 'black/red check, wrong',
        enter: 'Text4',
        answer: '5',
        resultBox: 'Text8',
        line: '1234+4687 - 5915=5   错误，应等于6',
        colours: blackOnRed,
    },
    {
        label: 'black/red check with K=4787, entered by choosing K',
        enter: 'Option2',
        answer: '6',
        resultBox: 'Text8',
        line: '1234+4787 - 6015=6   正确',
        colours: blueOnButtonFace,
    },
];

async function answerOneProblem(drill, c) {
    const answerBox = c.resultBox === 'Text5' ? 'Text3' : 'Text4';
    const blackRed = answerBox === 'Text4';
    await drill.fractions([...station(1234, 567, -6), ...station(2008, 559, 2)]);

    await drill.press(c.enter);
    let seen = await drill.controls();
    assert.equal(seen.focus, answerBox);
    assert.equal(seen.Label1.text, '1234');
    assert.equal(seen.Label2.text, '0567');
    assert.equal(seen.Label6.text, c.enter === 'Option2' ? '6015' : '5915');
    assert.equal(seen.Label2.shown, !blackRed, 'the second black reading belongs to Text3');
    assert.equal(seen.Label6.shown, blackRed, 'the red reading belongs to Text4');
    assert.equal(seen[c.resultBox].shown, false);

    await drill.type(c.answer);
    seen = await drill.controls();
    assert.equal(seen[answerBox].text, c.answer);
    assert.equal(seen[c.resultBox].shown, false, 'the verdict waits for Enter');

    await drill.key('Return');
    seen = await drill.controls();
    assert.equal(seen[c.resultBox].shown, true);
    assert.equal(seen[c.resultBox].text, c.line);
    assert.equal(seen[c.resultBox].foreground, c.colours.foreground);
    assert.equal(seen[c.resultBox].background, c.colours.background);
    assert.equal(seen.Label1.text, '2008', 'Enter draws the next problem');
    assert.equal(seen.Label2.text, '0559');
    assert.equal(seen[answerBox].text, c.answer, 'Enter is not typed into the answer');
    assert.equal(await drill.fractionsLeft(), 0, 'one draw on entering, one at Enter');
    const selection = await drill.page.evaluate((id) => {
        const box = document.getElementById(id);
        return [box.selectionStart, box.selectionEnd, box.value.length];
    }, answerBox);
    assert.deepEqual(selection, [0, c.answer.length, c.answer.length], 'the answer is selected');
    return seen;
}

for (const profile of profiles) {
    describe(`the drill's cycle (${profile.name})`, () => {
        for (const c of cases) {
            test(c.label, async () => {
                const drill = await harness.open(profile);
                await answerOneProblem(drill, c);

                // The next answer replaces the last and hides the verdict until its Enter.
                const answerBox = c.resultBox === 'Text5' ? 'Text3' : 'Text4';
                await drill.type('1');
                const seen = await drill.controls();
                assert.equal(seen[answerBox].text, '1');
                assert.equal(seen[c.resultBox].shown, false);
                assert.equal(seen.Label1.text, '2008', 'typing draws nothing');
            });
        }

        test('the other answer box clears the first and its verdict', async () => {
            const drill = await harness.open(profile);
            await answerOneProblem(drill, cases[0]);
            await drill.fractions(station(100, 200, 0));
            await drill.press('Text4');
            const seen = await drill.controls();
            assert.equal(seen.Text3.text, '');
            assert.equal(seen.Text5.shown, false);
            assert.equal(seen.Text8.shown, false);
            assert.equal(seen.Label1.text, '0100');
            assert.equal(seen.Label6.shown, true);
            assert.equal(seen.Label2.shown, false);
        });

        test('the page at start: design settings, nothing drawn', async () => {
            const drill = await harness.open(profile);
            const seen = await drill.controls();
            assert.deepEqual(
                [seen.Text1.text, seen.Text2.text, seen.Text10.text],
                ['15', '3000', '6'],
            );
            assert.deepEqual([seen.Label1.text, seen.Label2.text, seen.Label6.text], ['', '', '']);
            assert.equal(seen.Option1.selected, true);
            assert.equal(seen.Option2.selected, false);
            for (const hidden of ['Text5', 'Text8', 'Text6', 'Text7', 'Label3', 'Label7'])
                assert.equal(seen[hidden].shown, false, `${hidden} is hidden at start`);
        });

        // The browser's own handling of a press inside selected text (a caret at the press) must
        // not undo the selection the click makes.
        test('a click in a setting box selects all of it, also when it has the focus', async () => {
            const drill = await harness.open(profile);
            await drill.press('Text10');
            await drill.type('-3');
            await drill.key('Shift+Tab');
            await drill.key('Tab');
            await drill.press('Text10');
            await drill.type('2');
            assert.equal((await drill.controls()).Text10.text, '2');
        });

        test('the single file opened from disk does the cycle', async () => {
            const drill = await harness.open(profile, { file: true });
            assert.match(drill.page.url(), /^file:/);
            await answerOneProblem(drill, cases[2]);
        });
    });
}
