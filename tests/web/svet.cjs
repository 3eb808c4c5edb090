// World scores in a real Chromium against a real nauvik-server on 127.0.0.1 (SQLite in a temporary
// folder), reached through a relay that counts connections: with the choice off the page makes
// none, and the name dialog offers the choice once; a game sent from it is proved and shows in
// the world tab with its score and its name as text; with the network cut the next game waits in
// the queue, survives a reload, and is sent and proved when the network is back; a refusal is
// shown once and a damaged entry of the queue is set aside; a world entry is watched; served by
// the server itself the page's address is its own; a server that has had too many, or does not
// answer, leaves the game waiting.
//
//   node svet.cjs   with NAUVIK_WEB (the browser build), NAUVIK_SERVER (nauvik-server), NODE_PATH
//                   NAUVIK_NECHAJ=1 keeps the folder with the tab's screenshots (sk, en)
'use strict';

const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const { spustiServer } = require('./server.cjs');
const { over, ocakavaj, dokonci, spustiChromium } = require('./nastroje.cjs');

// nauvik-server on a free port; resolves with its port once it says where it listens.
function spustiSvetovyServer(priecinok, log, rate = 0) {
  const proces = spawn(process.env.NAUVIK_SERVER, ['--listen', '127.0.0.1:0', '--workers', '1',
    '--rate', String(rate), '--database', path.join(priecinok, `skore-${rate}.sqlite`),
    '--web', path.join(process.env.NAUVIK_WEB, 'stranka')], { stdio: ['ignore', 'pipe', 'pipe'] });
  proces.stderr.on('data', (d) => log.push(String(d)));
  return new Promise((hotovo, chyba) => {
    let vystup = '';
    proces.stdout.on('data', (d) => {
      vystup += d;
      const m = vystup.match(/listening on http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) hotovo({ proces, port: Number(m[1]) });
    });
    proces.on('exit', (kod) => chyba(new Error(`nauvik-server ended (${kod}): ${log.join('')}`)));
  });
}

// A TCP relay to the server that counts every connection made to it; while drz holds a list,
// a connection is put there instead, never answered.
function spustiPocitadlo(port) {
  const pocitadlo = { spojenia: 0, drz: null };
  pocitadlo.server = net.createServer((klient) => {
    ++pocitadlo.spojenia;
    if (pocitadlo.drz) {
      pocitadlo.drz.push(klient);
      return;
    }
    const k = net.connect(port, '127.0.0.1');
    klient.on('error', () => k.destroy());
    k.on('error', () => klient.destroy());
    klient.pipe(k).pipe(klient);
  });
  return new Promise((hotovo) => pocitadlo.server.listen(0, '127.0.0.1', () => hotovo(pocitadlo)));
}

// Waits for the page's first frame; a page that could not start says why. A busy machine
// may take a while to compile the module.
async function hraBezi(s) {
  await s.waitForFunction(() => window.nauvik && window.nauvik.prvaSnimka() !== null ||
                                !document.getElementById('sprava').hidden, { timeout: 60000 });
  const sprava = await s.$eval('#sprava', (e) => (e.hidden ? null : e.textContent));
  ocakavaj(sprava === null, `the page did not start: ${sprava}`);
}

// The diver left at the bottom drowns three times. Resolves with the score the game-over dialog
// names. Games given other keys differ: the server knows a replay sent twice as one game.
async function hrajDoKonca(s, klavesy) {
  await s.focus('#platno');
  await s.keyboard.press('F2');
  for (const k of klavesy) await s.keyboard.down(k);
  await s.waitForFunction(() => document.getElementById('koniecHry').open, { timeout: 180000, polling: 500 });
  for (const k of klavesy) await s.keyboard.up(k);
  const text = await s.$eval('#koniecHryText', (e) => e.textContent);
  return Number(text.match(/(\d+)/)[1]);
}

// The name dialog's field keeps the last name: it is replaced.
async function potvrdMeno(s, meno) {
  await s.$eval('#meno', (e) => { e.value = ''; });
  await s.type('#meno', meno);
  await s.click('#koniecHry button[value="ok"]');
}

