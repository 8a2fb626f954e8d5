// The offline copy of one build: its page and every file it names, kept together in one cache so that a
// start without a network runs one build whole. The page comes from the network whenever there is one, so a
// new build starts on the next visit with its own files (their names differ), never a mix.
'use strict';
var BUILD = '@version@';
var CACHE = 'hexfit-' + BUILD;
var FILES = @files@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // The page as this build wrote it: a page of another build (the host changed meanwhile) is not kept.
    return fetch('./', { cache: 'no-cache' }).then(function (response) {
      return response.clone().text().then(function (text) {
        if (!response.ok || text.indexOf('"version":"' + BUILD + '"') < 0) throw new Error('the page is of another build');
        return cache.put('./', response);
      });
    }).then(function () { return cache.addAll(FILES); });
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (key) { return key.indexOf('hexfit-') === 0 && key !== CACHE; })
      .map(function (key) { return caches.delete(key); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(function () {
      return caches.open(CACHE).then(function (cache) { return cache.match('./'); }).then(function (page) {
        return page || Response.error();
      });
    }));
    return;
  }
  // A hashed name never changes its content: a kept copy is as good as the network's.
  event.respondWith(caches.match(request).then(function (kept) { return kept || fetch(request); }));
});
