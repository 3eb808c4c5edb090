// The page on phones, tablets and laptops, in a real Chromium with touch emulated: the playfield
// and its status display fit every viewport of the table with the menu in view, the browser's
// language chooses the page's, and the touch controls play exactly what the same held keys play
// in nauvik-sim, with two fingers at once.
//
//   node zariadenia.cjs   with NAUVIK_WEB (the browser build), NAUVIK_SIM (native nauvik-sim),
//                         NODE_PATH (where puppeteer-core is installed)
'use strict';

const fs = require('fs');
const path = require('path');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, dokonci, cakaj, cakajTiky, spustiChromium, otvor,
        porovnajSoSimulatorom } = require('./nastroje.cjs');

const WEB = process.env.NAUVIK_WEB;
const VYSKA_STAVU = 80;  // the status display's band at the top of the 640 x 480 frame

const ZARIADENIA = [
  ['phone, portrait', { width: 390, height: 844, hasTouch: true, isMobile: true }],
  ['phone, landscape', { width: 844, height: 390, hasTouch: true, isMobile: true }],
  ['tablet', { width: 1024, height: 768, hasTouch: true, isMobile: true }],
  ['laptop', { width: 1366, height: 768, hasTouch: false, isMobile: false }],
];

const prekryva = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Where the page's parts lie, in CSS pixels of the viewport.
function rozlozenie(stranka) {
  return stranka.evaluate(() => {
    const r = (prvok) => {
      const b = prvok.getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
    };
    const dotyk = document.getElementById('dotyk');
    return {
      platno: r(document.getElementById('platno')),
      menu: r(document.getElementById('menu')),
      ovladanie: dotyk.hidden ? [] : Array.from(dotyk.querySelectorAll('#paka, button'), r),
      posunute: document.scrollingElement.scrollTop + document.scrollingElement.scrollLeft,
    };
  });
}

const vnutri = (a, w, h) => a.left >= 0 && a.top >= 0 && a.right <= w + 0.5 && a.bottom <= h + 0.5;

// A finger on the screen: CDP's touch points, each {x, y, id}; none lifts every finger.
function prsty(cdp, body, typ) {
  return cdp.send('Input.dispatchTouchEvent', {
    type: typ || (body.length === 0 ? 'touchEnd' : 'touchStart'), touchPoints: body });
}

async function stredPrvku(stranka, vyber) {
  return stranka.evaluate((v) => {
    const b = document.querySelector(v).getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2, r: b.width / 2 };
  }, vyber);
}

