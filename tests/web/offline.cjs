// The page installable and offline, in a real Chromium: its manifest names the game and its
// icons; after one visit a reload with the network cut starts the game and plays a tick; after
// a rebuild that changes a file, the next visit shows the new file. Works on a copy of the
// built page, which the test rebuilds with the build's own service-worker step.
//
//   node offline.cjs   with NAUVIK_WEB (the browser build), NAUVIK_SRC, NODE_PATH
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, dokonci, cakajTiky, spustiChromium, otvor } = require('./nastroje.cjs');

const SRC = process.env.NAUVIK_SRC;

async function main() {
  const koren = fs.mkdtempSync(path.join(os.tmpdir(), 'nauvik-offline-'));
  const stranka = path.join(koren, 'stranka');
  fs.cpSync(path.join(process.env.NAUVIK_WEB, 'stranka'), stranka, { recursive: true });
  const server = await spustiServer(koren);
  const adresa = `http://127.0.0.1:${server.address().port}/stranka/index.html`;
  const { prehliadac, profil } = await spustiChromium();
  let chyba = null;
  try {
    const { stranka: s, chyby } = await otvor(prehliadac, adresa);

    await over('the manifest names the game, its icons load, and the page has a real favicon', async () => {
      const m = await s.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
        const ikony = await Promise.all(manifest.icons.map(async (i) => [i.src, i.purpose || '',
          (await fetch(new URL(i.src, document.querySelector('link[rel=manifest]').href))).status]));
        return { meno: manifest.name, start: manifest.start_url, ikony,
                 favicon: (await fetch(document.querySelector('link[rel=icon]').href)).status };
      });
      ocakavaj(m.meno === 'Nauvik' && m.start === './' && m.favicon === 200, JSON.stringify(m));
      ocakavaj(m.ikony.every(([, , stav]) => stav === 200) && m.ikony.some(([, p]) => p === 'maskable'),
               JSON.stringify(m.ikony));
    });

    await over('after one visit, with the network cut, a reload starts the game and plays a tick', async () => {
      await s.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 })
        .catch(() => { throw new Error('no service worker took the page'); });
      await s.setOfflineMode(true);
      try {
        await s.reload({ waitUntil: 'load' });
        await s.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null, { timeout: 20000 });
        await s.focus('#platno');
        await s.keyboard.press('F2');
        await cakajTiky(s, 2);
        const t = (await s.evaluate(() => window.nauvik.stav())).split('\n')[0].split(' ');
        ocakavaj(t[2] === '1' && t[6] === '1', `state line: ${t.join(' ')}`);
      } finally {
        await s.setOfflineMode(false);
      }
      ocakavaj(chyby.length === 0, chyby.join('; '));
    });

    await over('after a rebuild with a changed file, the next visit shows the new file', async () => {
      const index = path.join(stranka, 'index.html');
      fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>Nauvik</title>',
                                                                    '<title>Nauvik znova</title>'));
      execFileSync('python3', [path.join(SRC, 'web/offline/offline.py'), stranka,
                               path.join(SRC, 'web/offline/sw.js.in')]);
      const n = await prehliadac.newPage();
      try {
        await n.goto(adresa, { waitUntil: 'load' });
        await n.waitForFunction(() => document.title === 'Nauvik znova', { timeout: 30000 })
          .catch(async () => { throw new Error(`the page is still '${await n.evaluate(() => document.title)}'`); });
        const cache = await n.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('nauvik-')));
        ocakavaj(cache.length === 1, `caches: ${cache}`);
      } finally {
        await n.close();
      }
    });
    await s.close();
  } catch (e) {
    chyba = e;
  }
  await dokonci({ prehliadac, server, profil, priecinky: [koren] }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
