// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The web page's figures, in Debian's Chromium, headless (bench/web builds the page and runs
// this):
//   - every file the page loads from its server, raw and gzipped, and the single file;
//   - first paint, and the first frame with the window drawn in its faces (and, for the page,
//     the drill loaded), against a floor page of the same markup and faces without a script:
//     medians of RUNS loads each, interleaved, each in a fresh browser context (cold cache);
//   - a keystroke and an Enter in an answer box, handled in the page: the time from the first
//     listener of each of the key's events to the last, summed over its events, by
//     performance.now in a cross-origin isolated page (5 µs steps), over 2001 of each,
//     alternating as a user does, and the same keys in the floor page.
// Figures only: nothing here passes or fails.
//
//   node bench/web_page.mjs SITE SINGLE_FILE [RUNS]      (QELVORAN_WEB_TOOLS set, see tests/web)

import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, cpSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, profiles } from '../tests/web/lib/browser.mjs';
import { serveFolder } from '../tests/web/lib/server.mjs';

const [site, singleFile, runsText = '21'] = process.argv.slice(2);
const runs = Number(runsText);
if (!site || !singleFile || !(runs > 0)) {
    console.error('usage: node bench/web_page.mjs SITE SINGLE_FILE [RUNS]');
    process.exit(2);
}
const keyEvents = 2001;

const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const quantile = (values, q) =>
    [...values].sort((a, b) => a - b)[Math.floor(q * (values.length - 1))];
const row = (label, ...figures) =>
    console.log(`  ${label.padEnd(40)} ${figures.map((f) => String(f).padStart(9)).join(' ')}`);
const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
const fixed = (value, digits = 1) => value.toFixed(digits);

// The floor: the page's own folder with every script taken out of its markup.
const scratch = mkdtempSync(path.join(tmpdir(), 'qelvoran-bench-'));
const floorSite = path.join(scratch, 'floor');
cpSync(site, floorSite, { recursive: true });
const markup = readFileSync(path.join(site, 'index.html'), 'utf8');
writeFileSync(
    path.join(floorSite, 'index.html'),
    markup.replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/g, ''),
);

// Cross-origin isolation gives performance.now its fine steps; every file is the server's own.
const isolation = {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
};
const pageServer = await serveFolder(site, isolation);
const floorServer = await serveFolder(floorSite, isolation);
const browser = await launchBrowser();
const desktop = profiles.find((profile) => !profile.touch);

