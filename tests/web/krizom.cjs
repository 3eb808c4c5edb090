// The replay format across the two programs, in headless Chromium (started by krizom.sh after
// the desktop window has recorded its game):
//   - the window's replay, watched in the page through ?replay=, ends at its recorded tick,
//     level, lives and score, in nauvik-sim's very state, on the desktop painter's frame;
//   - a damaged file given the same way is named with its line and fault;
//   - a game played in the page, downloaded from its list of replays, is proved by
//     nauvik-sim --check and ends on the frame the desktop painter draws from it.
//
//   node krizom.cjs WINDOW.replay WORK_FOLDER   with NAUVIK_WEB, NAUVIK_SIM, NAUVIK_SNIMKA,
//                                                NAUVIK_SRC, NODE_PATH
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { spustiServer } = require('./server.cjs');
const t = require('./nastroje.cjs');

const [zaznamOkna, PRACA] = process.argv.slice(2);
const SIM = process.env.NAUVIK_SIM;
const SNIMKA = process.env.NAUVIK_SNIMKA;
const SRC = process.env.NAUVIK_SRC;

// The desktop's frame after the replay's last tick, from the desktop's own drawn scene.
function snimkaPlochy(zaznam, tiky, png, ...navyse) {
  execFileSync(SNIMKA, [String(tiky), png, zaznam, ...navyse],
               { cwd: SRC, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return fs.readFileSync(png);
}

// nauvik-sim's state after the replay's last tick.
function stavSimulatora(zaznam) {
  const sim = execFileSync(SIM, ['--replay', zaznam, '--every', '0'], { encoding: 'utf8' });
  return sim.slice(sim.lastIndexOf('\nT ') + 1);
}

function koniecZaznamu(text) {
  const k = text.match(/^([0-9]+) koniec ([0-9]+) ([0-9]+) ([0-9]+) ([a-zA-Z]+)$/m);
  return { tik: Number(k[1]), level: Number(k[2]), zivoty: Number(k[3]), skore: Number(k[4]), ako: k[5] };
}

async function main() {
  const textOkna = fs.readFileSync(zaznamOkna, 'utf8');
  const server = await spustiServer(process.env.NAUVIK_WEB, {
    '/stranka/z-okna.replay': textOkna,
    '/stranka/zly.replay': 'nauvik-replay 1\nsemienko 7\nobtiaznost 9\n',
  });
  const koren = `http://127.0.0.1:${server.address().port}/stranka/index.html`;
  const { prehliadac, profil } = await t.spustiChromium();
  let chyba = null;
  try {
    await t.over('the window\'s replay watched in the page ends where the window\'s game ended, ' +
                 'in nauvik-sim\'s state, on the desktop\'s frame outside the texts', async () => {
      const k = koniecZaznamu(textOkna);
      const { stranka: s, chyby } = await t.otvor(prehliadac, `${koren}?replay=z-okna.replay&zastav=${k.tik}`);
      await s.waitForFunction((n) => window.nauvik.tiky() === n, { timeout: 60000 }, k.tik);
      await t.cakaj(100);
      const { stav, prehravanie, texty } = await s.evaluate(() => ({
        stav: window.nauvik.stav(), prehravanie: window.nauvik.stavPrehravania(),
        texty: window.nauvik.textyNaSnimke() }));
      console.log(`      the window's game: ${JSON.stringify(k)}; the page: ${JSON.stringify(prehravanie)}`);
      t.ocakavaj(chyby.length === 0, chyby.join('; '));
      t.ocakavaj(prehravanie.dohrane && !prehravanie.prehrava && prehravanie.tik === k.tik &&
                 prehravanie.level === k.level && prehravanie.zivoty === k.zivoty &&
                 prehravanie.skore === k.skore, 'the page ended elsewhere');
      t.ocakavaj(stav === stavSimulatora(zaznamOkna), 'the page\'s state differs from nauvik-sim\'s');
      const webova = await t.bodyPng(s, await (await s.$('#platno')).screenshot());
      const plochy = await t.bodyPng(s, snimkaPlochy(zaznamOkna, k.tik, path.join(PRACA, 'z-okna.png')));
      const r = t.rozdiel(webova, plochy, t.okolieTextov(texty));
      t.ocakavaj(r === null, r);
      await s.close();
    });

    await t.over('a damaged replay given to the page is named with its line and fault', async () => {
      const { stranka: s } = await t.otvor(prehliadac, `${koren}?replay=zly.replay`);
      const { chyba, ukazana, prehravanie } = await s.evaluate(() => ({
        chyba: window.nauvik.chybaPrehravania(), ukazana: document.getElementById('chyba').open &&
          document.getElementById('chybaText').textContent, prehravanie: window.nauvik.stavPrehravania() }));
      t.ocakavaj(/^Zaznam zly\.replay sa neda prehrat \(riadok 3\): .*od 1 do 3/.test(chyba) && ukazana === chyba,
                 `message: ${chyba}`);
      t.ocakavaj(!prehravanie.prehrava, 'it plays');
      await s.close();
    });

    await t.over('a game played in the page, downloaded from its replays, is proved by nauvik-sim and ' +
                 'ends on the desktop\'s frame', async () => {
      const { stranka: s, chyby } = await t.otvor(prehliadac, koren);
      const stiahnute = path.join(PRACA, 'stiahnute');
      fs.mkdirSync(stiahnute, { recursive: true });
      const cdp = await s.target().createCDPSession();
      await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: stiahnute });
      await s.focus('#platno');
      await s.keyboard.press('F2');
      await t.cakajTiky(s, 5);
      for (const [klaves, tiky] of [['ArrowDown', 50], ['ArrowRight', 30], ['ControlLeft', 2], ['Space', 2],
                                    ['ArrowLeft', 20], ['ArrowUp', 15]]) {
        await s.keyboard.down(klaves);
        await t.cakajTiky(s, tiky);
        await s.keyboard.up(klaves);
      }
      await t.cakajTiky(s, 10);
      // Paused, the frame is the last tick's; the game's replay ends with the next new game.
      await s.keyboard.press('Escape');
      await t.cakaj(100);
      const texty = await s.evaluate(() => window.nauvik.textyNaSnimke());
      const webova = await t.bodyPng(s, await (await s.$('#platno')).screenshot());
      const stav = await s.evaluate(() => window.nauvik.stav());
      await s.keyboard.press('F2');
      await s.keyboard.press('Escape');
      await t.cakajTiky(s, 2);
      await s.click('.nazov-menu');
      await s.click('[data-akcia="zaznamy"]');
      const riadky = await s.$$('#tabulkaZaznamov tr');
      t.ocakavaj(riadky.length === 1, `${riadky.length} replays listed`);
      await s.click('#tabulkaZaznamov tr button[data-akcia="stiahnut"]');
      let subor = null;
      for (let i = 0; i < 100 && subor === null; ++i) {
        subor = fs.readdirSync(stiahnute).find((f) => f.endsWith('.replay')) || null;
        await t.cakaj(100);
      }
      t.ocakavaj(subor !== null, 'nothing was downloaded');
      t.ocakavaj(/^hra-[0-9]{8}-[0-9]{6}-[0-9]{3}-[0-9]{2}\.replay$/.test(subor), `named ${subor}`);
      const cesta = path.join(stiahnute, subor);
      const k = koniecZaznamu(fs.readFileSync(cesta, 'utf8'));
      const kontrola = execFileSync(SIM, ['--replay', cesta, '--check'], { encoding: 'utf8' });
      console.log('      ' + kontrola.trim());
      t.ocakavaj(k.ako === 'nova' && kontrola.includes(`: ok: tick ${k.tik}, `), 'not proved');
      t.ocakavaj(stav.split('\n')[0].split(' ').slice(2, 5).join(' ') === `${k.level} ${k.zivoty} ${k.skore}`,
                 'the page ended elsewhere than its replay says');
      const plochy = await t.bodyPng(s, snimkaPlochy(cesta, k.tik, path.join(PRACA, 'z-prehliadaca.png'), 'pauza'));
      const r = t.rozdiel(webova, plochy, t.okolieTextov(texty));
      t.ocakavaj(r === null, r);
      t.ocakavaj(chyby.length === 0, chyby.join('; '));
      await s.close();
    });
  } catch (e) {
    chyba = e;
  }
  await t.dokonci({ prehliadac, server, profil }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
