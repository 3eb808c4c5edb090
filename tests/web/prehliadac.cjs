// The browser version in a real Chromium, headless: the page loads cleanly, the demonstration
// keeps the desktop's pace, the menu's keys work, held keys play exactly what nauvik-sim plays,
// Esc pauses, and the playfield equals the desktop's frame.
//
//   node prehliadac.cjs   with NAUVIK_WEB (the browser build), NAUVIK_SIM (native nauvik-sim),
//                         NAUVIK_SNIMKA (the desktop's frame tool, optional), NAUVIK_SRC,
//                         NODE_PATH (where puppeteer-core is installed)
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, dokonci, cakaj, cakajTiky, spustiChromium, otvor, bodyPng, rozdiel,
        okolieTextov, porovnajSoSimulatorom } = require('./nastroje.cjs');

const WEB = process.env.NAUVIK_WEB;
const SIM = process.env.NAUVIK_SIM;
const SNIMKA = process.env.NAUVIK_SNIMKA || '';
const SRC = process.env.NAUVIK_SRC;
const ZASTAV = 300;  // the tick of the compared frame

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
  // An entry of an earlier page, before the notices had their item, and a volume between the
  // menu's steps.
  await stranka.evaluate(() => {
    localStorage.setItem('nauvik.nastavenia', '{"verzia":1,"obtiaznost":1,"vidiZaPrekazky":false,"ukazFPS":false}');
    localStorage.setItem('nauvik.zvuk', '{"zapnuty":true,"hlasitost":60,"okolie":false}');
  });
  await stranka.reload({ waitUntil: 'load' });
  await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
  const stare = await stranka.evaluate(() => ['[data-akcia="obtiaznost"][data-hodnota="1"]',
    '[data-akcia="vidi"]', '[data-akcia="oznamy"]', '[data-zvuk="hlasitost"][data-hodnota="50"]']
    .map((v) => document.querySelector(v).getAttribute('aria-checked')));
  ocakavaj(JSON.stringify(stare) === '["true","false","true","true"]', JSON.stringify(stare));

  await stranka.evaluate(() => {
    localStorage.setItem('nauvik.nastavenia', '{"verzia":1,"obtiaz');
    localStorage.setItem('nauvik.zvuk', '{"zapnuty":true,"hlasitost":101,"okolie":false}');
  });
  const hlasenia = [];
  const naKonzolu = (s) => { hlasenia.push(s.text()); };
  stranka.on('console', naKonzolu);
  await stranka.reload({ waitUntil: 'load' });
  await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
  stranka.off('console', naKonzolu);
  const po = await stranka.evaluate(() => [
    document.querySelector('[data-akcia="obtiaznost"][data-hodnota="2"]').getAttribute('aria-checked'),
    Object.keys(localStorage).filter((k) => k.startsWith('nauvik.nastavenia.poskodene.'))
      .map((k) => localStorage.getItem(k)).join(),
    Object.keys(localStorage).filter((k) => k.startsWith('nauvik.zvuk.poskodene.'))
      .map((k) => localStorage.getItem(k)).join(),
    document.querySelector('[data-zvuk="hlasitost"][data-hodnota="100"]').getAttribute('aria-checked')]);
  ocakavaj(po[0] === 'true' && po[1] === '{"verzia":1,"obtiaz' &&
           po[2] === '{"zapnuty":true,"hlasitost":101,"okolie":false}' && po[3] === 'true',
           JSON.stringify(po));
  for (const kluc of ['nauvik.nastavenia', 'nauvik.zvuk']) {
    ocakavaj(hlasenia.some((h) => h.includes(`'${kluc}' is damaged`) && h.includes(`'${kluc}.poskodene.`)),
             `no console line on ${kluc}: ${JSON.stringify(hlasenia)}`);
  }
}

