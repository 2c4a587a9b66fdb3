// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Debian's Chromium, headless, driven by playwright-core over the DevTools protocol; and the two
// kinds of visitor every check is made as: a desktop browser with a mouse, and an Android phone
// with a touch screen.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

// tests/web/npm-ci installs the packages into a folder of the build tree, named here.
const toolsFolder = process.env.QELVORAN_WEB_TOOLS;
if (!toolsFolder)
    throw new Error('QELVORAN_WEB_TOOLS is not set: the folder where tests/web/npm-ci installed');
const requireTool = createRequire(path.join(path.resolve(toolsFolder), 'package.json'));
const { chromium } = requireTool('playwright-core');

export const axeSource = readFileSync(requireTool.resolve('axe-core/axe.min.js'), 'utf8');

const chromiumPath = process.env.QELVORAN_CHROMIUM || '/usr/bin/chromium';

// The machine's network refuses Chromium's own background connections (updates, sync, field
// trials); each would otherwise hang until it times out. Playwright gives every launch a fresh
// user-data folder of its own.
const chromiumArgs = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

export async function launchBrowser() {
    return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs });
}

export const profiles = [
    {
        name: 'desktop',
        touch: false,
        context: { viewport: { width: 1280, height: 800 }, locale: 'zh-CN' },
    },
    {
        name: 'Android phone',
        touch: true,
        context: {
            viewport: { width: 360, height: 740 },
            deviceScaleFactor: 3,
            isMobile: true,
            hasTouch: true,
            locale: 'zh-CN',
            userAgent:
                'Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                'Chrome/156.0.0.0 Mobile Safari/537.36',
        },
    },
];
