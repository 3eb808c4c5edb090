// The browser version in a real Chromium, headless: the page loads cleanly, the demonstration
// keeps the desktop's pace, the menu's keys work, held keys play exactly what nauvik-sim plays,
// Esc pauses, and the playfield equals the desktop's frame.
//
//   node prehliadac.cjs   with NAUVIK_WEB (the browser build), NAUVIK_SIM (native nauvik-sim),
//                         NAUVIK_SNIMKA (the desktop's frame tool, optional), NAUVIK_SRC,
//                         NODE_PATH (where puppeteer-core is installed)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, cakaj, skonci } = require('./overenie.cjs');

const WEB = process.env.NAUVIK_WEB;
const SIM = process.env.NAUVIK_SIM;
const SNIMKA = process.env.NAUVIK_SNIMKA || '';
const SRC = process.env.NAUVIK_SRC;
const CHROMIUM = process.env.NAUVIK_CHROMIUM || '/usr/lib/chromium/chromium';
const ZASTAV = 300;  // the tick of the compared frame

// Waits until n more ticks have run: on a busy machine wall time says little about ticks.
async function cakajTiky(stranka, n) {
  const od = await stranka.evaluate(() => window.nauvik.tiky());
  await stranka.waitForFunction((k) => window.nauvik.tiky() >= k, { timeout: 30000 }, od + n);
}

// A page with every console error, uncaught exception and failed request collected.
async function otvor(prehliadac, adresa) {
  const stranka = await prehliadac.newPage();
  await stranka.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  const chyby = [];
  stranka.on('console', (s) => { if (s.type() === 'error') chyby.push('console: ' + s.text()); });
  stranka.on('pageerror', (e) => chyby.push('exception: ' + e.message));
  stranka.on('requestfailed', (r) => chyby.push('request failed: ' + r.url()));
  stranka.on('response', (r) => { if (r.status() >= 400) chyby.push(`HTTP ${r.status()}: ${r.url()}`); });
  await stranka.goto(adresa, { waitUntil: 'load' });
  await stranka.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null ||
                                      !document.getElementById('sprava').hidden, { timeout: 20000 });
  return { stranka, chyby };
}

// Pixels of a PNG, decoded by the page's own browser (lossless), as RGB triples.
async function bodyPng(stranka, png) {
  const data = await stranka.evaluate(async (b64) => {
    const bitmapa = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob(),
                                            { colorSpaceConversion: 'none' });
    const c = new OffscreenCanvas(bitmapa.width, bitmapa.height);
    const k = c.getContext('2d');
    k.drawImage(bitmapa, 0, 0);
    return { w: bitmapa.width, h: bitmapa.height,
             body: Array.from(k.getImageData(0, 0, bitmapa.width, bitmapa.height).data) };
  }, Buffer.from(png).toString('base64'));
  return data;
}

// Pixels where the two frames differ, leaving out the boxes given (the texts: the page's
// fonts are not the desktop's).
function rozdiel(a, b, vynechaj = []) {
  let rozne = 0;
  let prvy = null;
  for (let i = 0; i < a.body.length; i += 4) {
    const x = (i / 4) % a.w;
    const y = Math.floor(i / 4 / a.w);
    if (vynechaj.some((r) => x >= r.l && x < r.r && y >= r.t && y < r.b)) continue;
    if (a.body[i] !== b.body[i] || a.body[i + 1] !== b.body[i + 1] || a.body[i + 2] !== b.body[i + 2]) {
      if (prvy === null) prvy = [x, y];
      ++rozne;
    }
  }
  return rozne === 0 ? null : `${rozne} pixels differ, the first at ${prvy}`;
}