try {
    // --- What the page loads -----------------------------------------------------------------
    {
        const context = await browser.newContext(desktop.context);
        const page = await context.newPage();
        const loaded = new Map();
        page.on('response', async (response) => {
            const url = new URL(response.url());
            const name = url.pathname === '/' ? '/index.html' : url.pathname;
            if (url.origin === new URL(pageServer.url).origin)
                loaded.set(name, await response.body().catch(() => Buffer.alloc(0)));
        });
        await page.goto(pageServer.url);
        await page.waitForFunction(
            () => (document.getElementById('OverflowCaption')?.textContent ?? '') !== '',
        );
        await page.waitForLoadState('networkidle');
        await context.close();
        console.log('What the page loads from its server (bytes; gzip -9 as a server would send)');
        row('file', 'raw', 'gzipped');
        let raw = 0;
        let packed = 0;
        for (const [name, body] of [...loaded].sort()) {
            const size = gzipped(body);
            raw += body.length;
            packed += size;
            row(name, body.length, size);
        }
        row('all of it', raw, packed);
        const single = readFileSync(singleFile);
        row('the single file', single.length, gzipped(single));
        const unused = readdirSync(site).filter((file) => !loaded.has(`/${file}`));
        // The manifest and its icons are for installing the page; the service worker is
        // fetched by the browser, outside the page.
        if (unused.length) console.log(`  in the folder, not fetched by it: ${unused.join(', ')}`);
    }

    // --- First paint and the window drawn ------------------------------------------------------
    // Recorded in the page from its start: the browser's first contentful paint, the frame after
    // the one in which the three faces are loaded (the window as drawn: every caption is in the
    // markup), and for the page the frame after the drill has started and filled in its own
    // texts, when it takes the user's first answer.
    const recordPaints = () => {
        window.__paints = {};
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries())
                if (entry.name === 'first-contentful-paint')
                    window.__paints.firstPaint = entry.startTime;
        }).observe({ type: 'paint', buffered: true });
        const faces = [
            '400 16px "Qelvoran Sans"',
            '700 16px "Qelvoran Sans"',
            '700 16px "Qelvoran Serif"',
        ];
        const drawn = () => faces.every((face) => document.fonts.check(face, '土'));
        const ready = () =>
            !document.querySelector('script[src]') ||
            (document.getElementById('OverflowCaption')?.textContent ?? '') !== '';
        const tick = () => {
            if (window.__paints.windowDrawn === undefined && drawn())
                requestAnimationFrame((time) => (window.__paints.windowDrawn = time));
            if (window.__paints.ready === undefined && drawn() && ready())
                requestAnimationFrame((time) => (window.__paints.ready = time));
            if (!drawn() || !ready()) requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
    };
    const measureLoad = async (url) => {
        const context = await browser.newContext(desktop.context);
        const page = await context.newPage();
        await page.addInitScript(recordPaints);
        await page.goto(url);
        await page.waitForFunction(
            () =>
                window.__paints.firstPaint !== undefined && window.__paints.windowDrawn >= 0 &&
                window.__paints.ready >= 0,
            null,
            { timeout: 30000 },
        );
        const paints = await page.evaluate(() => window.__paints);
        await context.close();
        return paints;
    };
    const results = { page: [], floor: [] };
    await measureLoad(pageServer.url); // warms the disk cache for both
    await measureLoad(floorServer.url);
    for (let run = 0; run < runs; ++run) {
        // Alternate which goes first, so that neither always follows the other.
        const order = run % 2 ? ['floor', 'page'] : ['page', 'floor'];
        for (const which of order) {
            const url = which === 'page' ? pageServer.url : floorServer.url;
            results[which].push(await measureLoad(url));
        }
    }
    console.log();
    console.log(
        `Start-up in headless Chromium, desktop, medians of ${runs} loads each, interleaved (ms)`,
    );
    row('', 'page', 'floor', 'ratio');
    for (const [label, key] of [
        ['first contentful paint', 'firstPaint'],
        ['window drawn in its faces', 'windowDrawn'],
        ['drill started, ready for input', 'ready'],
    ]) {
        const page = median(results.page.map((r) => r[key]));
        const floor = median(results.floor.map((r) => r[key]));
        row(label, fixed(page), fixed(floor), fixed(page / floor, 2));
    }

    // --- A keystroke and an Enter ---------------------------------------------------------------
    // The same keys in the floor page show what the browser itself spends on them.
    const measureKeys = async (url, isPage) => {
        const context = await browser.newContext(desktop.context);
        const page = await context.newPage();
        await page.addInitScript(() => {
            window.__handling = { keystroke: [], enter: [] };
            let key = null;
            for (const type of ['keydown', 'keypress', 'beforeinput', 'input', 'keyup']) {
                window.addEventListener(type, (event) => {
                    if (type === 'keydown') key = { name: event.key, time: 0 };
                    event.__start = performance.now();
                }, true);
                window.addEventListener(type, (event) => {
                    if (!key) return;
                    key.time += performance.now() - event.__start;
                    if (type === 'keyup') {
                        if (key.name === 'Enter') window.__handling.enter.push(key.time);
                        else if (key.name !== 'Backspace')
                            window.__handling.keystroke.push(key.time);
                        key = null;
                    }
                });
            }
        });
        await page.goto(url);
        if (isPage)
            await page.waitForFunction(
                () => (document.getElementById('OverflowCaption')?.textContent ?? '') !== '',
            );
        const isolated = await page.evaluate(() => crossOriginIsolated);
        await page.click('#Text3');
        await page.evaluate(() => {
            window.__handling = { keystroke: [], enter: [] };
        });
        for (let i = 0; i < keyEvents; ++i) {
            await page.keyboard.press(String(i % 10));
            await page.keyboard.press('Enter');
            // The page selects the answer at Enter, so that the next digit replaces it; the
            // floor has no script to do so.
            if (!isPage) await page.keyboard.press('Backspace');
        }
        const handling = await page.evaluate(() => window.__handling);
        await context.close();
        return { handling, isolated };
    };
    const page = await measureKeys(pageServer.url, true);
    const floor = await measureKeys(floorServer.url, false);
    console.log();
    console.log(
        `Handling in Text3 (µs), ${keyEvents} of each, alternating; the floor page's for its ` +
            `markup alone` +
            (page.isolated && floor.isolated ? '' : ' (not cross-origin isolated: 100 µs steps)'),
    );
    row('', 'median', 'mean', 'p90', 'floor');
    for (const [label, key] of [
        ['keystroke (check and result line)', 'keystroke'],
        ['Enter (draw and show)', 'enter'],
    ]) {
        const us = page.handling[key].map((ms) => ms * 1000);
        const floorUs = floor.handling[key].map((ms) => ms * 1000);
        const figures = [median(us), mean(us), quantile(us, 0.9), median(floorUs)];
        row(label, ...figures.map((figure) => fixed(figure)));
    }
} finally {
    await browser.close();
    await pageServer.close();
    await floorServer.close();
    rmSync(scratch, { recursive: true, force: true });
}
