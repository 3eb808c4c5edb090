// The game over in a real Chromium: the name question comes when the module's ticks say, 133
// after the game over and never while the page is paused; the last name used is offered; on a
// static host whose svet.json names no server no world scores are offered and no connection
// leaves the host; served by nauvik-server --web the offer names that server.
//
//   node koniec_hry.cjs   with NAUVIK_WEB (the browser build), NAUVIK_SERVER (nauvik-server,
//                         optional: the last check is skipped without it), NODE_PATH
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, dokonci, cakaj, spustiChromium } = require('./nastroje.cjs');

const TIKY_DO_OTAZKY = 133;  // session/relacia.h: tikyDoOtazkyNaMeno

// The page's clock made of the test's frames: each frame is one tick (15 ms later), as fast as
// the browser runs them. After each frame the tick of the game over (the game stops running) and
// of the name dialog's opening are noted, and a game over may pause the page at once.
function hodiny() {
  let cas = 0;
  window.koniecTest = { koniec: null, otazka: null, pauzaPriKonci: false, bezala: false };
  window.requestAnimationFrame = (f) => setTimeout(() => {
    f(cas += 15);
    const k = window.koniecTest;
    if (!window.nauvik || !window.nauvik.stav) return;
    const bezi = window.nauvik.stav().split(' ')[6] === '1';
    if (k.bezala && !bezi && k.koniec === null) {
      k.koniec = window.nauvik.tiky();
      if (k.pauzaPriKonci) document.querySelector('#menu [data-akcia="pauza"]').click();
    }
    k.bezala = bezi;
    if (k.otazka === null && document.getElementById('koniecHry').open) k.otazka = window.nauvik.tiky();
  }, 0);
}

// The page with the test's clock, its exceptions and every request it makes collected; the score
// table given is in its storage from the start.
async function otvor(prehliadac, adresa, tabulka = null) {
  const s = await prehliadac.newPage();
  await s.setViewport({ width: 900, height: 700, deviceScaleFactor: 1 });
  const chyby = [];
  const ziadosti = [];
  s.on('pageerror', (e) => chyby.push('exception: ' + e.message));
  s.on('request', (r) => ziadosti.push(r.url()));
  await s.evaluateOnNewDocument(hodiny);
  await s.goto(adresa, { waitUntil: 'load' });
  if (tabulka !== null) {
    await s.evaluate((t) => localStorage.setItem('nauvik.skore', t), tabulka);
    await s.reload({ waitUntil: 'load' });
  }
  await s.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null ||
                                !document.getElementById('sprava').hidden, { timeout: 60000 });
  return { s, chyby, ziadosti };
}

// The diver left at the bottom drowns three times; resolves once the game is over.
async function hrajDoKonca(s, pauza = false) {
  await s.evaluate((p) => { window.koniecTest.pauzaPriKonci = p; }, pauza);
  await s.focus('#platno');
  await s.keyboard.press('F2');
  await s.keyboard.down('ArrowDown');
  await s.waitForFunction(() => window.koniecTest.koniec !== null, { timeout: 240000, polling: 200 });
  await s.keyboard.up('ArrowDown');
}

// A score table whose newest named entry is not its best.
const TABULKA = 'nauvik-skore 1\n' +
  '9\t1\t2\t2026-01-01T10:00:00\t-\tStary\n' +
  '5\t1\t2\t2026-02-01T10:00:00\t-\tNovy\n' +
  '3\t1\t2\t2026-03-01T10:00:00\t-\t\n';

