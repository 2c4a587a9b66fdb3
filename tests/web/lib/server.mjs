// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// A static file server for the built page, on the loopback address only, as any web server
// would serve the folder: each file with its content type, nothing else.

import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';

const contentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.woff': 'font/woff',
    '.ttf': 'font/ttf',
    '.otf': 'font/otf',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
};

// Serves `folder` at http://127.0.0.1:PORT/ on a free port, each response with `headers` too.
// Returns { url, requested, close }: `requested` lists every path asked for, so that a test can
// see what the page loads.
export async function serveFolder(folder, headers = {}) {
    const root = path.resolve(folder);
    const requested = [];
    const server = createServer(async (request, response) => {
        const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        requested.push(pathname);
        let file = path.join(root, path.normalize(pathname));
        if (!file.startsWith(root)) {
            response.writeHead(403).end();
            return;
        }
        try {
            let info = await stat(file);
            if (info.isDirectory()) {
                file = path.join(file, 'index.html');
                info = await stat(file);
            }
            response.writeHead(200, {
                'Content-Type':
                    contentTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
                'Content-Length': info.size,
                'Cache-Control': 'no-store',
                ...headers,
            });
            createReadStream(file).pipe(response);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        }
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', resolve);
    });
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}/`,
        requested,
        close: () =>
            new Promise((resolve) => {
                server.closeAllConnections();
                server.close(resolve);
            }),
    };
}
