// The game's service worker: keeps every file of this build in a cache of
// its own (the build id is set when the site is made), serves them from it
// (the game plays offline), keeps there too each file of content/ (the long
// music) once the game has fetched it, and adds the headers that make the page
// cross-origin isolated, which the game's threads need. A new build's worker
// takes over at once and drops the older caches.
"use strict";
const BUILD = "__BUILD__";
const FILES = __FILES__;
const CACHE = "escape-game-" + BUILD;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("escape-game-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

function isolated(response) {
  if (response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  headers.set("Cross-Origin-Resource-Policy", "same-origin");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

// Files of content/ are fetched when the game first needs them; kept, they
// play offline on later visits.
function fetchAndKeep(request) {
  return fetch(request).then((response) => {
    if (response.ok && new URL(request.url).pathname.startsWith(new URL("content/", self.registration.scope).pathname)) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  });
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  const key = event.request.mode === "navigate" ? "./" : event.request;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(key, { ignoreSearch: true }))
      .then((cached) => cached || fetchAndKeep(event.request))
      .then(isolated));
});
