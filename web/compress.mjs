// Writes FILE.gz (gzip -9) and FILE.br (brotli, best quality) beside each
// FILE given, for a server that answers with the precompressed form, and
// prints one JSON line: { FILE: { bytes, gzip, br } } (sizes in bytes).
//   node web/compress.mjs FILE...
import fs from 'node:fs';
import zlib from 'node:zlib';

const sizes = {};
for (const file of process.argv.slice(2)) {
  const data = fs.readFileSync(file);
  const gz = zlib.gzipSync(data, { level: 9 });
  const br = zlib.brotliCompressSync(data, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    },
  });
  fs.writeFileSync(file + '.gz', gz);
  fs.writeFileSync(file + '.br', br);
  sizes[file] = { bytes: data.length, gzip: gz.length, br: br.length };
}
console.log(JSON.stringify(sizes));
