// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// No drift between the two front ends: the Qt window's random user (tests/random_user_test)
// records its actions, the fractions each one's draws took, and every control after it; the page
// replays them step by step with real clicks, taps and keys, drawing the same fractions, and must
// show the same controls after every action: texts, visibility, the result boxes' colours, the
// option selected, where the focus is, and one overflow dialog for each action the window
// reported an overflow in. The first action where the page differs fails the test, named with
// the control and both values.
//
// QELVORAN_RANDOM_USER_TEST names the Qt test program; QELVORAN_SEED (the random user's own
// default otherwise) and QELVORAN_REPLAY_ACTIONS (default 300) choose the run.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { profiles } from './lib/browser.mjs';
import { useBrowser } from './lib/harness.mjs';

const harness = useBrowser();

const randomUserTest = process.env.QELVORAN_RANDOM_USER_TEST;
const actionCount = process.env.QELVORAN_REPLAY_ACTIONS || '300';
// Fractions queued after an action's own: a page that draws more often than the window takes
// them, and the count left shows it.
const spareFractions = [0.125, 0.375, 0.625];

let scratch;
let actions;

// The window's run: each action's steps, fractions and controls from the replay log, and from
// the state log (same run) what it said it did, the focus after it and its overflow reports.
before(() => {
    assert.ok(randomUserTest, 'QELVORAN_RANDOM_USER_TEST is not set: the Qt random user program');
    scratch = mkdtempSync(path.join(tmpdir(), 'qelvoran-replay-'));
    const replayLog = path.join(scratch, 'replay.jsonl');
    const stateLog = path.join(scratch, 'state.log');
    const output = execFileSync(randomUserTest, [], {
        env: {
            ...process.env,
            QT_QPA_PLATFORM: 'offscreen',
            QELVORAN_ACTIONS: actionCount,
            QELVORAN_REPLAY_LOG: replayLog,
            QELVORAN_STATE_LOG: stateLog,
        },
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'pipe'],
    });
    const seedLine = output.split('\n').find((line) => line.includes('QELVORAN_SEED='));
    console.log(`The window's random user: ${seedLine?.replace(/^.*?(QELVORAN_SEED)/, '$1')}`);

    const replayed = readFileSync(replayLog, 'utf8')
        .trim()
        .split('\n')
        .map((line) => JSON.parse(line));
    const states = readFileSync(stateLog, 'utf8').trim().split('\n');
    assert.equal(states.length, replayed.length);
    actions = replayed.map((action, index) => {
        const state = states[index];
        const said = state.slice(state.indexOf(' ') + 1, state.indexOf(' | '));
        const [, focus, reports] = state.match(/ focus=(\S+) \| reseeds \d+ reports (\d+)$/);
        return { ...action, said, focus, reports: Number(reports) };
    });
    assert.equal(actions.length, Number(actionCount));
});

after(() => {
    if (scratch) rmSync(scratch, { recursive: true, force: true });
});

async function performStep(drill, step) {
    if ('click' in step) await drill.press(step.click);
    else if ('clickOption' in step) await drill.press(step.clickOption);
    else if ('type' in step) await drill.type(step.type);
    else if ('key' in step) await drill.key(step.key);
    else assert.fail(`unknown step ${JSON.stringify(step)}`);
}

// The window's message is closed before its next step, as the user closes it: with the mouse or
// a finger on 确定.
async function closeDialogIfOpen(drill) {
    if (!(await drill.openDialog())) return;
    await drill.press('OverflowOk');
    assert.equal(await drill.openDialog(), null, 'the dialog closed on 确定');
}

function differences(window, page) {
    const found = [];
    for (const [control, wanted] of Object.entries(window.controls)) {
        for (const [property, value] of Object.entries(wanted)) {
            if (page[control][property] !== value)
                found.push(
                    `${control}.${property}: page ${JSON.stringify(page[control][property])}, ` +
                        `window ${JSON.stringify(value)}`,
                );
        }
    }
    if (page.focus !== window.focus)
        found.push(`focus: page ${page.focus}, window ${window.focus}`);
    return found;
}

for (const profile of profiles) {
    describe(`replay of the window's random user (${profile.name})`, () => {
        test(`the page shows what the window showed after every action`, async () => {
            const started = Date.now();
            const drill = await harness.open(profile);
            const recent = [];
            let dialogs = 0;
            for (const action of actions) {
                recent.push(`${action.action}: ${action.said} ${JSON.stringify(action.steps)}`);
                if (recent.length > 8) recent.shift();
                await drill.fractions([...action.fractions, ...spareFractions]);
                let opened = 0;
                for (const step of action.steps) {
                    const before = await drill.dialogsOpened();
                    await performStep(drill, step);
                    opened += (await drill.dialogsOpened()) - before;
                    await closeDialogIfOpen(drill);
                }
                dialogs += opened;

                const page = await drill.controls();
                const found = differences(action, page);
                const left = await drill.fractionsLeft();
                const taken = action.fractions.length + spareFractions.length - left;
                if (left !== spareFractions.length)
                    found.push(
                        `draws: the page took ${taken} fractions, the window ` +
                            `${action.fractions.length}`,
                    );
                // The window tells of an overflow once its event loop is back, as the page does
                // once the event is handled: once for each step that failed.
                if (opened !== action.reports)
                    found.push(`overflow dialogs: page ${opened}, window ${action.reports}`);
                if (found.length)
                    assert.fail(
                        `drift at action ${action.action} of ${actions.length} ` +
                            `(${action.said}) on the ${profile.name}:\n  ` +
                            found.join('\n  ') +
                            `\nlast actions:\n  ${recent.join('\n  ')}`,
                    );
            }
            console.log(
                `${profile.name}: ${actions.length} actions replayed, ` +
                    `${dialogs} overflow dialogs, ` +
                    `${((Date.now() - started) / 1000).toFixed(1)} s`,
            );
        });
    });
}