// Replays the page's own record with nauvik-sim up to the page's tick: the state must be the
// page's, to the last bit. Returns the page's state.
async function porovnajSoSimulatorom(stranka, priecinok) {
  const { tiky, stav, zaznam } = await stranka.evaluate(() => ({
    tiky: window.nauvik.tiky(), stav: window.nauvik.stav(), zaznam: window.nauvik.zaznam() }));
  const skript = path.join(priecinok, 'hra.script');
  fs.writeFileSync(skript, zaznam);
  const sim = execFileSync(SIM, ['--ticks', String(tiky), '--every', '0', '--script', skript],
                           { encoding: 'utf8' });
  const poslednyStav = sim.slice(sim.lastIndexOf('\nT ') + 1);
  ocakavaj(poslednyStav === stav, `after ${tiky} ticks nauvik-sim differs from the page`);
  return { tiky, stav, zaznam };
}

function stavHraca(stav) {
  const riadok = stav.split('\n').find((r) => r.startsWith('O 3 '));
  const [, , x, y] = riadok.split(' ');
  return { x: Number(x), y: Number(y) };
}

// Difficulty and frame rate set by their keys come back after a reload; a damaged entry gives
// the defaults and is kept aside.
async function nastavenia(stranka) {
  await stranka.focus('#platno');
  await stranka.keyboard.down('Alt');
  await stranka.keyboard.press('Digit3');
  await stranka.keyboard.up('Alt');
  await stranka.keyboard.press('KeyF');
  await stranka.reload({ waitUntil: 'load' });
  await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null && window.nauvik.tiky() > 0);
  const zaskrtnute = await stranka.evaluate(() => [
    document.querySelector('[data-akcia="obtiaznost"][data-hodnota="3"]').getAttribute('aria-checked'),
    document.querySelector('[data-akcia="fps"]').getAttribute('aria-checked'),
    window.nauvik.zaznam()]);
  ocakavaj(zaskrtnute[0] === 'true' && zaskrtnute[1] === 'true', JSON.stringify(zaskrtnute));
  ocakavaj(/^1 obtiaznost 3$/m.test(zaskrtnute[2]), 'difficulty not handed to the rules: ' + zaskrtnute[2]);
  await stranka.evaluate(() => localStorage.setItem('nauvik.nastavenia', '{"verzia":1,"obtiaz'));
  await stranka.reload({ waitUntil: 'load' });
  await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
  const po = await stranka.evaluate(() => [
    document.querySelector('[data-akcia="obtiaznost"][data-hodnota="2"]').getAttribute('aria-checked'),
    Object.keys(localStorage).filter((k) => k.startsWith('nauvik.nastavenia.poskodene.'))
      .map((k) => localStorage.getItem(k)).join()]);
  ocakavaj(po[0] === 'true' && po[1] === '{"verzia":1,"obtiaz', JSON.stringify(po));
}

