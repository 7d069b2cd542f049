// Verticora's service worker: the game's files are cached at install, so the
// installed game starts offline; every request for them is answered from the
// cache first. Each build writes its own version below (a hash of the files),
// so a new build installs a new cache and the old one is deleted on activation.
// The page registers this worker once the game runs, so its install finds the
// files in the browser's HTTP cache (a revalidation each, no second download).
const VERSION = '__VERSION__';
const ASSETS = __ASSETS__;
const CACHE = 'verticora-' + VERSION;
// Kept gzip-compressed in the cache (a third of the space), unpacked as they are read.
const PACKED = /\.(wasm|data|js|html|webmanifest|svg)$|\/$/;
const PACKED_HEADER = 'X-Verticora-Packed';

function canPack() {
  return typeof CompressionStream === 'function' && typeof DecompressionStream === 'function';
}

async function store(cache, asset) {
  const response = await fetch(asset, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${asset}: HTTP ${response.status}`);
  const path = new URL(asset, self.location).pathname;
  if (!canPack() || !PACKED.test(path) || !response.body) return cache.put(asset, response);
  const headers = new Headers({ 'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream' });
  headers.set(PACKED_HEADER, 'gzip');
  const packed = new Response(response.body.pipeThrough(new CompressionStream('gzip')), { headers });
  // The stream must be read whole before put() resolves: cache a finished body.
  return cache.put(asset, new Response(await packed.blob(), { headers }));
}

function unpack(hit) {
  if (!hit || hit.headers.get(PACKED_HEADER) !== 'gzip') return hit;
  const headers = new Headers({ 'Content-Type': hit.headers.get('Content-Type') });
  return new Response(hit.body.pipeThrough(new DecompressionStream('gzip')), { headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(ASSETS.map((asset) => store(cache, asset))))
    .then(() => self.skipWaiting()));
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
        .then((hit) => unpack(hit) || fetch(request))));
});