async function main() {
  const server = await spustiServer(process.env.NAUVIK_WEB);
  const { prehliadac, profil } = await spustiChromium();
  const priecinok = fs.mkdtempSync(path.join(os.tmpdir(), 'nauvik-koniec-'));
  let svet = null;
  let chyba = null;
  try {
    const povod = `http://127.0.0.1:${server.address().port}`;
    const { s, chyby, ziadosti } = await otvor(prehliadac, `${povod}/stranka/index.html`, TABULKA);

    await over('paused at the game over the page never asks; played on, the name question comes ' +
               `${TIKY_DO_OTAZKY} ticks after the game over, offering the last name used`, async () => {
      await hrajDoKonca(s, true);
      const stoji = await s.evaluate(() => [window.nauvik.pauza(), window.nauvik.tiky()]);
      await cakaj(3000);  // longer than any timer the page once had before its question
      const poPauze = await s.evaluate(() => ({ otvorene: document.getElementById('koniecHry').open,
                                                tiky: window.nauvik.tiky() }));
      ocakavaj(stoji[0] && !poPauze.otvorene && poPauze.tiky === stoji[1],
               `paused: ${JSON.stringify([stoji, poPauze])}`);
      await s.evaluate(() => document.querySelector('#menu [data-akcia="pauza"]').click());
      await s.waitForFunction(() => window.koniecTest.otazka !== null, { timeout: 30000 });
      const k = await s.evaluate(() => ({ ...window.koniecTest, meno: document.getElementById('meno').value,
                                          dlzka: document.getElementById('meno').maxLength }));
      ocakavaj(k.otazka - k.koniec === TIKY_DO_OTAZKY, `game over at ${k.koniec}, asked at ${k.otazka}`);
      ocakavaj(k.meno === 'Novy' && k.dlzka === 32, JSON.stringify(k));
    });

    await over('on a static host naming no server the name dialog offers no world scores, the ' +
               'settings start with no address and refuse to switch on without one, and no ' +
               'request leaves the host', async () => {
      const ponuka = await s.evaluate(() => !document.getElementById('ponukaSveta').hidden);
      await s.click('#koniecHry button[value="ok"]');
      await s.evaluate(() => document.getElementById('skore').close());
      await s.evaluate(() => document.querySelector('#menu [data-akcia="svet"]').click());
      await s.waitForFunction(() => document.getElementById('nastaveniaSveta').open, { timeout: 5000 });
      const prazdne = await s.$eval('#svetAdresa', (e) => e.value);
      await s.click('#svetZapnute');
      const preco = await s.$eval('#svetAdresa', (e) => e.validationMessage);
      await s.click('#nastaveniaSveta button[value="ok"]');
      const nastavenia = await s.evaluate(() => ({ otvorene: document.getElementById('nastaveniaSveta').open,
                                                   ulozene: localStorage.getItem('nauvik.svet') }));
      ocakavaj(!ponuka && prazdne === '' && /adresy servera/.test(preco) && nastavenia.otvorene &&
               (nastavenia.ulozene === null || !JSON.parse(nastavenia.ulozene).zapnute),
               JSON.stringify({ ponuka, prazdne, preco, nastavenia }));
      const inde = ziadosti.filter((u) => !u.startsWith(povod) && !u.startsWith('data:') && !u.startsWith('blob:'));
      ocakavaj(inde.length === 0, `requests elsewhere: ${inde.join(', ')}`);
      ocakavaj(chyby.length === 0, chyby.join('; '));
    });

    await over('served by nauvik-server --web, the first game over offers to send the game to ' +
               'that server', async () => {
      if (!process.env.NAUVIK_SERVER) {
        console.log('      (no NAUVIK_SERVER: skipped)');
        return;
      }
      svet = spawn(process.env.NAUVIK_SERVER, ['--listen', '127.0.0.1:0', '--workers', '1',
        '--database', path.join(priecinok, 'skore.sqlite'),
        '--web', path.join(process.env.NAUVIK_WEB, 'stranka')], { stdio: ['ignore', 'pipe', 'inherit'] });
      const port = await new Promise((hotovo, zle) => {
        let vystup = '';
        svet.stdout.on('data', (d) => {
          vystup += d;
          const m = vystup.match(/listening on http:\/\/127\.0\.0\.1:(\d+)\//);
          if (m) hotovo(Number(m[1]));
        });
        svet.on('exit', (kod) => zle(new Error(`nauvik-server ended (${kod})`)));
      });
      const { s: n } = await otvor(prehliadac, `http://127.0.0.1:${port}/hra/index.html`);
      await hrajDoKonca(n);
      await n.waitForFunction(() => document.getElementById('koniecHry').open, { timeout: 30000 });
      const ponuka = await n.evaluate(() => ({ vidno: !document.getElementById('ponukaSveta').hidden,
                                                text: document.getElementById('ponukaSvetaText').textContent }));
      ocakavaj(ponuka.vidno && ponuka.text.includes(`127.0.0.1:${port}`), JSON.stringify(ponuka));
      await n.close();
    });
  } catch (e) {
    chyba = e;
  }
  if (svet) svet.kill('SIGTERM');
  await dokonci({ prehliadac, server, profil, priecinky: [priecinok] }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