// Each dialog of the menu holds the game while it is open; closing the last one lets it go on,
// unless the player had paused it.
async function dialogyDrziaHru(stranka) {
  const tiky = () => stranka.evaluate(() => window.nauvik.tiky());
  const otvor = (akcia) => stranka.evaluate((a) => document.querySelector(`#menu [data-akcia="${a}"]`).click(), akcia);
  const otvorene = () => stranka.evaluate(() => Array.from(document.querySelectorAll('dialog[open]'), (d) => d.id));
  for (const [akcia, okno] of [['oHre', 'oHre'], ['skore', 'skore'], ['zaznamy', 'zaznamy']]) {
    await otvor(akcia);
    await cakaj(100);
    const t1 = await tiky();
    await cakaj(1000);
    const t2 = await tiky();
    ocakavaj(JSON.stringify(await otvorene()) === JSON.stringify([okno]), `${akcia}: open ${await otvorene()}`);
    ocakavaj(t1 === t2, `${akcia}: the game went on behind the dialog, ticks ${t1} -> ${t2}`);
    await stranka.keyboard.press('Escape');
    await cakajTiky(stranka, 5).catch(() => { throw new Error(`${akcia}: closed, the game does not go on`); });
  }
  await stranka.keyboard.press('Escape');
  await otvor('oHre');
  await cakaj(100);
  await stranka.keyboard.press('Escape');
  const t1 = await tiky();
  await cakaj(500);
  ocakavaj(await stranka.evaluate(() => window.nauvik.pauza()) && t1 === await tiky(),
           'closing a dialog ended the player\'s pause');
}

