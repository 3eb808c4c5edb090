// The page's sound in a real Chromium, headless, playing into a real PulseAudio server with a null
// sink whose monitor is recorded: the effects (Opus) are decoded at load and wait for the first
// gesture (no sound device opened before it), the sea's loop is fetched only once chosen,
// the demonstration is silent, a dive, the way up and the harpoon are heard, the loudness and the
// sea under water follow the menu, a pause holds the sound, switched off nothing is played, and
// the sound's settings survive a reload while a damaged entry gives the defaults.
//
//   node zvuk.cjs   with NAUVIK_WEB (the browser build) and NODE_PATH (where puppeteer-core is)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, execFileSync } = require('child_process');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, cakaj, dokonci, spustiChromium } = require('./nastroje.cjs');

const WEB = process.env.NAUVIK_WEB;
const VZORKOVANIE = 44100;
const TICHO = 33;   // peak below -60 dBFS: nothing plays (the null sink gives zeros then)
const POCUT = 328;  // peak above -40 dBFS: something is heard

// Our own PulseAudio: socket, runtime folder and settings under the test's folder, one null sink.
async function spustiPulseAudio(priecinok) {
  const run = path.join(priecinok, 'run');
  const domov = path.join(priecinok, 'domov');
  fs.mkdirSync(run, { mode: 0o700 });
  fs.mkdirSync(domov, { mode: 0o700 });
  const socket = path.join(run, 'pulse-native');
  const env = { ...process.env, HOME: domov, XDG_RUNTIME_DIR: run, PULSE_SERVER: 'unix:' + socket };
  const log = fs.openSync(path.join(priecinok, 'pulse.log'), 'w');
  const server = spawn('pulseaudio', ['--daemonize=no', '--exit-idle-time=-1', '-n', '--use-pid-file=no',
    `--load=module-native-protocol-unix socket=${socket}`, '--load=module-null-sink sink_name=nauvik_test'],
  { env, stdio: ['ignore', log, log] });
  server.on('error', (e) => fs.appendFileSync(path.join(priecinok, 'pulse.log'), e.message));
  for (let pokus = 0; pokus < 100; ++pokus) {
    try {
      execFileSync('pactl', ['info'], { env, stdio: 'ignore' });
      return { server, env };
    } catch (e) {
      await cakaj(100);
    }
  }
  server.kill();
  throw new Error('PulseAudio did not start: ' + fs.readFileSync(path.join(priecinok, 'pulse.log'), 'utf8'));
}

