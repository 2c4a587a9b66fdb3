// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The page as a screen reader gets it, from Chromium's accessibility tree: every control by its
// Chinese name, nothing of the expected answer or the verdict before Enter, and after Enter a
// status region that says the verdict and then the next problem. And axe-core's rules, at start,
// after a verdict and with the overflow dialog open.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { axeSource, profiles } from './lib/browser.mjs';
import { station, useBrowser } from './lib/harness.mjs';

const harness = useBrowser();

// The names the window gives its controls, which the page shares.
const names = [
    ['Text1', 'textbox', '黑尺读数下限'],
    ['Text2', 'textbox', '黑尺读数上限'],
    ['Text10', 'textbox', '黑红面读数差范围'],
    ['Text3', 'textbox', '高差答案'],
    ['Text4', 'textbox', '黑红面读数差答案'],
    ['Option1', 'radio', '尺常数 K=4687'],
    ['Option2', 'radio', '尺常数 K=4787'],
    ['Label1', 'group', '第一个黑尺读数'],
    ['Label2', 'group', '第二个黑尺读数'],
    ['Label6', 'group', '红尺读数'],
];

// Every node a screen reader can reach, with the texts it would say of it.
async function readableTree(drill) {
    const { nodes } = await drill.cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const reachable = nodes.filter((node) => !node.ignored);
    const texts = (node) =>
        [node.name?.value, node.value?.value, node.description?.value]
            .filter((text) => typeof text === 'string' && text !== '')
            .map(String);
    const spoken = (node) => {
        const own = node.role?.value === 'StaticText' ? texts(node) : [];
        return own.concat(...(node.childIds ?? []).map((id) => spoken(byId.get(id) ?? {})));
    };
    return {
        everyText: reachable.flatMap(texts).join('\n'),
        statusSays: reachable
            .filter((node) => node.role?.value === 'status')
            .map((node) => spoken(node).join(''))
            .join('\n'),
    };
}

async function nameAndRole(drill, id) {
    const { root } = await drill.cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await drill.cdp.send('DOM.querySelector', {
        nodeId: root.nodeId,
        selector: `#${id}`,
    });
    const { nodes } = await drill.cdp.send('Accessibility.getPartialAXTree', {
        nodeId,
        fetchRelatives: false,
    });
    return [nodes[0].role?.value, nodes[0].name?.value];
}

async function axeViolations(drill) {
    await drill.page.addScriptTag({ content: axeSource });
    const violations = await drill.page.evaluate(async () => {
        const results = await window.axe.run(document, { resultTypes: ['violations'] });
        // Each element with what axe measured of it, where it says (a contrast's colours).
        const where = (node) => {
            const data = node.any.find((check) => check.data)?.data;
            const measured = data?.contrastRatio
                ? ` ${data.fgColor} on ${data.bgColor} ${data.contrastRatio}:1 at ${data.fontSize}`
                : '';
            return node.target.join(' ') + measured;
        };
        return results.violations.map(
            (v) => `${v.id} (${v.impact}): ${v.nodes.map(where).join(', ')}`,
        );
    });
    return violations;
}

const exercises = [
    // Station 1234, 0567, red 5926: expected 0667 and -5. Next: 2008, 0559, red 6697: 1449, -2.
    { answerBox: 'Text3', answer: '667', line: '1234 - 0567=667   正确' },
    { answerBox: 'Text4', answer: '3', line: '1234+4687 - 5926=3   错误，应等于-5' },
];

for (const profile of profiles) {
    describe(`accessibility (${profile.name})`, () => {
        test('every control has its Chinese name', async () => {
            const drill = await harness.open(profile);
            for (const [id, role, name] of names)
                assert.deepEqual(await nameAndRole(drill, id), [role, name], id);
        });

        for (const { answerBox, answer, line } of exercises) {
            const title = `${answerBox}: no answer before Enter; the verdict, next problem after`;
            test(title, async () => {
                const drill = await harness.open(profile);
                await drill.fractions([...station(1234, 567, 5), ...station(2008, 559, 2)]);
                await drill.press(answerBox);
                await drill.type(answer);
                const hiddenNow = await drill.controls();
                assert.deepEqual([hiddenNow.Label3.text, hiddenNow.Label7.text], ['0667', '-5']);

                let tree = await readableTree(drill);
                for (const secret of ['0667', '-5', '正确', '错误', '应等于'])
                    assert.ok(!tree.everyText.includes(secret), `"${secret}" before Enter`);
                assert.equal(tree.statusSays, '', 'the status region says nothing yet');

                await drill.key('Return');
                tree = await readableTree(drill);
                // A screen reader gets the text as laid out: the line's runs of spaces as one.
                const spokenLine = line.replace(/ +/g, ' ');
                const verdictAt = tree.statusSays.indexOf(spokenLine);
                assert.ok(verdictAt >= 0, `the status says the verdict: "${tree.statusSays}"`);
                const after = tree.statusSays.slice(verdictAt + spokenLine.length);
                const next = answerBox === 'Text3' ? ['2008', '0559'] : ['2008', '6697'];
                assert.ok(
                    after.indexOf(next[0]) >= 0 && after.indexOf(next[1]) > after.indexOf(next[0]),
                    `then the next problem ${next.join(', ')}: "${tree.statusSays}"`,
                );
                for (const secret of ['1449', '-2'])
                    assert.ok(!tree.everyText.includes(secret), `next answer "${secret}" readable`);
                const resultBox = answerBox === 'Text3' ? 'Text5' : 'Text8';
                assert.deepEqual(await nameAndRole(drill, resultBox), [
                    'textbox',
                    resultBox === 'Text5' ? '高差结果' : '黑红面读数差结果',
                ]);
            });
        }

        test('axe-core: no violation at start, after a verdict, with the dialog open', async () => {
            const drill = await harness.open(profile);
            const found = {};
            found['at start'] = await axeViolations(drill);

            await drill.fractions([...station(1234, 567, 5), ...station(2008, 559, 2)]);
            await drill.press('Text3');
            await drill.type('667');
            await drill.key('Return');
            assert.equal((await drill.controls()).Text5.shown, true);
            found['after a verdict'] = await axeViolations(drill);

            await drill.press('Text1');
            await drill.type('4e4');
            await drill.press('Text4');
            await drill.page.waitForFunction(() => document.querySelector('dialog[open]'));
            found['with the overflow dialog open'] = await axeViolations(drill);
            assert.deepEqual(found, {
                'at start': [],
                'after a verdict': [],
                'with the overflow dialog open': [],
            });
        });
    });
}