async function main() {
  const server = await spustiServer(WEB);
  const koren = `http://127.0.0.1:${server.address().port}/stranka/index.html`;
  const { prehliadac, profil } = await spustiChromium();
  let chyba = null;
  try {
    for (const [nazov, zobrazenie] of ZARIADENIA) {
      const { width: w, height: h } = zobrazenie;
      await over(`${nazov} ${w}x${h}: the playfield and its status display fit, the menu shows, ` +
                 'touch controls (on touch) keep off the status display, and nothing scrolls', async () => {
        const { stranka, chyby } = await otvor(prehliadac, koren, { ...zobrazenie, deviceScaleFactor: 1 });
        try {
          await stranka.focus('#platno');
          await cakajTiky(stranka, 2);
          const l = await rozlozenie(stranka);
          ocakavaj(chyby.length === 0, chyby.join('; '));
          ocakavaj(vnutri(l.platno, w, h), `the playfield lies at ${JSON.stringify(l.platno)}`);
          ocakavaj(vnutri(l.menu, w, h) && l.menu.bottom - l.menu.top > 10, `the menu lies at ${JSON.stringify(l.menu)}`);
          const mierka = (l.platno.right - l.platno.left) / 640;
          const stav = { ...l.platno, bottom: l.platno.top + VYSKA_STAVU * mierka };
          ocakavaj(l.ovladanie.length === (zobrazenie.hasTouch ? 4 : 0),
                   `${l.ovladanie.length} touch controls shown`);
          for (const o of l.ovladanie) {
            ocakavaj(vnutri(o, w, h) && !prekryva(o, stav) && o.right - o.left >= 48,
                     `a touch control at ${JSON.stringify(o)}, the status display at ${JSON.stringify(stav)}`);
          }
          ocakavaj(l.posunute === 0, `the page scrolled by ${l.posunute}`);
          console.log(`      scale ${mierka.toFixed(2)}, playfield ${JSON.stringify(l.platno)}`);
          // The dialogs fit too.
          await stranka.evaluate(() => document.querySelector('#menu [data-akcia="oHre"]').click());
          const oHre = await stranka.evaluate(() => {
            const b = document.getElementById('oHre').getBoundingClientRect();
            return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
          });
          ocakavaj(vnutri(oHre, w, h), `About lies at ${JSON.stringify(oHre)}`);
        } finally {
          await stranka.close();
        }
      });
    }

    await over('the browser\'s language chooses the page\'s: English menus for English, Slovak for ' +
               'Slovak; a choice in Nastavenia outlives a reload', async () => {
      const jazyky = [['en-GB,en;q=0.9', 'en', ['Game', 'Settings', 'Help']],
                      ['sk-SK,sk;q=0.9,en;q=0.8', 'sk', ['Hra', 'Nastavenia', 'pomoc']]];
      for (const [acceptLanguage, lang, menu] of jazyky) {
        const s = await prehliadac.newPage();
        try {
          const c = await s.target().createCDPSession();
          await c.send('Emulation.setUserAgentOverride',
                        { userAgent: await prehliadac.userAgent(), acceptLanguage });
          await s.goto(koren, { waitUntil: 'load' });
          await s.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null);
          const videne = await s.evaluate(() => ({
            lang: document.documentElement.lang,
            menu: Array.from(document.querySelectorAll('.nazov-menu'), (b) => b.textContent) }));
          ocakavaj(videne.lang === lang && JSON.stringify(videne.menu) === JSON.stringify(menu),
                   `${acceptLanguage}: ${JSON.stringify(videne)}`);
          if (lang === 'sk') {
            await s.evaluate(() => document.querySelector('#menu [data-jazyk="en"]').click());
            await s.reload({ waitUntil: 'load' });
            await s.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null);
            const po = await s.evaluate(() => [document.documentElement.lang,
                                               document.querySelector('.nazov-menu').textContent]);
            ocakavaj(po[0] === 'en' && po[1] === 'Game', `chosen English, after a reload: ${po}`);
            await s.evaluate(() => localStorage.clear());
          }
        } finally {
          await s.close();
        }
      }
    });

    await over('a phone held upright, 360x640: every dialog fits the screen with long entries in its ' +
               'tables, in Slovak and in English, and none scrolls sideways', async () => {
      const { width: w, height: h } = { width: 360, height: 640 };
      const s = (await otvor(prehliadac, koren, { width: w, height: h, hasTouch: true, isMobile: true,
                                                 deviceScaleFactor: 1 })).stranka;
      const meno = 'Maximilian Alexander von Habsbur';  // as long as a name may be
      const adresa = 'http://127.0.0.1:9/';  // nothing listens: the world tab shows what it kept
      try {
        await s.evaluate((meno, adresa, replay) => {
          localStorage.setItem('nauvik.skore', 'nauvik-skore 1\n' +
            `999999999\t1000\t2\t2026-12-01T10:00:00\thra-20261201-100000-000-00.replay\t${meno}\n` +
            '120\t4\t1\t2026-12-02T11:00:00\t-\tEva\n');
          localStorage.setItem('nauvik.skore.zaznam.hra-20261201-100000-000-00.replay', replay);
          localStorage.setItem('nauvik.zaznam.hra-20261201-100000-000-00', replay);
          localStorage.setItem('nauvik.svet', JSON.stringify({ verzia: 1, zapnute: true, adresa, ponuknute: true }));
          localStorage.setItem('nauvik.svet.posledne', JSON.stringify({ verzia: 1, adresa, obtiaznosti: { 2: {
            cas: '2026-12-02 11:00', zapisy: [{ rank: 1, name: meno, score: 999999999, level: 1000,
                                               date: '2026-12-01T10:00:00Z', id: '0'.repeat(32) }] } } }));
          localStorage.setItem('nauvik.svet.hra.hra-20261201-100000-000-00', JSON.stringify({
            verzia: 1, meno, skore: 999999999, level: 1000, obtiaznost: 2, datum: '2026-12-01T10:00:00',
            stav: 'odmietnute', dovod: 'the replay does not reproduce at tick 12589', ohlasene: true }));
        }, meno, adresa, fs.readFileSync(path.join(process.env.NAUVIK_SRC, 'tests/golden/hra.replay'), 'utf8'));
        const dlhyNazov = path.join(profil, 'zaznam-hry-s-velmi-dlhym-nazvom-suboru-bez-medzier.replay');
        fs.writeFileSync(dlhyNazov, 'nauvik-replay 1\nsemienko x\n');
        const zle = [];
        for (const jazyk of ['sk', 'en']) {
          await s.evaluate((j) => localStorage.setItem('nauvik.jazyk', JSON.stringify({ jazyk: j })), jazyk);
          await s.reload({ waitUntil: 'load' });
          await s.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
          const zmeraj = async (okno, ako) => {
            await ako();
            await s.waitForFunction((o) => document.getElementById(o).open, { timeout: 5000 }, okno);
            await cakaj(100);  // the proofs' words
            const m = await s.evaluate((o) => {
              const d = document.getElementById(o);
              const b = d.getBoundingClientRect();
              return { left: b.left, right: b.right, siroke: d.scrollWidth, vnutri: d.clientWidth, posun: d.scrollLeft };
            }, okno);
            if (m.left < 0 || m.right > w || m.siroke > m.vnutri || m.posun !== 0) zle.push(`${jazyk} ${okno} ${JSON.stringify(m)}`);
          };
          const menu = (akcia) => () => s.evaluate((a) => document.querySelector(`#menu [data-akcia="${a}"]`).click(), akcia);
          const zatvor = () => s.evaluate(() => { for (const d of document.querySelectorAll('dialog[open]')) d.close(); });
          for (const [okno, akcia] of [['oHre', 'oHre'], ['skore', 'skore'], ['zaznamy', 'zaznamy'], ['nastaveniaSveta', 'svet']]) {
            await zmeraj(okno, menu(akcia));
            if (okno === 'skore') {
              // What the world's table said last, once the server is found not to answer.
              await zmeraj(okno, () => s.click('#zalozkaSvet').then(() => s.waitForFunction(() =>
                document.querySelector('#tabulkaSveta tr') && document.querySelector('#mojeOdoslane tr'),
                { timeout: 10000 })));
              await s.click('#zalozkaMiestne');
            }
            await zatvor();
          }
          await zmeraj('koniecHry', () => s.evaluate(() => document.getElementById('koniecHry').showModal()));
          await zatvor();
          await zmeraj('chyba', async () => (await s.$('#suborZaznamu')).uploadFile(dlhyNazov));
          await zatvor();
        }
        ocakavaj(zle.length === 0, 'wider than the screen or scrolled sideways: ' + zle.join('; '));
      } finally {
        await s.evaluate(() => localStorage.clear());
        await s.close();
      }
    });

    const telefon = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
    const { stranka, chyby } = await otvor(prehliadac, koren, telefon);
    const cdp = await stranka.target().createCDPSession();

    await over('a hint shows over the demonstration and goes with the other notices; a tap on the ' +
               'playfield starts a game and the hint goes', async () => {
      const videna = () => stranka.evaluate(() => !document.getElementById('rada').hidden &&
                                                  document.getElementById('nacitava').hidden);
      const rada = (ukazana, sprava) => stranka.waitForFunction(
          (u) => document.getElementById('rada').hidden !== u, { timeout: 5000 }, ukazana)
        .catch(() => { throw new Error(sprava); });
      const oznamy = async () => {
        await stranka.tap('.polozka-menu:nth-child(2) .nazov-menu');
        await stranka.tap('#menu [data-akcia="oznamy"]');
      };
      await rada(true, 'no hint over the demonstration');
      ocakavaj(await videna(), 'the hint is not shown alone');
      await oznamy();
      await rada(false, 'the hint stays with the notices off');
      await oznamy();
      await rada(true, 'the hint does not come back with the notices');
      const platno = await stredPrvku(stranka, '#platno');
      await stranka.touchscreen.tap(platno.x, platno.y);
      await stranka.waitForFunction(() => document.getElementById('rada').hidden, { timeout: 5000 })
        .catch(() => { throw new Error('the hint stays'); });
      const t = (await stranka.evaluate(() => window.nauvik.stav())).split('\n')[0].split(' ');
      ocakavaj(t[6] === '1', `no game after the tap: ${t.join(' ')}`);
    });

    await over('the menu by tap: Hra > Nova starts a game', async () => {
      await stranka.tap('.polozka-menu:first-child .nazov-menu');
      await stranka.tap('#menu [data-akcia="nova"]');
      await cakajTiky(stranka, 2);
      const t = (await stranka.evaluate(() => window.nauvik.stav())).split('\n')[0].split(' ');
      ocakavaj(t[2] === '1' && t[6] === '1', `state line: ${t.join(' ')}`);
    });

    await over('a thumb on the stick plays exactly what the same held keys play in nauvik-sim', async () => {
      const p = await stredPrvku(stranka, '#paka');
      const d = p.r * 0.7 / Math.SQRT2;  // down and to the right
      await prsty(cdp, [{ x: p.x + d, y: p.y + d, id: 1 }]);
      await cakajTiky(stranka, 40);
      await prsty(cdp, [{ x: p.x + p.r * 0.7, y: p.y, id: 1 }], 'touchMove');  // right alone
      await cakajTiky(stranka, 20);
      await prsty(cdp, []);
      await cakajTiky(stranka, 10);
      const { zaznam } = await porovnajSoSimulatorom(stranka, profil);
      const drzane = zaznam.match(/([0-9]+) keys down,right\n([0-9]+) keys right\n([0-9]+) keys none\n$/);
      ocakavaj(drzane && drzane[2] - drzane[1] >= 35 && drzane[3] - drzane[2] >= 15,
               'record ends:\n' + zaznam.slice(-120));
    });

    await over('two fingers at once: the stick and "use the weapon" both act', async () => {
      const p = await stredPrvku(stranka, '#paka');
      const zbran = await stredPrvku(stranka, '#tlacidlaDotyku .zbran');
      await prsty(cdp, [{ x: p.x - p.r * 0.7, y: p.y, id: 1 }]);
      await cakajTiky(stranka, 10);
      await prsty(cdp, [{ x: p.x - p.r * 0.7, y: p.y, id: 1 }, { x: zbran.x, y: zbran.y, id: 2 }]);
      await cakajTiky(stranka, 10);
      await prsty(cdp, []);
      await cakajTiky(stranka, 5);
      const { zaznam } = await porovnajSoSimulatorom(stranka, profil);
      // The two fingers lift together; a tick may fall between their two events.
      ocakavaj(/[0-9]+ keys left\n[0-9]+ keys left,fire\n([0-9]+ keys (left|fire)\n)?[0-9]+ keys none\n$/.test(zaznam),
               'record ends:\n' + zaznam.slice(-120));
    });

    await over('the pause button pauses and shows play while paused, and a key puts the touch controls away until the next touch', async () => {
      const pauza = await stredPrvku(stranka, '#tlacidlaDotyku .pauza');
      const tlacidlo = () => stranka.$eval('#tlacidlaDotyku .pauza', (b) => [b.textContent, b.getAttribute('aria-pressed')]);
      const hraSa = await tlacidlo();
      await stranka.touchscreen.tap(pauza.x, pauza.y);
      await stranka.waitForFunction(() => window.nauvik.pauza(), { timeout: 5000 });
      const stoji = await tlacidlo();
      ocakavaj(stoji[0] === '\u25B6\uFE0E' && stoji[1] === 'true', `paused, the button shows ${stoji}`);
      await stranka.touchscreen.tap(pauza.x, pauza.y);
      await stranka.waitForFunction(() => !window.nauvik.pauza(), { timeout: 5000 });
      ocakavaj(JSON.stringify(await tlacidlo()) === JSON.stringify(hraSa) && hraSa[1] === 'false',
               `playing again, the button shows ${await tlacidlo()}, at first ${hraSa}`);
      await stranka.focus('#platno');
      await stranka.keyboard.press('ArrowUp');
      ocakavaj(await stranka.evaluate(() => document.getElementById('dotyk').hidden), 'still shown after a key');
      const platno = await stredPrvku(stranka, '#platno');
      await stranka.touchscreen.tap(platno.x, platno.y);
      ocakavaj(!(await stranka.evaluate(() => document.getElementById('dotyk').hidden)), 'not shown again by a touch');
      ocakavaj(chyby.length === 0, chyby.join('; '));
    });
    await stranka.close();
  } catch (e) {
    chyba = e;
  }
  await dokonci({ prehliadac, server, profil }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
