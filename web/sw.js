// Verticora's service worker: the game's files are cached at install, so the
// installed game starts offline; every request for them is answered from the
// cache first. Each build writes its own version below (a hash of the files),
// so a new build installs a new cache and the old one is deleted on activation.
const VERSION = '__VERSION__';
const ASSETS = __ASSETS__;
const CACHE = 'verticora-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(ASSETS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('verticora-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;  // web requests of the game go to the network
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      // The page itself is found whatever its query (?trace, ?scene=...).
      cache.match(request, { ignoreSearch: url.pathname.endsWith('/') || url.pathname.endsWith('/index.html') })
        .then((hit) => hit || fetch(request))));
});
