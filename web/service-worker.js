"use strict";
// Keeps the page's files, so that after one visit the program starts with
// no network. The build writes the list of files and a name made of their
// contents: a new build is a new cache, taken into use once the old page is
// closed, and the old cache is then removed.
const cacheName = "velarion-@SITE_HASH@";
const files = [@SITE_FILES@];

// Keeping the files fails, for one, where the browser has too little disk
// left; the install then fails, and the pages are told why: without the
// kept files the program does not start offline.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).catch((error) =>
    self.clients.matchAll({ type: "window", includeUncontrolled: true }).then((pages) => {
      pages.forEach((page) => page.postMessage({ offlineProblem: String(error) }));
      throw error;
    })));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((name) => name.startsWith("velarion-") && name !== cacheName)
                       .map((name) => caches.delete(name)))));
});

// The kept file when there is one (the page's address without a file name
// is its index.html); the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(cacheName).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((kept) => kept || fetch(event.request))));
});
