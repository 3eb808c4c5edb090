// A game played by touch alone on a phone held sideways, in a real Chromium with touch emulated:
// a scripted player taps the playfield to start, steers the diver with a thumb on the on-screen
// stick and picks the treasure up with the weapon's button, reading where everything is from the
// page's state; it carries the treasure to the boat within a minute of play, ends the game from
// the menu by a tap, and the replay the page kept checks with nauvik-sim; About then names the
// touch controls.
//
//   node dotykom.cjs   with NAUVIK_WEB (the browser build), NAUVIK_SIM (native nauvik-sim),
//                      NODE_PATH (where puppeteer-core is installed)
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, dokonci, cakaj, cakajTiky, spustiChromium, otvor } = require('./nastroje.cjs');

const MINUTA = 4000;  // ticks of 15 ms
const TELEFON = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// The state line, the objects and the diver's line of nauvik-sim's format.
function rozober(stav) {
  const riadky = stav.split('\n');
  const t = riadky[0].split(' ');
  const objekty = riadky.filter((r) => r.startsWith('O ')).map((r) => r.split(' ').map(Number));
  const h = riadky.find((r) => r.startsWith('H ')).split(' ').map(Number);
  return {
    tik: Number(t[1]), skore: Number(t[4]), bezi: t[6] === '1',
    hrac: objekty.find((o) => o[1] === 3), lod: objekty.find((o) => o[1] === 6),
    poklady: objekty.filter((o) => o[1] === 5), kyslik: h[1], zbran: h[3], nesie: h[9] >= 0,
  };
}

// The wanted key along one axis (-1, 0, 1): full speed far off, braking ahead of the target.
function smer(rozdiel, rychlost) {
  const ziadana = Math.max(-1, Math.min(1, rozdiel / 25));
  if (Math.abs(rozdiel) < 3 && Math.abs(rychlost) < 0.2) return 0;
  if (rychlost < ziadana - 0.05) return 1;
  if (rychlost > ziadana + 0.05) return -1;
  return 0;
}

// Where to swim and whether to reach for the treasure: up for air until the lungs are full
// again, to the nearest treasure, with it to the boat's bow.
const DOSTAT_VZDUCHU = 400;
const PLNE_PLUCA = 1900;
let dycha = false;
function rozhodni(s) {
  const [, , x, y, vx, vy] = s.hrac;
  let ciel;
  let zober = false;
  dycha = !s.nesie && (s.kyslik < DOSTAT_VZDUCHU || (dycha && s.kyslik < PLNE_PLUCA));
  if (dycha) {
    ciel = [x, 60];
  } else if (s.nesie) {
    ciel = [s.lod[2] + (s.lod[4] > 0 ? 20 : -20), 40];
  } else {
    const p = s.poklady.reduce((a, b) => ((b[2] - x) ** 2 + (b[3] - y) ** 2 <
                                          (a[2] - x) ** 2 + (a[3] - y) ** 2 ? b : a));
    ciel = [p[2], p[3]];
    zober = (p[2] - x) ** 2 + (p[3] - y) ** 2 < 400 && s.zbran === 0;
  }
  return { kx: smer(ciel[0] - x, vx), ky: smer(ciel[1] - y, vy), zober };
}