// Records the sink's monitor; every block read is stamped with its arrival on this process's clock.
function nahravaj(env) {
  const parec = spawn('parec', ['-d', 'nauvik_test.monitor', '--raw', '--format=s16le',
    `--rate=${VZORKOVANIE}`, '--channels=1', '--latency-msec=10'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const bloky = [];
  let bajtov = 0;
  parec.stdout.on('data', (d) => {
    bajtov += d.length;
    bloky.push({ data: d, koniec: bajtov, cas: Date.now() });
  });
  return {
    parec,
    // The highest sample recorded between two moments (ms). A sample's moment is the arrival of
    // its block (Date.now, the page's clock too) less the samples after it in the block.
    spicka(od, az) {
      let najviac = 0;
      let zaciatok = 0;
      for (const { data, koniec, cas } of bloky) {
        for (let b = (zaciatok % 2 === 0 ? 0 : 1); b + 1 < data.length; b += 2) {
          const t = cas - (koniec - (zaciatok + b + 2)) / 2 / VZORKOVANIE * 1000;
          if (t >= od && t <= az) najviac = Math.max(najviac, Math.abs(data.readInt16LE(b)));
        }
        zaciatok = koniec;
      }
      return najviac;
    },
  };
}

async function drz(stranka, klavesa, ms) {
  await stranka.keyboard.down(klavesa);
  await cakaj(ms);
  await stranka.keyboard.up(klavesa);
}

const stav = (stranka) => stranka.evaluate(() => window.nauvikZvuk.stav());

// Chooses the sound menu's item by a click, as the player does.
async function polozka(stranka, vyber) {
  await stranka.click('.polozka-menu:nth-child(2) .nazov-menu');
  await stranka.click(vyber);
}

// A new game, and its diver straight down from where he waits at the surface: a splash for certain.
async function ponor(stranka) {
  await stranka.keyboard.press('F2');
  await cakaj(300);
  await drz(stranka, 'ArrowDown', 600);
}

async function main() {
  const priecinok = fs.mkdtempSync(path.join(os.tmpdir(), 'nauvik-zvuk-'));
  const { server: pulse, env } = await spustiPulseAudio(priecinok);
  const nahravka = nahravaj(env);
  const server = await spustiServer(WEB);
  const koren = `http://127.0.0.1:${server.address().port}`;
  // As a player's Chromium: sound only after a gesture on the page, and not muted.
  const { prehliadac } = await spustiChromium({
    profil: path.join(priecinok, 'profil'),
    argumenty: ['--autoplay-policy=document-user-activation-required'],
    ignoreDefaultArgs: ['--mute-audio'],
    env: { ...process.env, PULSE_SERVER: env.PULSE_SERVER },
  });
  let chyba = null;
  try {
    const stranka = await prehliadac.newPage();
    const chyby = [];
    stranka.on('console', (s) => { if (s.type() === 'error') chyby.push('console: ' + s.text()); });
    stranka.on('pageerror', (e) => chyby.push('exception: ' + e.message));
    stranka.on('response', (r) => { if (r.status() >= 400) chyby.push(`HTTP ${r.status()}: ${r.url()}`); });
    const zvukyStiahnute = [];
    stranka.on('request', (r) => {
      const m = r.url().match(/\/sounds\/([^/?]+)$/);
      if (m) zvukyStiahnute.push(m[1]);
    });
    const nacitaj = async () => {
      await stranka.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null,
                                    { timeout: 20000 });
    };
    // Puppeteer's own evaluate counts as the player's gesture: until the first click the page is
    // read through the DevTools protocol without one.
    const cdp = await stranka.createCDPSession();
    const bezGesta = async (vyraz) => (await cdp.send('Runtime.evaluate',
        { expression: vyraz, returnByValue: true, userGesture: false })).result.value;
    await stranka.goto(`${koren}/stranka/index.html`, { waitUntil: 'load' });
    const hotovo = 'window.nauvik && nauvik.prvaSnimka() !== null && nauvikZvuk.stav().nacitane';
    for (let pokus = 0; pokus < 200 && !(await bezGesta(hotovo)); ++pokus) {
      await cakaj(100);
    }

    await over('every effect is fetched once as Opus and decoded at load, the sea\'s loop not yet, ' +
               'and they wait for the first gesture', async () => {
      const s = await bezGesta('nauvikZvuk.stav()');
      const prazdne = Object.entries(s.dlzky).filter(([, d]) => !(d > 0)).map(([m]) => m);
      ocakavaj(Object.keys(s.dlzky).length === 18 && prazdne.join() === 'okolie.wav',
               `decoded: ${JSON.stringify(s.dlzky)}`);
      const ocakavane = Object.keys(s.dlzky).filter((m) => m !== 'okolie.wav')
        .map((m) => m.replace(/\.wav$/, '.ogg')).sort();
      ocakavaj(JSON.stringify(zvukyStiahnute.slice().sort()) === JSON.stringify(ocakavane),
               `fetched: ${zvukyStiahnute.join(' ')}`);
      // Before a gesture no sound device is even opened: the context that plays is made by it.
      ocakavaj(s.kontext === 'none', `before any gesture the sound is ${s.kontext}`);
      await stranka.click('#platno');
      await stranka.waitForFunction(() => nauvikZvuk.stav().kontext === 'running', { timeout: 5000 })
        .catch(() => { throw new Error('a click did not let the sound start'); });
      ocakavaj(chyby.length === 0, chyby.join('; '));
    });

    await over('the demonstration is silent', async () => {
      const od = Date.now();
      await cakaj(1500);
      const { zaznam } = await stav(stranka);
      ocakavaj(zaznam.length === 0, `chosen: ${JSON.stringify(zaznam)}`);
      const p = nahravka.spicka(od, Date.now());
      ocakavaj(p < TICHO, `peak ${p} in the recording`);
    });

    // Plays what `hraj` does and waits `ms`; the first start of the file after that is looked up
    // in the page's record and in the recording, which must hear it. Returns the start and its
    // peak, and whether it sounded alone (nothing else started a while before or during it).
    async function pocut(subor, hraj, ms = 800) {
      const od = Date.now();
      await hraj();
      await cakaj(ms);
      const { zaznam, dlzky } = await stav(stranka);
      const zaciatok = zaznam.find((z) => z.subor === subor && z.cas >= od && z.hra);
      ocakavaj(zaciatok, `${subor} not played; chosen since: ${JSON.stringify(zaznam.filter((z) => z.cas >= od))}`);
      const koniec = zaciatok.cas + dlzky[subor] / 44.1;
      const p = nahravka.spicka(zaciatok.cas, koniec + 100);
      ocakavaj(p > POCUT, `${subor}: peak ${p} in the recording`);
      const sam = !zaznam.some((z) => z !== zaciatok && z.cas > zaciatok.cas - 1200 && z.cas < koniec);
      return { spicka: p, sam };
    }
    // The peak of a splash that sounded alone, over a few tries: the piranhas bite when they will.
    async function cistyPonor() {
      for (let pokus = 0; pokus < 6; ++pokus) {
        const { spicka, sam } = await pocut('ponor.wav', () => ponor(stranka));
        if (sam) return spicka;
      }
      throw new Error('no splash sounded alone in six games');
    }

    let ponorPlny = 0;
    await over('a dive, the way up and a harpoon thrown are heard', async () => {
      await stranka.focus('#platno');
      ponorPlny = await cistyPonor();
      await pocut('vynorenie.wav', () => drz(stranka, 'ArrowUp', 1200));
      // The harpoon is the third weapon.
      await drz(stranka, 'ControlLeft', 100);
      await cakaj(200);
      await drz(stranka, 'ControlLeft', 100);
      await cakaj(300);
      await pocut('hod_harpuny.wav', () => drz(stranka, 'Space', 100));
    });

    await over('25 % in the menu plays a quarter as loud', async () => {
      await polozka(stranka, '[data-zvuk="hlasitost"][data-hodnota="25"]');
      const stvrtina = await cistyPonor();
      const pomer = ponorPlny / stvrtina;
      ocakavaj(pomer > 3.5 && pomer < 4.5, `peaks ${ponorPlny} at 100 %, ${stvrtina} at 25 %`);
      console.log(`      peaks ${ponorPlny} at 100 %, ${stvrtina} at 25 %`);
    });

    await over('the sea sounds under water once chosen in the menu, and stops when unchosen', async () => {
      ocakavaj(!(await stav(stranka)).okolie, 'the sea sounds before it was chosen');
      ocakavaj(!zvukyStiahnute.includes('okolie.ogg'), 'the sea\'s loop was fetched before it was chosen');
      await polozka(stranka, '[data-zvuk="okolie"]');
      await ponor(stranka);
      // Heard whenever nothing else started lately.
      let p = 0;
      for (let pokus = 0; pokus < 6 && p === 0; ++pokus) {
        const od = Date.now();
        await cakaj(500);
        const { zaznam, okolie } = await stav(stranka);
        ocakavaj(okolie, 'chosen, the sea does not sound under water');
        if (!zaznam.some((z) => z.cas > od - 1200)) p = nahravka.spicka(od, od + 500);
      }
      ocakavaj(p > POCUT, `under water with nothing else: peak ${p}`);
      await polozka(stranka, '[data-zvuk="okolie"]');
      ocakavaj(!(await stav(stranka)).okolie, 'unchosen, the sea sounds on');
    });

    await over('Esc holds the sound and Esc again lets it go on', async () => {
      await stranka.focus('#platno');
      await stranka.keyboard.press('Escape');
      await stranka.waitForFunction(() => nauvikZvuk.stav().kontext === 'suspended', { timeout: 5000 })
        .catch(() => { throw new Error('the sound goes on while paused'); });
      await stranka.keyboard.press('Escape');
      await stranka.waitForFunction(() => nauvikZvuk.stav().kontext === 'running', { timeout: 5000 })
        .catch(() => { throw new Error('the sound stays held after the pause'); });
    });

    await over('switched off in the menu, a dive is chosen but nothing plays; M switches it on', async () => {
      await polozka(stranka, '[data-zvuk="zapnuty"]');
      const od = Date.now();
      await ponor(stranka);
      await cakaj(800);
      const zvolene = (await stav(stranka)).zaznam.filter((z) => z.cas >= od);
      // What was sounding stopped at once; the sound device may still hold a few ms of it.
      const p = nahravka.spicka(od + 100, Date.now());
      ocakavaj(zvolene.some((z) => z.subor === 'ponor.wav') && zvolene.every((z) => !z.hra),
               `chosen: ${JSON.stringify(zvolene)}`);
      ocakavaj(p < TICHO, `peak ${p} in the recording`);
      await stranka.keyboard.press('KeyM');
      await pocut('ponor.wav', () => ponor(stranka));
    });

    await over('the sound\'s settings survive a reload, and a damaged entry gives the defaults', async () => {
      await stranka.focus('#platno');
      await stranka.keyboard.press('KeyM');
      await stranka.reload({ waitUntil: 'load' });
      await nacitaj();
      const zaskrtnute = () => stranka.evaluate(() => Array.from(
          document.querySelectorAll('[data-zvuk]'), (b) => b.getAttribute('aria-checked')).join());
      ocakavaj(await zaskrtnute() === 'false,true,false,false,false,false', await zaskrtnute());
      await stranka.evaluate(() => localStorage.setItem('nauvik.zvuk', '{"zapnuty":"ano"}'));
      await stranka.reload({ waitUntil: 'load' });
      await nacitaj();
      ocakavaj(await zaskrtnute() === 'true,false,false,false,true,false', await zaskrtnute());
      const bokom = await stranka.evaluate(() => Object.keys(localStorage)
        .filter((k) => k.startsWith('nauvik.zvuk.poskodene.')).map((k) => localStorage.getItem(k)).join());
      ocakavaj(bokom === '{"zapnuty":"ano"}', `kept aside: ${bokom}`);
      ocakavaj(chyby.length === 0, chyby.join('; '));
    });
  } catch (e) {
    chyba = e;
  }
  nahravka.parec.kill();
  pulse.kill();
  await dokonci({ prehliadac, server, priecinky: [priecinok] }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
