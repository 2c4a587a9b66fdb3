// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// What every web test file shares: one Chromium and one server of the built page for the file,
// a fresh browser context (its own storage, its own device) for each test, and after each test
// the check that the page threw nothing and logged no error.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { after, afterEach, before } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchBrowser } from './browser.mjs';
import { DrillPage } from './drill_page.mjs';
import { serveFolder } from './server.mjs';

// scripts/web builds the page's folder and the same page as one self-contained file.
export const siteFolder = process.env.QELVORAN_WEB_SITE;
export const singleFile = process.env.QELVORAN_WEB_FILE;

export function useBrowser() {
    const harness = { browser: null, server: null, contexts: [], pages: [] };

    before(async () => {
        assert.ok(siteFolder, 'QELVORAN_WEB_SITE is not set: the folder scripts/web builds');
        assert.ok(
            existsSync(path.join(siteFolder, 'index.html')),
            `no page in ${siteFolder}: scripts/web builds it`,
        );
        harness.server = await serveFolder(siteFolder);
        harness.browser = await launchBrowser();
    });

    after(async () => {
        await harness.browser?.close();
        await harness.server?.close();
    });

    afterEach(async () => {
        const pages = harness.pages.splice(0);
        for (const context of harness.contexts.splice(0)) await context.close();
        for (const drill of pages) assert.deepEqual(drill.errors, [], 'the page reported errors');
    });

    // The page served from localhost, or the single file from file:// (`{ file: true }`), as
    // `profile` sees it, in a context of its own.
    harness.open = async (profile, { file = false } = {}) => {
        const context = await harness.browser.newContext(profile.context);
        harness.contexts.push(context);
        const url = file ? pathToFileURL(path.resolve(singleFile)).href : harness.server.url;
        const drill = await DrillPage.open(context, url, profile);
        harness.pages.push(drill);
        return drill;
    };

    return harness;
}

// The fractions that draw a given station with the design settings (readings 15 to 3000,
// tolerance 6): the two black readings, and the red reading's offset from first + K (-6..6).
// Each fraction lies in the middle of the range that gives its value.
export function station(firstBlack, secondBlack, redOffset) {
    const span = 3000 - 15 + 1;
    const width = 2 * 6 + 1;
    return [
        (firstBlack - 15 + 0.5) / span,
        (secondBlack - 15 + 0.5) / span,
        (redOffset + 6 + 0.5) / width,
    ];
}