async function main() {
  if (!fs.existsSync(CHROMIUM)) {
    throw new Error(`no Chromium at ${CHROMIUM}: scripts/install-deps installs Debian's chromium`);
  }
  const server = await spustiServer(WEB);
  const koren = `http://127.0.0.1:${server.address().port}`;
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'nauvik-chromium-'));
  const prehliadac = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profil,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-dev-shm-usage'],
  });
  try {
    const { stranka, chyby } = await otvor(prehliadac, `${koren}/stranka/index.html`);

    await over('the page loads with no console error and shows a frame', async () => {
      ocakavaj(chyby.length === 0, chyby.join('; '));
      ocakavaj(await stranka.evaluate(() => window.nauvik.prvaSnimka() !== null), 'no frame painted');
    });

    await over('the demonstration runs at 66 +/- 2 ticks a second', async () => {
      // Three seconds at a time, up to three times: a machine busy with other work can starve the
      // browser for longer than the few ticks the page catches up after a stall.
      await cakaj(1500);
      const zmerane = [];
      for (let pokus = 0; pokus < 3; ++pokus) {
        const [t1, c1] = await stranka.evaluate(() => [window.nauvik.tiky(), performance.now()]);
        await cakaj(3000);
        const [t2, c2, zobrazene] = await stranka.evaluate(
            () => [window.nauvik.tiky(), performance.now(), window.nauvik.tikyZaSekundu()]);
        const tempo = (t2 - t1) * 1000 / (c2 - c1);
        zmerane.push(`${tempo.toFixed(2)} (the page shows ${zobrazene})`);
        console.log(`      ${tempo.toFixed(1)} ticks a second over ${(c2 - c1).toFixed(0)} ms; the page shows ${zobrazene}`);
        if (Math.abs(tempo - 66) <= 2 && Math.abs(zobrazene - 66) <= 2) return;
      }
      throw new Error(`measured ${zmerane.join(', ')} ticks a second`);
    });

    await over('F2 starts a game at level 1', async () => {
      await stranka.focus('#platno');
      await stranka.keyboard.press('F2');
      await cakajTiky(stranka, 2);
      const t = (await stranka.evaluate(() => window.nauvik.stav())).split('\n')[0].split(' ');
      ocakavaj(t[2] === '1' && t[6] === '1', `state line: ${t.join(' ')}`);
    });

    await over('held keys play exactly what nauvik-sim plays from the page\'s own record', async () => {
      const pred = stavHraca(await stranka.evaluate(() => window.nauvik.stav()));
      await stranka.keyboard.down('ArrowDown');
      await stranka.keyboard.down('ArrowRight');
      await cakajTiky(stranka, 40);
      await stranka.keyboard.up('ArrowDown');
      await cakajTiky(stranka, 20);
      await stranka.keyboard.up('ArrowRight');
      await cakajTiky(stranka, 10);
      const { tiky, stav, zaznam } = await porovnajSoSimulatorom(stranka, profil);
      const po = stavHraca(stav);
      // Where he ends depends on the rocks of this game; that he moved, and held the keys for
      // their ticks, does not.
      ocakavaj(po.x !== pred.x && po.y !== pred.y,
               `the diver did not move: ${JSON.stringify(pred)} -> ${JSON.stringify(po)}`);
      const drzane = zaznam.match(/([0-9]+) keys down,right\n([0-9]+) keys right\n([0-9]+) keys none\n$/);
      ocakavaj(drzane && drzane[2] - drzane[1] >= 35 && drzane[3] - drzane[2] >= 15,
               'record ends:\n' + zaznam.slice(-120));
      console.log(`      diver ${JSON.stringify(pred)} -> ${JSON.stringify(po)} after ${tiky} ticks`);
    });

    await over('a standard gamepad: the d-pad is held through the ticks, Start pauses', async () => {
      // No controller in a headless browser: the page reads this stand-in through the same API.
      await stranka.evaluate(() => {
        const tlacidla = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
        window.padTlacidla = tlacidla;
        navigator.getGamepads = () => [{ mapping: 'standard', axes: [0, 0, 0, 0], buttons: tlacidla }];
      });
      try {
        await stranka.evaluate(() => { window.padTlacidla[15].pressed = true; });
        await cakajTiky(stranka, 25);
        await stranka.evaluate(() => { window.padTlacidla[15].pressed = false; });
        await cakajTiky(stranka, 5);
        await stranka.evaluate(() => { window.padTlacidla[9].pressed = true; });
        await stranka.waitForFunction(() => window.nauvik.pauza(), { timeout: 5000 })
          .catch(() => { throw new Error('Start did not pause'); });
        const { zaznam } = await porovnajSoSimulatorom(stranka, profil);
        const drzane = zaznam.match(/([0-9]+) keys right\n([0-9]+) keys none\n$/);
        ocakavaj(drzane && drzane[2] - drzane[1] >= 20, 'record ends:\n' + zaznam.slice(-80));
      } finally {
        await stranka.evaluate(() => { window.padTlacidla[9].pressed = false; });
        await cakaj(100);
        await stranka.evaluate(() => { delete navigator.getGamepads; });
        if (await stranka.evaluate(() => window.nauvik.pauza())) {
          await stranka.focus('#platno');
          await stranka.keyboard.press('Escape');
        }
      }
      ocakavaj(!(await stranka.evaluate(() => window.nauvik.pauza())), 'Esc did not resume');
    });

    await over('Esc pauses: two screenshots a second apart are identical, no tick passes', async () => {
      await stranka.keyboard.press('Escape');
      await cakaj(100);
      const t1 = await stranka.evaluate(() => window.nauvik.tiky());
      const s1 = await (await stranka.$('#platno')).screenshot();
      await cakaj(1000);
      const s2 = await (await stranka.$('#platno')).screenshot();
      const t2 = await stranka.evaluate(() => window.nauvik.tiky());
      ocakavaj(t1 === t2, `ticks went on: ${t1} -> ${t2}`);
      ocakavaj(Buffer.compare(s1, s2) === 0, 'the screenshots differ');
      await stranka.keyboard.press('Escape');
      await cakajTiky(stranka, 1).catch(() => { throw new Error('Esc again does not resume'); });
    });

    await over('game keys stay with the page only while the canvas has the focus', async () => {
      // Focus elsewhere: a held arrow reaches the page's default action and the game ignores it.
      const prevencia = await stranka.evaluate(() => {
        document.querySelector('.nazov-menu').focus();
        const e = new KeyboardEvent('keydown', { code: 'ArrowDown', key: 'ArrowDown', cancelable: true, bubbles: true });
        document.activeElement.dispatchEvent(e);
        const mimo = e.defaultPrevented;
        const platno = document.getElementById('platno');
        platno.focus();
        const f = new KeyboardEvent('keydown', { code: 'ArrowDown', key: 'ArrowDown', cancelable: true, bubbles: true });
        platno.dispatchEvent(f);
        platno.dispatchEvent(new KeyboardEvent('keyup', { code: 'ArrowDown', key: 'ArrowDown', bubbles: true }));
        return { mimo, na: f.defaultPrevented };
      });
      ocakavaj(!prevencia.mimo && prevencia.na, JSON.stringify(prevencia));
    });

    await over('settings survive a reload, and a damaged entry gives the defaults', async () => {
      try {
        await nastavenia(stranka);
      } finally {
        await stranka.evaluate(() => localStorage.clear());
      }
    });


    await over('the score table: read from localStorage, shown from the menu, a damaged line kept aside', async () => {
      const tabulka = 'nauvik-skore 1\n' +
                      '120\t4\t2\t2026-12-01T10:00:00\t-\tEva\n' +
                      'toto nie je zapis\n' +
                      '300\t7\t3\t2026-12-02T11:00:00\t-\tJan\n';
      try {
        await stranka.evaluate((t) => localStorage.setItem('nauvik.skore', t), tabulka);
        await stranka.reload({ waitUntil: 'load' });
        await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
        await stranka.click('.nazov-menu');
        await stranka.click('[data-akcia="skore"]');
        const { riadky, ulozene, poskodene } = await stranka.evaluate(() => ({
          riadky: Array.from(document.querySelectorAll('#tabulkaSkore tr'),
                             (tr) => Array.from(tr.children, (td) => td.textContent).join('|')),
          ulozene: localStorage.getItem('nauvik.skore'),
          poskodene: Object.keys(localStorage).filter((k) => k.startsWith('nauvik.skore.poskodene.'))
            .map((k) => localStorage.getItem(k)).join() }));
        ocakavaj(JSON.stringify(riadky) === JSON.stringify(
            ['1.|Jan|300|7|tazka|2026-12-02 11:00:00', '2.|Eva|120|4|normalna|2026-12-01 10:00:00']),
            JSON.stringify(riadky));
        ocakavaj(poskodene === tabulka, 'the damaged text was not kept aside');
        ocakavaj(!ulozene.includes('toto nie je'), 'the damaged line was saved again');
        await stranka.keyboard.press('Escape');
      } finally {
        await stranka.evaluate(() => localStorage.clear());
      }
    });

    await over(`the playfield at tick ${ZASTAV} equals the desktop's frame pixel for pixel`, async () => {
      ocakavaj(SNIMKA !== '', 'no desktop frame tool (NAUVIK_SNIMKA): the window build is off');
      const png = path.join(profil, 'plocha.png');
      execFileSync(SNIMKA, [String(ZASTAV), png], { cwd: SRC, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
      const { stranka: s, chyby: ch } = await otvor(prehliadac, `${koren}/stranka/index.html?zastav=${ZASTAV}`);
      await s.waitForFunction((n) => window.nauvik.tiky() === n, { timeout: 20000 }, ZASTAV);
      await cakaj(100);
      const webova = await bodyPng(s, await (await s.$('#platno')).screenshot());
      const plochy = await bodyPng(s, fs.readFileSync(png));
      ocakavaj(ch.length === 0, ch.join('; '));
      ocakavaj(webova.w === 640 && webova.h === 480, `screenshot is ${webova.w} x ${webova.h}`);
      const r = rozdiel(webova, plochy);
      ocakavaj(r === null, r);
      await s.close();
    });

    await over('a game frame with the invisible diver and the status display equals the desktop\'s ' +
               'outside the texts', async () => {
      ocakavaj(SNIMKA !== '', 'no desktop frame tool (NAUVIK_SNIMKA): the window build is off');
      const { stranka: s, chyby: ch } = await otvor(prehliadac, `${koren}/stranka/index.html`);
      await s.focus('#platno');
      await s.keyboard.press('F2');
      // Keys are held across ticks: the rules read the keys held at each tick.
      await s.keyboard.down('ControlLeft');
      await cakajTiky(s, 2);
      await s.keyboard.up('ControlLeft');
      await s.keyboard.down('ArrowDown');
      await s.keyboard.down('ArrowLeft');
      await cakajTiky(s, 45);
      await s.keyboard.up('ArrowDown');
      await s.keyboard.up('ArrowLeft');
      await cakajTiky(s, 60);
      await s.keyboard.down('Space');
      await cakajTiky(s, 2);
      await s.keyboard.up('Space');
      await cakajTiky(s, 10);
      await s.keyboard.press('Escape');
      await cakaj(100);
      const { tiky, stav, zaznam, texty } = await s.evaluate(() => ({
        tiky: window.nauvik.tiky(), stav: window.nauvik.stav(), zaznam: window.nauvik.zaznam(),
        texty: window.nauvik.textyNaSnimke() }));
      const h = stav.split('\n').find((r) => r.startsWith('H ')).split(' ');
      ocakavaj(h[3] === '1' && h[5] === '1', `the diver is not invisible: ${h.join(' ')}`);
      const webova = await bodyPng(s, await (await s.$('#platno')).screenshot());
      const skript = path.join(profil, 'neviditelny.script');
      fs.writeFileSync(skript, zaznam);
      const png = path.join(profil, 'neviditelny.png');
      execFileSync(SNIMKA, [String(tiky), png, skript, 'pauza'], { cwd: SRC, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
      const plochy = await bodyPng(s, fs.readFileSync(png));
      // A text box grown by a third of its width either way covers the desktop's own letters.
      const vynechaj = texty.map((t) => ({ l: t.x - Math.ceil(t.sirka / 3) - 2, r: t.x + Math.ceil(t.sirka * 4 / 3) + 2,
                                         t: t.y - 2, b: t.y + t.vyska + 3 }));
      ocakavaj(ch.length === 0, ch.join('; '));
      const r = rozdiel(webova, plochy, vynechaj);
      ocakavaj(r === null, r);
      await s.close();
    });
  } finally {
    await prehliadac.close();
    server.close();
    fs.rmSync(profil, { recursive: true, force: true });
  }
  skonci();
}

main().catch((e) => { console.error(e); process.exit(1); });