async function main() {
  // A page of the same host to leave the game for, and come back from.
  // A replay over 16 MiB on this host, and one cut short.
  const server = await spustiServer(WEB, {
    '/inde.html': '<!doctype html><title>inde</title><link rel="icon" href="data:,">',
    '/velky.replay': 'nauvik-replay 1\n'.padEnd(16 * 2 ** 20 + 1, '\n'),
    '/skratene.replay': fs.readFileSync(path.join(SRC, 'tests/golden/hra.replay'), 'utf8').split('\n52 keys')[0] });
  const koren = `http://127.0.0.1:${server.address().port}`;
  const { prehliadac, profil } = await spustiChromium();
  let chyba = null;
  try {
    const { stranka, chyby } = await otvor(prehliadac, `${koren}/stranka/index.html`);

    await over('the page loads with no console error and shows a frame', async () => {
      ocakavaj(chyby.length === 0, chyby.join('; '));
      ocakavaj(await stranka.evaluate(() => window.nauvik.prvaSnimka() !== null), 'no frame painted');
    });

    await over('opened from a file, the page says it must be served over HTTP', async () => {
      const s = await prehliadac.newPage();
      try {
        await s.goto(`file://${path.resolve(WEB, 'stranka/index.html')}`, { waitUntil: 'load' });
        const sprava = await s.evaluate(() => !document.getElementById('sprava').hidden &&
                                               document.getElementById('sprava').textContent);
        ocakavaj(/must be served over HTTP/.test(sprava), `the page says: ${sprava}`);
      } finally {
        await s.close();
      }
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
        window.dispatchEvent(new Event('gamepadconnected'));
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

    await over('a gamepad\'s B and X both change the weapon, the stick counts past a third of ' +
               'its travel; About lists the keys in use and, with a gamepad, its buttons', async () => {
      await stranka.evaluate(() => {
        const tlacidla = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
        window.padTlacidla = tlacidla;
        window.padOsi = [0, 0, 0, 0];
        navigator.getGamepads = () => [{ mapping: 'standard', axes: window.padOsi, buttons: tlacidla }];
        window.dispatchEvent(new Event('gamepadconnected'));
      });
      try {
        const drz = async (zmen, vrat) => {
          await stranka.evaluate(zmen);
          await cakajTiky(stranka, 8);
          await stranka.evaluate(vrat);
          await cakajTiky(stranka, 8);
        };
        await drz(() => { window.padTlacidla[1].pressed = true; }, () => { window.padTlacidla[1].pressed = false; });
        await drz(() => { window.padTlacidla[2].pressed = true; }, () => { window.padTlacidla[2].pressed = false; });
        // 12000 of 32767 is 0.3662: short of it nothing, past it the diver swims.
        await drz(() => { window.padOsi[0] = 0.366; }, () => { window.padOsi[0] = 0; });
        await drz(() => { window.padOsi[0] = 0.367; }, () => { window.padOsi[0] = 0; });
        const { zaznam } = await porovnajSoSimulatorom(stranka, profil);
        ocakavaj(/[0-9]+ keys ctrl\n[0-9]+ keys none\n[0-9]+ keys ctrl\n[0-9]+ keys none\n[0-9]+ keys right\n[0-9]+ keys none\n$/
          .test(zaznam), 'record ends:\n' + zaznam.slice(-160));
        await stranka.evaluate(() => document.querySelector('#menu [data-akcia="oHre"]').click());
        const text = await stranka.evaluate(() => document.getElementById('pomocnyText').textContent);
        await stranka.keyboard.press('Escape');
        for (const riadok of [' plavanie hore : K, Sipka hore, Num 8', ' zmena zbrane : Ctrl',
          ' pouzitie zbrane : Z, Medzernik', ' nova hra : F2', ' pauza : Esc',
          ' Hrac vidi za prekazky : F5', ' tazka : Alt+3', ' Zvuk : M', 'GAMEPAD :',
          ' pohyb : lava packa alebo smerovy kriz', ' menienie zbrani : B alebo X', ' pauza : START']) {
          ocakavaj(text.split('\n').includes(riadok), `About has no line '${riadok}':\n${text}`);
        }
        ocakavaj(!/Koniec/.test(text), 'About names Ctrl+X, which the page has not');
        ocakavaj(!/DOTYK/.test(text), 'About names touch controls on a screen with none');
      } finally {
        await stranka.evaluate(() => { delete navigator.getGamepads; });
      }
      await stranka.evaluate(() => document.querySelector('#menu [data-akcia="oHre"]').click());
      const bez = await stranka.evaluate(() => document.getElementById('pomocnyText').textContent);
      await stranka.keyboard.press('Escape');
      ocakavaj(!/GAMEPAD/.test(bez), 'About names the gamepad when none is connected');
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

    await over('an open dialog holds the game (About, the score table, the replays); closing it lets ' +
               'the game go on, and a pause the player chose stays', async () => {
      await stranka.focus('#platno');
      await stranka.keyboard.press('F2');
      await cakajTiky(stranka, 2);
      try {
        await dialogyDrziaHru(stranka);
      } finally {
        // Whatever went wrong, the checks after this one find the game running with no dialog.
        await stranka.evaluate(() => document.querySelectorAll('dialog[open]').forEach((d) => d.close()));
        if (await stranka.evaluate(() => window.nauvik.pauza())) {
          await stranka.focus('#platno');
          await stranka.keyboard.press('Escape');
        }
      }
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
            ['1.|Jan|300|7|tazka|2026-12-02 11:00:00|bez zaznamu|',
             '2.|Eva|120|4|normalna|2026-12-01 10:00:00|bez zaznamu|']),
            JSON.stringify(riadky));
        ocakavaj(poskodene === tabulka, 'the damaged text was not kept aside');
        ocakavaj(!ulozene.includes('toto nie je'), 'the damaged line was saved again');
        await stranka.keyboard.press('Escape');
      } finally {
        await stranka.evaluate(() => localStorage.clear());
      }
    });

    await over('an empty score table says that no game is in it yet; an error has a title', async () => {
      await stranka.reload({ waitUntil: 'load' });
      await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
      await stranka.evaluate(() => document.querySelector('#menu [data-akcia="skore"]').click());
      const prazdna = await stranka.evaluate(() => {
        const p = document.getElementById('ziadneSkore');
        return [document.querySelectorAll('#tabulkaSkore tr').length, p && !p.hidden && p.textContent];
      });
      ocakavaj(prazdna[0] === 0 && prazdna[1] === 'V tabulke zatial nie je ziadna hra.', JSON.stringify(prazdna));
      await stranka.keyboard.press('Escape');
      // Nothing recorded since the reload: Prehrat poslednu hru has nothing to play.
      await stranka.evaluate(() => document.querySelector('#menu [data-akcia="prehrat"]').click());
      await stranka.waitForFunction(() => document.getElementById('chyba').open, { timeout: 5000 });
      const okno = await stranka.evaluate(() => {
        const d = document.getElementById('chyba');
        const nadpis = document.getElementById(d.getAttribute('aria-labelledby'));
        return [nadpis && nadpis.textContent, document.getElementById('chybaText').textContent];
      });
      ocakavaj(okno[0] === 'Chyba' && okno[1] === 'Ziadna hra este nebola nahrana.', JSON.stringify(okno));
      await stranka.keyboard.press('Escape');
      await stranka.waitForFunction(() => !document.getElementById('chyba').open);
    });

    await over('a replay file dropped on the page plays; a damaged one from the file picker is named ' +
               'with its line and fault, one over 16 MiB or at an address is refused unread, each in ' +
               'the page\'s language', async () => {
      const text = fs.readFileSync(path.join(SRC, 'tests/golden/hra.replay'), 'utf8');
      await stranka.evaluate((t) => {
        const d = new DataTransfer();
        d.items.add(new File([t], 'hra.replay'));
        document.getElementById('plocha').dispatchEvent(
            new DragEvent('drop', { dataTransfer: d, bubbles: true, cancelable: true }));
      }, text);
      await stranka.waitForFunction(() => window.nauvik.stavPrehravania().tik > 0, { timeout: 5000 })
        .catch(() => { throw new Error('the dropped replay does not play'); });
      const skratene = path.join(profil, 'skratene.replay');
      fs.writeFileSync(skratene, text.slice(0, text.indexOf('\n52 keys')));
      await (await stranka.$('#suborZaznamu')).uploadFile(skratene);
      await stranka.waitForFunction(() => window.nauvik.chybaPrehravania() !== null, { timeout: 5000 });
      const chyba = await stranka.evaluate(() => window.nauvik.chybaPrehravania());
      ocakavaj(chyba === 'Zaznam skratene.replay sa neda prehrat (riadok 15): zaznam nema koncovy ' +
               'riadok: je odrezany', chyba);
      ocakavaj(await stranka.evaluate(() => window.nauvik.stavPrehravania().prehrava), 'the playing replay stopped');
      await stranka.keyboard.press('Escape');
      await stranka.waitForFunction(() => !document.getElementById('chyba').open);

      const velky = path.join(profil, 'velky.replay');
      fs.writeFileSync(velky, text.padEnd(16 * 2 ** 20 + 1, '\n'));
      await (await stranka.$('#suborZaznamu')).uploadFile(velky);
      await stranka.waitForFunction(() => /velky\.replay/.test(window.nauvik.chybaPrehravania()), { timeout: 5000 });
      const velka = await stranka.evaluate(() => window.nauvik.chybaPrehravania());
      ocakavaj(velka === 'Zaznam velky.replay sa neda prehrat: je vacsi ako 16 MiB', velka);
      ocakavaj(await stranka.evaluate(() => window.nauvik.stavPrehravania().prehrava), 'the playing replay stopped');
      await stranka.keyboard.press('Escape');
      await stranka.waitForFunction(() => !document.getElementById('chyba').open);
      // From an address: too large, missing, not a replay, on another host (never asked for); and
      // in English.
      const adresy = [
        ['/stranka/hra.css', 'Zaznam /stranka/hra.css sa neda prehrat (riadok 1): nie je to zaznam hry: ' +
         'prvy riadok musi byt \'nauvik-replay 1\''],
        ['/velky.replay', 'Zaznam /velky.replay sa neda prehrat: je vacsi ako 16 MiB'],
        ['/nie.replay', 'Zaznam /nie.replay sa neda prehrat: neda sa precitat: HTTP 404'],
        ['http://nauvik.invalid/hra.replay', 'Zaznam http://nauvik.invalid/hra.replay sa neda prehrat: ' +
         'nie je na hostitelovi tejto stranky; otvor ho ako subor'],
        ['/skratene.replay', 'Zaznam /skratene.replay sa neda prehrat (riadok 15): zaznam nema koncovy ' +
         'riadok: je odrezany'],
        ['/skratene.replay', 'The replay /skratene.replay cannot be played (line 15): the replay has no end ' +
         'line: it was cut short', 'en'],
        ['/velky.replay', 'The replay /velky.replay cannot be played: larger than 16 MiB', 'en'],
      ];
      for (const [adresa, ocakavana, jazyk] of adresy) {
        await stranka.evaluate((j) => localStorage.setItem('nauvik.jazyk', JSON.stringify({ jazyk: j })),
                               jazyk || 'sk');
        const { stranka: s } = await otvor(prehliadac, `${koren}/stranka/index.html?replay=${adresa}`);
        try {
          await s.waitForFunction(() => window.nauvik.chybaPrehravania() !== null, { timeout: 5000 })
            .catch(() => { throw new Error(`${adresa}: nothing said`); });
          const zAdresy = await s.evaluate(() => window.nauvik.chybaPrehravania());
          ocakavaj(zAdresy === ocakavana, zAdresy);
          ocakavaj(await s.evaluate((t) => document.getElementById('chybaText').textContent === t &&
                                             document.getElementById('chyba').open, zAdresy),
                   `${adresa}: not shown as it is told`);
        } finally {
          await s.close();
        }
      }
      await stranka.evaluate(() => localStorage.removeItem('nauvik.jazyk'));

      await stranka.focus('#platno');
      await stranka.keyboard.press('F2');
      await cakajTiky(stranka, 2);
      ocakavaj(!(await stranka.evaluate(() => window.nauvik.stavPrehravania().prehrava)), 'F2 does not end it');
    });

    await over('the page keeps the newest 50 replays; a damaged one is set aside, not deleted', async () => {
      const text = fs.readFileSync(path.join(SRC, 'tests/golden/hra.replay'), 'utf8');
      try {
        // 50 of an earlier day, the oldest damaged.
        await stranka.evaluate((t) => {
          for (let i = 0; i < 50; ++i) {
            localStorage.setItem(`nauvik.zaznam.hra-20260101-1000${String(i).padStart(2, '0')}-000-00`,
                                 i === 0 ? t.slice(0, 200) : t);
          }
        }, text);
        // The game the last check started ends with the next new game, and is kept.
        await stranka.focus('#platno');
        await stranka.keyboard.press('F2');
        await cakajTiky(stranka, 2);
        const po = await stranka.evaluate(() => ({
          mena: Object.keys(localStorage).filter((k) => /^nauvik\.zaznam\.hra-/.test(k)).sort(),
          bokom: Object.keys(localStorage).filter((k) => k.startsWith('nauvik.zaznam.poskodeny.'))
            .map((k) => [k, localStorage.getItem(k).length]) }));
        ocakavaj(po.mena.length === 50, `${po.mena.length} kept`);
        ocakavaj(po.mena[0] === 'nauvik.zaznam.hra-20260101-100001-000-00', `the oldest kept: ${po.mena[0]}`);
        ocakavaj(!po.mena[49].includes('20260101'), `the newest: ${po.mena[49]}`);
        ocakavaj(JSON.stringify(po.bokom) === JSON.stringify(
            [['nauvik.zaznam.poskodeny.hra-20260101-100000-000-00', 200]]), JSON.stringify(po.bokom));
      } finally {
        await stranka.evaluate(() => localStorage.clear());
      }
    });

    await over('a damaged replay in Hra > Zaznamy hier is said in the console and kept aside as it was, ' +
               'in a full storage too, never over an earlier copy', async () => {
      const text = fs.readFileSync(path.join(SRC, 'tests/golden/hra.replay'), 'utf8');
      const kluc = 'nauvik.zaznam.hra-20260101-100000-000-00';
      const bokom = 'nauvik.zaznam.poskodeny.hra-20260101-100000-000-00';
      // what the entry holds, a copy kept before, whether the storage is full; where it must go
      const pripady = [
        ['a full storage', text.slice(0, 3000), null, true, bokom],
        ['cut short', text.slice(0, 200), null, false, bokom],
        ['with a NUL', 'nauvik-replay 1\0' + text.slice(15, 300), null, false, bokom],
        ['a copy kept before', text.slice(0, 250), 'the earlier one', false, bokom + '.2'],
      ];
      const varovania = [];
      const pocuvaj = (s) => { if (/^warn/.test(s.type())) varovania.push(s.text()); };
      stranka.on('console', pocuvaj);
      try {
        for (const [nazov, poskodeny, skorsi, plne, kam] of pripady) {
          varovania.length = 0;
          await stranka.evaluate((k, b, p, sk, plne) => {
            localStorage.clear();
            localStorage.setItem(k, p);
            if (sk !== null) localStorage.setItem(b, sk);
            if (!plne) return;
            // Full to within a few hundred bytes: no room for a copy beside the entry.
            let i = 0;
            for (const kus of [100000, 1000, 10]) {
              try { for (;;) localStorage.setItem(`vypln.${i++}`, 'x'.repeat(kus)); } catch (e) { /* full */ }
            }
            localStorage.removeItem('vypln.0');
            localStorage.setItem('vypln.0', 'x'.repeat(100000 - 200));
          }, kluc, bokom, poskodeny, skorsi, plne);
          await stranka.evaluate(() => document.querySelector('#menu [data-akcia="zaznamy"]').click());
          await stranka.waitForFunction(() => document.getElementById('zaznamy').open);
          const po = await stranka.evaluate((k, b, kam) => ({
            zostal: localStorage.getItem(k), kopia: localStorage.getItem(kam), skorsi: localStorage.getItem(b),
            riadky: document.getElementById('tabulkaZaznamov').children.length }), kluc, bokom, kam);
          await stranka.keyboard.press('Escape');
          ocakavaj(po.kopia === poskodeny, `${nazov}: not kept as it was under ${kam}: ${JSON.stringify(po.kopia)}`);
          ocakavaj(po.zostal === null && po.riadky === 0, `${nazov}: still listed or in its place`);
          if (skorsi !== null) ocakavaj(po.skorsi === skorsi, `${nazov}: the earlier copy overwritten`);
          ocakavaj(varovania.some((v) => v.includes(kluc) && v.includes('damaged at line') && v.includes(kam)),
                   `${nazov}: the console says ${JSON.stringify(varovania)}`);
        }
      } finally {
        stranka.off('console', pocuvaj);
        await stranka.evaluate(() => localStorage.clear());
      }
    });

    await over('the score table proves each entry\'s replay in a worker and keeps every entry', async () => {
      const povodny = fs.readFileSync(path.join(SRC, 'tests/golden/hra.replay'), 'utf8');
      const riadky = povodny.split('\n');
      const bezKonca = (t) => t.replace(/^[0-9]+ koniec .*\n/m, '');
      // name, the entry's score, its replay (null: none); a tampered one parts where nauvik-sim says
      const pripady = [
        ['povodny', 2, povodny],
        ['kluc', 2, povodny.replace('\n2 keys down,left\n', '\n2 keys down,right\n')],
        ['skore', 2, povodny.replace(/^1850 stav 1 3 2$/m, '1850 stav 1 3 7')],
        ['koniec', 2, riadky.filter((r) => !/^[0-9]+ /.test(r) || Number(r.split(' ')[0]) <= 1000 ||
                                          / koniec /.test(r)).join('\n')],
        ['odrezany', 2, bezKonca(povodny)],
        ['iny', 5, povodny],
        ['ziadny', 2, null],
      ];
      // The cell's word in the page's language (Slovak here), and what its why must name.
      const ocakavane = {};
      for (const [meno, , text] of pripady) {
        if (text === null) { ocakavane[meno] = ['bez zaznamu', 'nenasiel']; continue; }
        const subor = path.join(profil, meno + '.replay');
        fs.writeFileSync(subor, text);
        let vystup;
        try {
          vystup = execFileSync(SIM, ['--replay', subor, '--check'], { encoding: 'utf8', stdio: 'pipe' });
        } catch (e) {
          vystup = e.stdout + e.stderr;
        }
        const rozchod = vystup.match(/went apart at tick ([0-9]+)/);
        const riadok = vystup.match(/\.replay:([0-9]+): /);
        ocakavane[meno] = rozchod ? ['nezhoduje sa', `od tiku ${rozchod[1]} `]
                        : riadok ? ['poskodeny zaznam', `(riadok ${riadok[1]})`]
                        : meno === 'iny' ? ['ina hra', 'inej hre'] : ['overene', 'presne toto skore'];
      }
      ocakavaj(Object.values(ocakavane).filter(([v]) => v === 'nezhoduje sa').length === 3,
               'the fixtures do not part: ' + JSON.stringify(ocakavane));
      const tabulka = 'nauvik-skore 1\n' + pripady.map(([meno, skore, text], i) =>
          `${skore}\t2\t2\t2026-12-0${i + 1}T10:00:00\t${text === null ? '-' : meno + '.replay'}\t${meno}\n`).join('');
      try {
        await stranka.evaluate((tab, zaznamy) => {
          localStorage.setItem('nauvik.skore', tab);
          for (const [meno, , text] of zaznamy) {
            if (text !== null) localStorage.setItem(`nauvik.skore.zaznam.${meno}.replay`, text);
          }
        }, tabulka, pripady);
        await stranka.reload({ waitUntil: 'load' });
        await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
        await stranka.click('.nazov-menu');
        await stranka.click('[data-akcia="skore"]');
        await stranka.waitForFunction(() => !Array.from(document.querySelectorAll('#tabulkaSkore .dokaz'))
          .some((b) => b.textContent === 'overuje sa...'), { timeout: 30000 });
        const { znacky, casy, ulozene } = await stranka.evaluate(() => ({
          znacky: Object.fromEntries(Array.from(document.querySelectorAll('#tabulkaSkore tr'), (tr) =>
            [tr.children[1].textContent, [tr.querySelector('.dokaz').textContent, tr.querySelector('.dokaz').title]])),
          casy: window.nauvik.casyDokazov(), ulozene: localStorage.getItem('nauvik.skore') }));
        ocakavaj(Object.keys(znacky).length === pripady.length &&
                 Object.entries(ocakavane).every(([meno, [z, preco]]) =>
                   znacky[meno][0] === z && znacky[meno][1].includes(preco)),
                 `marks ${JSON.stringify(znacky)}, expected ${JSON.stringify(ocakavane)}`);
        ocakavaj(ulozene === tabulka, 'the table changed');
        console.log(`      ${JSON.stringify(znacky)}; in the worker: ${casy.map((c) => c.ms.toFixed(1)).join(', ')} ms`);
        await stranka.keyboard.press('Escape');
      } finally {
        await stranka.evaluate(() => localStorage.clear());
      }
    });

    // Left at the bottom the diver drowns three times: 8000 ticks, with the key held through the
    // last life, as a player who dies swimming does. The page's clock runs four times as fast
    // here (its catch-up allows it), so it takes half a minute. Each frame notes its tick,
    // whether a game runs and whether the game-over panel is drawn.
    const konciaca = await prehliadac.newPage();
    try {
      await over('a key held through the last life: the KONIEC HRY panel shows its first second', async () => {
        const s = konciaca;
        await s.evaluateOnNewDocument(() => {
          const povodny = window.requestAnimationFrame.bind(window);
          window.requestAnimationFrame = (f) => povodny((cas) => {
            f(cas * 4);
            const n = window.nauvik;
            if (!window.snimky || !n || n.prvaSnimka() === null) return;
            window.snimky.push([n.tiky(), n.stav().split('\n', 1)[0].split(' ')[6] === '1',
                                n.textyNaSnimke().some((t) => t.text === 'KONIEC HRY')]);
          });
        });
        await s.goto(`${koren}/stranka/index.html`, { waitUntil: 'load' });
        await s.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null);
        await s.focus('#platno');
        await s.keyboard.press('F2');
        await s.evaluate(() => { window.snimky = []; });
        await s.keyboard.down('ArrowDown');
        await s.waitForFunction(() => document.getElementById('koniecHry').open, { timeout: 180000, polling: 500 });
        await s.keyboard.up('ArrowDown');
        const snimky = await s.evaluate(() => window.snimky);
        // The game ended after tick a (the last frame of the game) and by tick b (the first after).
        const i = snimky.findIndex(([, bezi], j) => j > 0 && !bezi && snimky[j - 1][1]);
        ocakavaj(i > 0, 'no game over seen');
        const [a] = snimky[i - 1];
        const [b] = snimky[i];
        const prvaSekunda = snimky.filter(([t]) => t >= b && t <= a + 66);
        ocakavaj(prvaSekunda.length >= 5 && prvaSekunda.every(([, , panel]) => panel),
                 `the game ended by tick ${b}; frames of its first second (tick, panel): ` +
                 JSON.stringify(prvaSekunda.map(([t, , p]) => [t, p])));
      });

      await over('a game over enters the score table with its replay, and the table proves it', async () => {
        const s = konciaca;
        ocakavaj(await s.evaluate(() => document.getElementById('koniecHry').open), 'no game over (above)');
        await s.type('#meno', 'Potapac');
        await s.click('#koniecHry button[value="ok"]');
        await s.waitForFunction(() => document.querySelector('#tabulkaSkore .dokaz') &&
          document.querySelector('#tabulkaSkore .dokaz').textContent !== 'overuje sa...', { timeout: 30000 });
        const { riadok, tabulka, zaznamy } = await s.evaluate(() => ({
          riadok: Array.from(document.querySelector('#tabulkaSkore tr').children, (td) => td.textContent),
          tabulka: localStorage.getItem('nauvik.skore'),
          zaznamy: Object.keys(localStorage).filter((k) => k.includes('.zaznam.')).sort() }));
        const subor = tabulka.split('\n')[1].split('\t')[4];
        ocakavaj(riadok[1] === 'Potapac' && riadok[6] === 'overene', riadok.join('|'));
        ocakavaj(zaznamy.length === 2 && zaznamy[0] === `nauvik.skore.zaznam.${subor}` &&
                 `${zaznamy[1]}.replay` === `nauvik.zaznam.${subor}`, JSON.stringify([subor, zaznamy]));
      });
    } finally {
      await konciaca.evaluate(() => localStorage.clear());
      await konciaca.close();
    }

    await over('a page left and brought back from the back/forward cache plays on, and the whole game ' +
               'replaces the part kept when it was left', async () => {
      const { stranka: s, chyby: ch } = await otvor(prehliadac, `${koren}/stranka/index.html`);
      const zaznamy = () => s.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('nauvik.zaznam.'))
        .map((k) => [k, localStorage.getItem(k)]));
      const koniec = (text) => text.match(/^([0-9]+) koniec .* ([a-zA-Z]+)$/m);
      const dokaz = (meno, text) => {
        const subor = path.join(profil, meno);
        fs.writeFileSync(subor, text);
        return execFileSync(SIM, ['--replay', subor, '--check'], { encoding: 'utf8' }).trim();
      };
      try {
        await s.evaluate(() => window.addEventListener('pageshow', (e) => { window.obnovena = e.persisted; }));
        await s.focus('#platno');
        await s.keyboard.press('F2');
        await s.keyboard.down('ArrowDown');
        await cakajTiky(s, 40);
        await s.keyboard.up('ArrowDown');
        await s.goto(`${koren}/inde.html`, { waitUntil: 'load' });
        await s.goBack({ waitUntil: 'load' });
        ocakavaj(await s.evaluate(() => window.obnovena) === true, 'the page was loaded anew, not brought back');
        const odlozene = await zaznamy();
        ocakavaj(odlozene.length === 1 && koniec(odlozene[0][1])[2] === 'odchod',
                 'kept on leaving: ' + JSON.stringify(odlozene.map(([k, t]) => [k, t.slice(-60)])));

        // Played on, then a new game ends it, with the storage full but for an older replay,
        // which gives way: never the game's own part.
        const starsi = 'nauvik.zaznam.hra-20260101-100000-000-00';
        await s.evaluate((k, t) => {
          localStorage.setItem(k, t);
          let dlzka = 0;
          for (let krok = 1 << 23; krok >= 1; krok >>= 1) {
            try {
              localStorage.setItem('vypln', 'x'.repeat(dlzka + krok));
              dlzka += krok;
            } catch (e) { /* full */ }
          }
        }, starsi, fs.readFileSync(path.join(SRC, 'tests/golden/hra.replay'), 'utf8'));
        await s.focus('#platno');
        await s.keyboard.down('ArrowRight');
        await cakajTiky(s, 40);
        await s.keyboard.up('ArrowRight');
        await s.keyboard.press('F2');
        await cakajTiky(s, 2);
        const cele = await zaznamy();
        ocakavaj(cele.length === 1 && cele[0][0] === odlozene[0][0],
                 `one replay, under the name kept: ${JSON.stringify(cele.map(([k]) => k))}`);
        const [, tikOdlozenej] = koniec(odlozene[0][1]);
        const [, tikCelej, ako] = koniec(cele[0][1]);
        ocakavaj(ako === 'nova' && Number(tikCelej) > Number(tikOdlozenej) + 40,
                 `the whole game ends at ${tikCelej} (${ako}), the part kept at ${tikOdlozenej}`);
        ocakavaj(/keys right/.test(cele[0][1]), 'the play after coming back is not recorded');
        for (const [meno, text] of [['odlozena.replay', odlozene[0][1]], ['cela.replay', cele[0][1]]]) {
          const vysledok = dokaz(meno, text);
          ocakavaj(/: ok: /.test(vysledok), vysledok);
        }
        ocakavaj(ch.length === 0, ch.join('; '));
      } finally {
        await s.evaluate(() => localStorage.clear());
        await s.close();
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
      const vynechaj = okolieTextov(texty);
      ocakavaj(ch.length === 0, ch.join('; '));
      const r = rozdiel(webova, plochy, vynechaj);
      ocakavaj(r === null, r);
      await s.close();
    });
  } catch (e) {
    chyba = e;
  }
  await dokonci({ prehliadac, server, profil }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
