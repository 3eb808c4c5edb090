// A static file server on 127.0.0.1 for the browser tests: the page's files with the types a
// browser expects, nothing else.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPY = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.bmp': 'image/bmp', '.jpg': 'image/jpeg', '.png': 'image/png',
  '.wav': 'audio/wav', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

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
    fs.readFile(subor, (chyba, data) => {
      if (chyba) {
        odpoved.writeHead(404).end();
        return;
      }
      odpoved.writeHead(200, { 'Content-Type': TYPY[path.extname(subor)] || 'application/octet-stream' });
      odpoved.end(data);
    });
  });
  return new Promise((hotovo) => server.listen(0, '127.0.0.1', () => hotovo(server)));
}

module.exports = { spustiServer };
