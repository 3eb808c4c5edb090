// A static file server on 127.0.0.1 for the browser tests: the page's files with the types a
// browser expects, nothing else. As a well-set host: text, the module and the BMPs compressed
// (Brotli or gzip, whichever the browser takes), and each answer's version (an ETag), so a
// browser asking again with it gets a 304.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPY = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.bmp': 'image/bmp', '.jpg': 'image/jpeg', '.png': 'image/png',
  '.wav': 'audio/wav', '.ogg': 'audio/ogg', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
// Already compressed: the JPEG, the PNGs, Opus.
const ZHUSTIT = new Set(['.html', '.js', '.css', '.wasm', '.bmp', '.wav', '.svg', '.webmanifest']);

// Each file compressed once per modification.
const zhustene = new Map();
function zhusti(subor, znacka, kodovanie, data) {
  const kluc = `${subor}\0${znacka}\0${kodovanie}`;
  if (!zhustene.has(kluc)) {
    zhustene.set(kluc, kodovanie === 'br'
      ? zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } })
      : zlib.gzipSync(data, { level: 9 }));
  }
  return zhustene.get(kluc);
}

// navyse: extra pages by path, given as text.
function spustiServer(koren, navyse = {}) {
  const server = http.createServer((poziadavka, odpoved) => {
    const cesta = path.normalize(decodeURIComponent(new URL(poziadavka.url, 'http://x').pathname));
    if (cesta in navyse) {
      odpoved.writeHead(200, { 'Content-Type': TYPY['.html'] }).end(navyse[cesta]);
      return;
    }
    // A folder gives its index.html, as static hosts do.
    const subor = path.join(koren, cesta, cesta.endsWith(path.sep) ? 'index.html' : '');
    if (!subor.startsWith(path.resolve(koren) + path.sep)) {
      odpoved.writeHead(403).end();
      return;
    }
    fs.stat(subor, { bigint: true }, (chybaStat, stat) => {
      if (chybaStat || !stat.isFile()) {
        odpoved.writeHead(404).end();
        return;
      }
      // The modification to the nanosecond: a file rewritten within a second is new.
      const znacka = `"${stat.size.toString(36)}-${stat.mtimeNs.toString(36)}"`;
      if (poziadavka.headers['if-none-match'] === znacka) {
        odpoved.writeHead(304, { ETag: znacka }).end();
        return;
      }
      fs.readFile(subor, (chyba, data) => {
        if (chyba) {
          odpoved.writeHead(404).end();
          return;
        }
        const pripona = path.extname(subor);
        const hlavicky = { 'Content-Type': TYPY[pripona] || 'application/octet-stream',
                           ETag: znacka, 'Vary': 'Accept-Encoding' };
        const berie = String(poziadavka.headers['accept-encoding'] || '');
        const kodovanie = !ZHUSTIT.has(pripona) ? null
          : /\bbr\b/.test(berie) ? 'br' : /\bgzip\b/.test(berie) ? 'gzip' : null;
        if (kodovanie) {
          hlavicky['Content-Encoding'] = kodovanie;
          data = zhusti(subor, znacka, kodovanie, data);
        }
        odpoved.writeHead(200, hlavicky);
        odpoved.end(data);
      });
    });
  });
  return new Promise((hotovo) => server.listen(0, '127.0.0.1', () => hotovo(server)));
}

module.exports = { spustiServer };
