// Keeps the game on the device so it starts without a network once it has loaded.
// scripts/web writes the build's own version into VERSION, so every new build gets a new cache and the
// browser, which compares this file byte for byte, installs it.
'use strict';

const VERSION = 'unbuilt';
const CACHE = 'pellark-' + VERSION;
const FILES = [
  './',
  'index.html',
  'style.css',
  'manifest.webmanifest',
  'pellark.js',
  'pellark.wasm',
  'pellark.data',
  'icons/pellark-48.png',
  'icons/pellark-96.png',
  'icons/pellark-144.png',
  'icons/pellark-180.png',
  'icons/pellark-192.png',
  'icons/pellark-512.png',
];
const KEPT = new Set(FILES.map((f) => new URL(f, self.registration.scope).pathname));

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Checked with the server, so a new version never keeps an old file; what the page has just
    // downloaded comes from the browser's HTTP cache rather than a second time over the network.
    await cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('pellark-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// Only the game's own files are answered from the cache. Everything else, the settings, mediation and
// time-stamp documents among it, goes to the network as if there were no worker.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // Matched by path alone: the page with any query (?table, ?platform=android) is the one page.
  const path = url.pathname;
  if (!KEPT.has(path)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(path);
    return kept || fetch(request);
  })());
});
