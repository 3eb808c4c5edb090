// What the browser tests share: checks that report and go on, Chromium started headless with a
// fresh profile, pages watched for errors, and frames compared pixel for pixel.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.NAUVIK_CHROMIUM || '/usr/lib/chromium/chromium';

const vysledky = [];
async function over(meno, test) {
  const od = Date.now();
  try {
    await test();
    vysledky.push([meno, null]);
    console.log(`ok    ${meno} (${Date.now() - od} ms)`);
  } catch (e) {
    vysledky.push([meno, e]);
    console.log(`FAIL  ${meno}: ${e.message}`);
  }
}
function ocakavaj(podmienka, sprava) {
  if (!podmienka) throw new Error(sprava);
}
// Prints the tally; the exit status for the process.
function suhrn() {
  const zlyhane = vysledky.filter(([, e]) => e !== null);
  console.log(`${vysledky.length - zlyhane.length} of ${vysledky.length} passed`);
  return zlyhane.length === 0 ? 0 : 1;
}
const cakaj = (ms) => new Promise((r) => setTimeout(r, ms));

// The end of a test file: closes the browser and the page's server, removes the profile folder
// and the other folders given, and exits with the tally, or with 1 after chyba, an error outside
// the checks.
async function dokonci({ prehliadac, server, profil, priecinky = [] }, chyba = null) {
  await prehliadac.close();
  server.close();
  for (const p of [profil, ...priecinky]) if (p) fs.rmSync(p, { recursive: true, force: true });
  if (chyba !== null) {
    console.error(chyba);
    process.exit(1);
  }
  process.exit(suhrn());
}

// Waits until n more ticks have run: on a busy machine wall time says little about ticks.
async function cakajTiky(stranka, n) {
  const od = await stranka.evaluate(() => window.nauvik.tiky());
  await stranka.waitForFunction((k) => window.nauvik.tiky() >= k, { timeout: 30000 }, od + n);
}

// Debian's chromium, headless, on a profile of its own (a fresh folder unless one is given);
// returns it and the profile's folder. argumenty are added to the flags, the other options go
// to puppeteer's launch as they are. The browser asks for Slovak, the game's own language,
// unless an --accept-lang= is given.
async function spustiChromium({ profil, argumenty = [], ...volby } = {}) {
  if (!fs.existsSync(CHROMIUM)) {
    throw new Error(`no Chromium at ${CHROMIUM}: scripts/install-deps installs Debian's chromium`);
  }
  const priecinok = profil || fs.mkdtempSync(path.join(os.tmpdir(), 'nauvik-chromium-'));
  const prehliadac = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: priecinok,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-dev-shm-usage',
           ...(argumenty.some((a) => a.startsWith('--accept-lang=')) ? [] : ['--accept-lang=sk']),
           ...argumenty],
    ...volby,
  });
  return { prehliadac, profil: priecinok };
}

// A page with every console error, uncaught exception and failed request collected, in the
// viewport given (puppeteer's setViewport: a phone's has hasTouch and isMobile).
async function otvor(prehliadac, adresa, zobrazenie = { width: 800, height: 600, deviceScaleFactor: 1 }) {
  const stranka = await prehliadac.newPage();
  await stranka.setViewport(zobrazenie);
  const chyby = [];
  stranka.on('console', (s) => { if (s.type() === 'error') chyby.push('console: ' + s.text()); });
  stranka.on('pageerror', (e) => chyby.push('exception: ' + e.message));
  stranka.on('requestfailed', (r) => chyby.push('request failed: ' + r.url()));
  stranka.on('response', (r) => { if (r.status() >= 400) chyby.push(`HTTP ${r.status()}: ${r.url()}`); });
  await stranka.goto(adresa, { waitUntil: 'load' });
  // The page's own notices over the playfield (the first-time hint, the loading notice) stay out
  // of the screenshots, which compare the module's frame; whether they show is in their hidden.
  await stranka.addStyleTag({ content: '#rada, #nacitava { visibility: hidden !important; }' });
  await stranka.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null ||
                                      !document.getElementById('sprava').hidden, { timeout: 20000 });
  return { stranka, chyby };
}

// Replays the page's own record with nauvik-sim (NAUVIK_SIM) up to the page's tick: the state
// must be the page's, to the last bit. Returns the page's state.
async function porovnajSoSimulatorom(stranka, priecinok) {
  const { tiky, stav, zaznam } = await stranka.evaluate(() => ({
    tiky: window.nauvik.tiky(), stav: window.nauvik.stav(), zaznam: window.nauvik.zaznam() }));
  const skript = path.join(priecinok, 'hra.script');
  fs.writeFileSync(skript, zaznam);
  const sim = execFileSync(process.env.NAUVIK_SIM,
                           ['--ticks', String(tiky), '--every', '0', '--script', skript],
                           { encoding: 'utf8' });
  const poslednyStav = sim.slice(sim.lastIndexOf('\nT ') + 1);
  ocakavaj(poslednyStav === stav, `after ${tiky} ticks nauvik-sim differs from the page`);
  return { tiky, stav, zaznam };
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

// The boxes of the page's texts, each grown by a third of its width either way, which covers
// the desktop's own letters.
function okolieTextov(texty) {
  return texty.map((t) => ({ l: t.x - Math.ceil(t.sirka / 3) - 2, r: t.x + Math.ceil(t.sirka * 4 / 3) + 2,
                            t: t.y - 2, b: t.y + t.vyska + 3 }));
}

module.exports = { over, ocakavaj, dokonci, cakaj, cakajTiky, spustiChromium, otvor, bodyPng, rozdiel,
                   okolieTextov, porovnajSoSimulatorom };
