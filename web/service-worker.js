// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Keeps the page's files, so that it opens without a network once it has been opened over HTTPS
// (or from localhost). `assemble` writes in the files and a name that changes with their
// contents: a new build replaces the kept files as a whole.
'use strict';

const cacheName = 'qelvoran-@VERSION@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(
        names.filter((name) => name.startsWith('qelvoran-') && name !== cacheName)
            .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(cacheName).then((cache) =>
        cache.match(request, {ignoreSearch: true}).then((kept) => kept || fetch(request))));
});