async function main() {
  const server = await spustiServer(process.env.NAUVIK_WEB);
  const koren = `http://127.0.0.1:${server.address().port}/stranka/index.html`;
  const { prehliadac, profil } = await spustiChromium();
  let chyba = null;
  try {
    const { stranka, chyby } = await otvor(prehliadac, koren, TELEFON);
    const cdp = await stranka.target().createCDPSession();
    const stav = async () => rozober(await stranka.evaluate(() => window.nauvik.stav()));
    const stred = (vyber) => stranka.evaluate((v) => {
      const b = document.querySelector(v).getBoundingClientRect();
      return { x: b.left + b.width / 2, y: b.top + b.height / 2, r: b.width / 2 };
    }, vyber);

    await over('a minute\'s game by touch alone delivers a treasure, and its replay checks with ' +
               'nauvik-sim', async () => {
      // Nastavenia > lahka: the piranhas chase slowly, as for a first game.
      await stranka.tap('.polozka-menu:nth-child(2) .nazov-menu');
      await stranka.tap('#menu [data-akcia="obtiaznost"][data-hodnota="1"]');
      const platno = await stred('#platno');
      await stranka.touchscreen.tap(platno.x, platno.y);
      await cakajTiky(stranka, 2);
      const zaciatok = await stav();
      ocakavaj(zaciatok.bezi && zaciatok.skore === 0, 'a tap on the playfield started no game');
      const paka = await stred('#paka');
      const zbran = await stred('#tlacidlaDotyku .zbran');
      // One thumb on the stick all along, the other on the button for a pick-up's tick or two.
      let palec = false;
      let s = zaciatok;
      while (s.bezi && s.skore === zaciatok.skore && s.tik - zaciatok.tik < MINUTA) {
        const { kx, ky, zober } = rozhodni(s);
        // No key wanted: the thumb rests in the middle, where the stick holds nothing.
        const d = paka.r * 0.7 / (Math.hypot(kx, ky) || 1);
        const novy = { x: paka.x + kx * d, y: paka.y + ky * d, id: 1 };
        const body = zober ? [novy, { x: zbran.x, y: zbran.y, id: 2 }] : [novy];
        await cdp.send('Input.dispatchTouchEvent', {
          type: !palec || zober ? 'touchStart' : 'touchMove', touchPoints: body });
        palec = true;
        await cakaj(10);
        s = await stav();
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      ocakavaj(s.skore > zaciatok.skore,
               `no treasure delivered by tick ${s.tik} (the game ${s.bezi ? 'goes on' : 'ended'})`);

      // Hra > Nova by taps ends this game; the page keeps its replay.
      await stranka.tap('.polozka-menu:first-child .nazov-menu');
      await stranka.tap('#menu [data-akcia="nova"]');
      await cakajTiky(stranka, 2);
      const zaznamy = await stranka.evaluate(() => Object.keys(localStorage)
        .filter((k) => k.startsWith('nauvik.zaznam.')).map((k) => localStorage.getItem(k)));
      ocakavaj(zaznamy.length === 1, `${zaznamy.length} replays kept`);
      const subor = path.join(profil, 'dotykom.replay');
      fs.writeFileSync(subor, zaznamy[0]);
      const koniec = zaznamy[0].match(/^([0-9]+) koniec [0-9]+ [0-9]+ ([0-9]+) nova$/m);
      ocakavaj(koniec && Number(koniec[2]) === s.skore, 'the replay ends elsewhere: ' + zaznamy[0].slice(-200));
      let kontrola;
      try {
        kontrola = execFileSync(process.env.NAUVIK_SIM, ['--replay', subor, '--check'],
                                { encoding: 'utf8', stdio: 'pipe' });
      } catch (e) {
        throw new Error('nauvik-sim does not prove it: ' + e.stdout + e.stderr);
      }
      console.log(`      delivered at tick ${s.tik - zaciatok.tik} of the game; ${kontrola.trim()}`);
      ocakavaj(kontrola.includes(`: ok: tick ${koniec[1]}, `), kontrola);
      ocakavaj(chyby.length === 0, chyby.join('; '));
    });
    await over('About on a touch screen names the touch controls beside the keys', async () => {
      await stranka.tap('.polozka-menu:nth-child(3) .nazov-menu');
      await stranka.tap('#menu [data-akcia="oHre"]');
      const text = await stranka.evaluate(() => document.getElementById('pomocnyText').textContent);
      const riadky = text.split('\n');
      for (const r of ['DOTYK :', ' Pohyb : paka', ' Pouzit zbran : \u25cf', ' Zmena zbrane : \u21c4',
                       ' nova hra : F2']) {
        ocakavaj(riadky.includes(r), `About has no line '${r}':\n${text}`);
      }
      ocakavaj(!riadky.includes('GAMEPAD :'), 'About names a gamepad, and none is connected');
    });
    await stranka.close();
  } catch (e) {
    chyba = e;
  }
  await dokonci({ prehliadac, server, profil }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
