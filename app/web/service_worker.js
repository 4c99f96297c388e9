// The game offline: every file of this build kept in a cache named after the build. The page
// is asked of the network first (so a new build reaches the player at the next visit) and
// taken from the cache when there is no network; the versioned files never change under their
// names and come from the cache. A new build's worker fills its own cache in full before it
// takes over, and only then are older caches dropped, so a page is never served half of each.
'use strict';
const VERSION = /*COURTSIDE_VERSION*/'';
const KEEP = /*COURTSIDE_KEEP*/[];
const CACHE = 'courtside-' + VERSION;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(KEEP)));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys().then(names =>
    Promise.all(names.filter(n => n.startsWith('courtside-') && n !== CACHE).map(n => caches.delete(n)))));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (request.mode === 'navigate') {
    // The page's options ride in its address (?args=...): the one kept page serves them all.
    event.respondWith(fetch(request).catch(() =>
      caches.open(CACHE).then(cache => cache.match('./')).then(r => r || Response.error())));
    return;
  }
  event.respondWith(caches.open(CACHE).then(cache =>
    cache.match(request, { ignoreSearch: true }).then(hit => hit || fetch(request))));
});