const hraVoFronte = (s) => s.evaluate(() => Object.keys(localStorage)
  .filter((k) => k.startsWith('nauvik.svet.hra.') && !k.includes('.poskodene.'))
  .map((k) => JSON.parse(localStorage.getItem(k))));

// The world tab of the score dialog, opened from the menu.
async function otvorSvet(s) {
  await s.evaluate(() => {
    for (const d of document.querySelectorAll('dialog[open]')) d.close();
    document.querySelector('#menu [data-akcia="skore"]').click();
    document.getElementById('zalozkaMiestne').click();
    document.getElementById('zalozkaSvet').click();
  });
}

async function main() {
  const priecinok = fs.mkdtempSync(path.join(os.tmpdir(), 'nauvik-svet-'));
  const log = [];
  const { proces, port } = await spustiSvetovyServer(priecinok, log);
  const pocitadlo = await spustiPocitadlo(port);
  const adresaSveta = `http://127.0.0.1:${pocitadlo.server.address().port}/`;
  const server = await spustiServer(process.env.NAUVIK_WEB);
  const { prehliadac, profil } = await spustiChromium();
  let chyba = null;
  try {
    const chyby = [];
    const adresaStranky = `http://127.0.0.1:${server.address().port}/stranka/index.html`;
    // The page, its clock four times as fast (its catch-up allows it), its exceptions collected.
    const otvorStranku = async () => {
      const n = await prehliadac.newPage();
      await n.setViewport({ width: 900, height: 700, deviceScaleFactor: 1 });
      n.on('pageerror', (e) => chyby.push('exception: ' + e.message));
      await n.evaluateOnNewDocument(() => {
        const povodny = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (f) => povodny((cas) => f(cas * 4));
      });
      await n.goto(adresaStranky, { waitUntil: 'load' });
      await hraBezi(n);
      return n;
    };
    let s = await otvorStranku();
    let skore = null;

    await over('with the choice off the page connects nowhere, the world tab says so, and the name ' +
               'dialog offers the choice once, naming what is sent', async () => {
      await s.evaluate(() => document.querySelector('#menu [data-akcia="svet"]').click());
      await s.$eval('#svetAdresa', (e) => { e.value = ''; });
      await s.type('#svetAdresa', adresaSveta);
      await (await s.$('#nastaveniaSveta')).screenshot({ path: path.join(priecinok, 'nastavenie-sk.png') });
      await s.click('#nastaveniaSveta button[value="ok"]');
      // The dialog opens with the focus on its selected tab; an arrow key moves to the other.
      await s.evaluate(() => document.querySelector('#menu [data-akcia="skore"]').click());
      await s.keyboard.press('ArrowRight');
      const tab = await s.evaluate(() => ({
        stav: document.getElementById('stavSveta').textContent,
        panel: !document.getElementById('svetoveSkore').hidden && document.getElementById('miestneSkore').hidden,
        fokus: document.activeElement.id,
        vybrana: document.getElementById('zalozkaSvet').getAttribute('aria-selected'),
        nastavenia: JSON.parse(localStorage.getItem('nauvik.svet')) }));
      ocakavaj(tab.panel && tab.fokus === 'zalozkaSvet' && tab.vybrana === 'true' && /vypnute/.test(tab.stav),
               JSON.stringify(tab));
      ocakavaj(tab.nastavenia.adresa === adresaSveta && tab.nastavenia.zapnute === false,
               JSON.stringify(tab.nastavenia));
      await s.evaluate(() => document.getElementById('skore').close());
      skore = await hrajDoKonca(s, ['ArrowDown']);
      const ponuka = await s.evaluate(() => ({
        vidno: !document.getElementById('ponukaSveta').hidden,
        text: document.getElementById('ponukaSvetaText').textContent,
        ponuknute: JSON.parse(localStorage.getItem('nauvik.svet')).ponuknute }));
      await (await s.$('#koniecHry')).screenshot({ path: path.join(priecinok, 'ponuka-sk.png') });
      ocakavaj(ponuka.vidno && ponuka.ponuknute && ponuka.text.includes(new URL(adresaSveta).host) &&
               /meno, skore a zaznam/.test(ponuka.text), JSON.stringify(ponuka));
      ocakavaj(pocitadlo.spojenia === 0, `the server saw ${pocitadlo.spojenia} connections`);
    });

    const meno = '<b>Potapac</b> & <img src=x>';
    await over('the game sent from the name dialog is in storage before its request leaves; the page ' +
               'closed with the request under way sends it again when opened, and it is proved: the ' +
               'world tab shows its score, its name as text and its rank', async () => {
      await s.click('#poslatDoSveta');
      await s.setRequestInterception(true);
      const odchadza = new Promise((hotovo) => s.on('request', (r) => {
        if (r.method() === 'POST' && r.url().startsWith(adresaSveta)) hotovo();  // held, never answered
        else r.continue();
      }));
      await potvrdMeno(s, meno);
      await odchadza;
      const voFronte = await hraVoFronte(s);
      ocakavaj(voFronte.length === 1 && voFronte[0].stav === 'odosiela' && voFronte[0].meno === meno &&
               voFronte[0].skore === skore && voFronte[0].zaznam.startsWith('nauvik-replay'),
               JSON.stringify(voFronte));
      await s.close();
      s = await otvorStranku();
      await s.waitForFunction(() => Object.keys(localStorage).some((k) => k.startsWith('nauvik.svet.hra.') &&
        JSON.parse(localStorage.getItem(k)).stav === 'overene'), { timeout: 60000, polling: 200 })
        .catch(async () => { throw new Error(`not proved: ${JSON.stringify(await hraVoFronte(s))}; ${log.join('')}`); });
      await otvorSvet(s);
      await s.waitForFunction(() => document.querySelector('#tabulkaSveta tr'), { timeout: 20000 });
      const tab = await s.evaluate(() => ({
        svet: Array.from(document.querySelector('#tabulkaSveta tr').children, (td) => td.textContent),
        znacky: document.querySelectorAll('#tabulkaSveta b, #tabulkaSveta img, #mojeOdoslane b').length,
        moje: Array.from(document.querySelector('#mojeOdoslane tr').children, (td) => td.textContent),
        prehrat: document.querySelector('#tabulkaSveta button') !== null }));
      ocakavaj(tab.svet[0] === '1.' && tab.svet[1] === meno && Number(tab.svet[2]) === skore &&
               tab.prehrat && tab.znacky === 0, JSON.stringify(tab));
      ocakavaj(tab.moje[0] === meno && Number(tab.moje[1]) === skore && tab.moje[5] === 'overene' &&
               tab.moje[6] === '1.', JSON.stringify(tab.moje));
      ocakavaj(pocitadlo.spojenia > 0, 'no connection reached the server');
    });

    await over('with the network cut the next game waits in the queue, survives a reload, and is ' +
               'sent and proved when the network is back', async () => {
      await s.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 })
        .catch(() => { throw new Error('no service worker took the page'); });
      await s.evaluate(() => document.getElementById('skore').close());
      await s.setOfflineMode(true);
      try {
        const druhe = await hrajDoKonca(s, ['ArrowDown', 'ArrowLeft']);
        ocakavaj(await s.$eval('#ponukaSveta', (e) => e.hidden), 'the choice offered a second time');
        await potvrdMeno(s, 'Bez siete');
        await s.waitForFunction(() => Object.keys(localStorage).some((k) => k.startsWith('nauvik.svet.hra.') &&
          JSON.parse(localStorage.getItem(k)).stav === 'caka'), { timeout: 20000, polling: 200 });
        await otvorSvet(s);
        await s.waitForFunction(() => /nedostupny/.test(document.getElementById('stavSveta').textContent),
                                { timeout: 20000 });
        const tab = await s.evaluate(() => ({
          svet: document.querySelector('#tabulkaSveta tr td:nth-child(2)').textContent,
          moje: Array.from(document.querySelectorAll('#mojeOdoslane tr'), (tr) => tr.children[5].textContent) }));
        ocakavaj(tab.svet === meno && tab.moje[0] === 'caka na odoslanie' && tab.moje[1] === 'overene',
                 JSON.stringify(tab));
        await (await s.$('#skore')).screenshot({ path: path.join(priecinok, 'svet-bez-siete-sk.png') });
        await s.reload({ waitUntil: 'load' });
        await hraBezi(s);
        const poReload = (await hraVoFronte(s)).find((h) => h.meno === 'Bez siete');
        ocakavaj(poReload && poReload.stav === 'caka' && poReload.skore === druhe &&
                 poReload.zaznam.startsWith('nauvik-replay'), JSON.stringify(poReload));
      } finally {
        await s.setOfflineMode(false);
      }
      await s.waitForFunction(() => Object.keys(localStorage).filter((k) => k.startsWith('nauvik.svet.hra.'))
        .every((k) => JSON.parse(localStorage.getItem(k)).stav === 'overene'), { timeout: 120000, polling: 500 })
        .catch(async () => { throw new Error(`not proved: ${JSON.stringify(await hraVoFronte(s))}`); });
      await otvorSvet(s);
      await s.waitForFunction(() => Array.from(document.querySelectorAll('#tabulkaSveta tr td:nth-child(2)'))
        .some((td) => td.textContent === 'Bez siete'), { timeout: 20000 });
      const png = (jazyk) => path.join(priecinok, `svet-${jazyk}.png`);
      await (await s.$('#skore')).screenshot({ path: png('sk') });
      await s.evaluate(() => {
        document.getElementById('skore').close();
        document.querySelector('#menu [data-jazyk="en"]').click();
      });
      await otvorSvet(s);
      await s.waitForFunction(() => document.querySelector('#mojeOdoslane tr td:nth-child(6)').textContent === 'verified' &&
                                    document.getElementById('zalozkaSvet').textContent === 'World', { timeout: 20000 });
      await (await s.$('#skore')).screenshot({ path: png('en') });
      ocakavaj(chyby.length === 0, chyby.join('; '));
    });

    await over('a refused game\'s reason is shown and noted as shown, its replay let go; a damaged ' +
               'entry of the queue is set aside whole', async () => {
      const poskodena = '{"verzia":1,"meno":"Pol';
      await s.evaluate((p) => {
        localStorage.setItem('nauvik.svet.hra.zla', JSON.stringify({ verzia: 1, meno: 'Zla', skore: 5,
          level: 1, obtiaznost: 2, datum: '2026-12-01T10:00:00', stav: 'caka', zaznam: 'nauvik-replay 1\nnic\n' }));
        localStorage.setItem('nauvik.svet.hra.poskodena', p);
      }, poskodena);
      await s.reload({ waitUntil: 'load' });
      await s.waitForFunction(() => document.getElementById('chyba').open, { timeout: 60000, polling: 200 });
      const po = await s.evaluate(() => ({
        sprava: document.getElementById('chybaText').textContent,
        zla: JSON.parse(localStorage.getItem('nauvik.svet.hra.zla')),
        poskodena: localStorage.getItem('nauvik.svet.hra.poskodena'),
        bokom: Object.keys(localStorage).filter((k) => k.startsWith('nauvik.svet.hra.poskodena.poskodene.'))
          .map((k) => localStorage.getItem(k)) }));
      ocakavaj(/Zla \(5 .*\): damaged at line 2/.test(po.sprava), po.sprava);
      ocakavaj(po.zla.stav === 'odmietnute' && po.zla.ohlasene === true && /^damaged/.test(po.zla.dovod) &&
               po.zla.zaznam === undefined, JSON.stringify(po.zla));
      ocakavaj(po.poskodena === null && po.bokom.length === 1 && po.bokom[0] === poskodena,
               JSON.stringify([po.poskodena, po.bokom]));
    });

    await over('a world entry\'s Prehrat opens the page on its replay from the server, and it plays', async () => {
      await otvorSvet(s);
      await s.waitForFunction(() => document.querySelector('#tabulkaSveta button'), { timeout: 20000 });
      await Promise.all([s.waitForNavigation({ waitUntil: 'load' }), s.click('#tabulkaSveta button')]);
      await hraBezi(s);
      const replay = new URL(s.url()).searchParams.get('replay');
      ocakavaj(replay.startsWith(adresaSveta + 'api/v1/replays/'), s.url());
      await s.waitForFunction(() => window.nauvik.stavPrehravania().prehrava, { timeout: 20000 })
        .catch(async () => { throw new Error(`not watched: ${await s.evaluate(() => window.nauvik.chybaPrehravania())}`); });
    });

    await over('served by nauvik-server at /hra/, the page\'s world scores go to its own host by default', async () => {
      const n = await prehliadac.newPage();
      try {
        await n.goto(adresaSveta + 'hra/index.html', { waitUntil: 'load' });
        await hraBezi(n);
        await n.evaluate(() => document.querySelector('#menu [data-akcia="svet"]').click());
        const adresa = await n.$eval('#svetAdresa', (e) => e.value);
        ocakavaj(adresa === adresaSveta, adresa);
      } finally {
        await n.close();
      }
    });

    await over('a server that has had too many (429) leaves the game waiting in the queue', async () => {
      const druhy = await spustiSvetovyServer(priecinok, log, 1);  // one submission a minute
      try {
        const zla = (datum) => JSON.stringify({ verzia: 1, meno: 'Zla', skore: 5, level: 1, obtiaznost: 2,
          datum, stav: 'caka', zaznam: `nauvik-replay 1\n${datum}\n` });
        await s.evaluate((adresa, a, b) => {
          localStorage.setItem('nauvik.svet', JSON.stringify({ ...JSON.parse(localStorage.getItem('nauvik.svet')), adresa }));
          localStorage.setItem('nauvik.svet.hra.prva', a);
          localStorage.setItem('nauvik.svet.hra.druha', b);
        }, `http://127.0.0.1:${druhy.port}/`, zla('2026-12-02T10:00:00'), zla('2026-12-03T10:00:00'));
        const priVela = new Promise((hotovo) => s.on('response', (r) => { if (r.status() === 429) hotovo(); }));
        await s.goto(adresaStranky, { waitUntil: 'load' });  // not the watched replay's address
        await priVela;
        await s.waitForFunction(() => JSON.parse(localStorage.getItem('nauvik.svet.hra.druha')).stav !== 'odosiela',
                                { timeout: 20000 });
        const hry = await s.evaluate(() => ['prva', 'druha'].map((k) => JSON.parse(localStorage.getItem(`nauvik.svet.hra.${k}`))));
        ocakavaj(hry[0].stav !== 'caka' && hry[1].stav === 'caka' && hry[1].zaznam.startsWith('nauvik-replay') &&
                 hry[1].dovod === undefined, JSON.stringify(hry));
      } finally {
        druhy.proces.kill('SIGTERM');
      }
    });

    await over('a send the server never answers is given up and the game waits in the queue', async () => {
      const kontext = await prehliadac.createBrowserContext();  // storage of its own
      pocitadlo.drz = [];
      try {
        const n = await kontext.newPage();
        await n.goto(adresaStranky, { waitUntil: 'load' });
        await n.evaluate((adresa) => {
          localStorage.setItem('nauvik.svet', JSON.stringify({ verzia: 1, zapnute: true, adresa, ponuknute: true }));
          localStorage.setItem('nauvik.svet.hra.visi', JSON.stringify({ verzia: 1, meno: 'Visi', skore: 5,
            level: 1, obtiaznost: 2, datum: '2026-12-04T10:00:00', stav: 'caka', zaznam: 'nauvik-replay 1\n' }));
        }, adresaSveta);
        await n.reload({ waitUntil: 'load' });
        const stav = (s) => `JSON.parse(localStorage.getItem('nauvik.svet.hra.visi')).stav === '${s}'`;
        await n.waitForFunction(stav('odosiela'), { timeout: 20000, polling: 100 });
        await n.waitForFunction(stav('caka'), { timeout: 90000, polling: 500 })
          .catch(async () => { throw new Error(`still ${await n.evaluate(() => localStorage.getItem('nauvik.svet.hra.visi'))}`); });
        ocakavaj(pocitadlo.drz.length > 0, 'no connection was held');
      } finally {
        for (const k of pocitadlo.drz) k.destroy();
        pocitadlo.drz = null;
        await kontext.close();
      }
    });
  } catch (e) {
    chyba = e;
  }
  pocitadlo.server.close();
  proces.kill('SIGTERM');
  const nechaj = Boolean(process.env.NAUVIK_NECHAJ);
  if (nechaj) console.log(`kept: ${priecinok}`);
  await dokonci({ prehliadac, server, profil, priecinky: nechaj ? [] : [priecinok] }, chyba);
}

main().catch((e) => { console.error(e); process.exit(1); });
