// World scores: when the player switches them on, each named game of the score table goes with
// its replay to a nauvik-server, which plays it again before it counts. Every game to send is
// written to storage before its request starts and stays there until the server has given its
// verdict; what fails waits and is tried again (at start, after each game, when the network
// comes back, and after growing pauses). With the choice off the page makes no request at all.
import { priZmene as priZmeneJazyka, t } from './jazyk.js';
import * as okna from './okna.js';
import * as ulozisko from './ulozisko.js';

const KLUC_NASTAVENI = 'nauvik.svet';
const PREDPONA_HRY = 'nauvik.svet.hra.';
const KLUC_POSLEDNYCH = 'nauvik.svet.posledne';
const ODDIEL_POSKODENYCH = '.poskodene.';

const PRVA_PAUZA = 30 * 1000;         // after a failed send, doubling ...
const NAJDLHSIA_PAUZA = 60 * 60 * 1000; // ... up to an hour
const PRVE_OVERENIE = 1000;          // asking for a verdict, doubling ...
const NAJDLHSIE_OVERENIE = 60 * 1000;  // ... up to a minute
const POCET_ZO_SVETA = 20;
const NAJDLHSIA_ODPOVED = 30 * 1000;  // a server that does not answer by then has failed
const OBTIAZNOSTI = ['', 'lahka', 'normalna', 'tazka'];

// ---- The choice, off by default. Served by nauvik-server itself (under /hra/), the page's own
// host is the world's table; elsewhere the server `make server-run` starts.
const predvolenaAdresa = () =>
  (location.pathname.startsWith('/hra/') ? location.origin + '/' : 'http://127.0.0.1:8077/');

const nastavenia = ulozisko.citaj(KLUC_NASTAVENI,
  { verzia: 1, zapnute: false, adresa: predvolenaAdresa(), ponuknute: false },
  (n) => (n && n.verzia === 1 && typeof n.zapnute === 'boolean' && typeof n.ponuknute === 'boolean' &&
          typeof n.adresa === 'string' && platnaAdresa(n.adresa) ? n : null),
  'world score settings');

function ulozNastavenia() {
  ulozisko.uloz(KLUC_NASTAVENI, nastavenia, 'world score settings');
}

// An http(s) address with a trailing slash, or null.
function platnaAdresa(text) {
  let url;
  try { url = new URL(text.trim()); } catch (e) { return null; }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  url.search = '';
  url.hash = '';
  if (!url.pathname.endsWith('/')) url.pathname += '/';
  return url.href;
}

const api = (cesta) => new URL('api/v1/' + cesta, nastavenia.adresa).href;

// A request to the world's server, given up (an exception) when it is not answered in time.
const ziadaj = (cesta, volby = {}) =>
  fetch(api(cesta), { ...volby, signal: AbortSignal.timeout(NAJDLHSIA_ODPOVED) });

// A replay on the world's server may be watched (?replay=) while the choice is on.
export const povolenyPovod = (povod) =>
  nastavenia.zapnute && new URL(nastavenia.adresa).origin === povod;

// ---- The queue: one entry a game, under its replay's name. stav is 'caka' (waiting to be
// sent), 'odosiela' (a request under way; read back as waiting), 'overuje' (the server has it),
// 'overene' or 'odmietnute' (with dovod). The replay's text is kept until the verdict.
const STAVY = ['caka', 'odosiela', 'overuje', 'overene', 'odmietnute'];

function platnaHra(h) {
  return h && h.verzia === 1 && typeof h.meno === 'string' && STAVY.includes(h.stav) &&
      Number.isInteger(h.skore) && Number.isInteger(h.level) && [1, 2, 3].includes(h.obtiaznost) &&
      typeof h.datum === 'string' &&
      (typeof h.zaznam === 'string' || h.stav === 'overene' || h.stav === 'odmietnute') &&
      (h.id === undefined || /^[0-9a-f]{32}$/.test(h.id)) &&
      (h.id !== undefined || (h.stav !== 'overuje' && h.stav !== 'overene')) ? h : null;
}

// Every game of the queue, oldest first; a damaged entry is moved aside, never deleted.
function hry() {
  const vysledok = [];
  let kluce;
  try { kluce = Object.keys(localStorage); } catch (e) { return vysledok; }
  for (const kluc of kluce) {
    if (!kluc.startsWith(PREDPONA_HRY) || kluc.includes(ODDIEL_POSKODENYCH)) continue;
    const text = localStorage.getItem(kluc);
    let hra = null;
    try { hra = platnaHra(JSON.parse(text)); } catch (e) { /* damaged */ }
    if (hra) {
      vysledok.push([kluc, hra]);
      continue;
    }
    const bokom = ulozisko.odlozPoskodene(kluc, text);
    if (localStorage.getItem(bokom) === text) localStorage.removeItem(kluc);
    console.warn(`nauvik: the world score queue's entry '${kluc}' is damaged; it is not sent, ` +
                 `and kept as '${bokom}'`);
  }
  return vysledok.sort(([, a], [, b]) => (a.datum < b.datum ? -1 : a.datum > b.datum ? 1 : 0));
}

function citajHru(kluc) {
  try { return platnaHra(JSON.parse(localStorage.getItem(kluc))); } catch (e) { return null; }
}

// Throws when the storage will not take it: a game is never said to be queued when it is not.
function zaradHru(kluc, hra) {
  localStorage.setItem(kluc, JSON.stringify(hra));
  zmenene();
}

// A change of a queued game's state; the entry is never larger than when it was queued.
function ulozHru(kluc, hra) {
  try { zaradHru(kluc, hra); } catch (e) {
    console.warn(`nauvik: the world score queue's entry '${kluc}' cannot be saved: ` + e.message);
  }
}

// ---- Sending

let casovac = null;
let pauzaOdoslania = PRVA_PAUZA;
let pauzaOverenia = PRVE_OVERENIE;
let odoslatOd = 0;   // no new send before this time, after a failure (ms since the epoch)
let overitOd = 0;
let beziPokus = false;
let znova = false;

// One try of everything waiting: sends what waits, asks for the verdicts of what the server
// has. hned: now, whatever the pause (start, a game over, the network back).
async function pokus(hned = false) {
  if (!nastavenia.zapnute) return;
  if (hned) {
    odoslatOd = 0;
    overitOd = 0;
  }
  if (beziPokus) {
    znova = true;
    return;
  }
  beziPokus = true;
  clearTimeout(casovac);
  try {
    do {
      znova = false;
      for (const [kluc, hra] of hry()) {
        if (!nastavenia.zapnute) return;
        if ((hra.stav === 'caka' || hra.stav === 'odosiela') && Date.now() >= odoslatOd) {
          await odosli(kluc, hra);
        } else if (hra.stav === 'overuje' && Date.now() >= overitOd) {
          await over(kluc, hra);
        }
      }
    } while (znova);
  } finally {
    beziPokus = false;
    naplanuj();
  }
}

function naplanuj() {
  clearTimeout(casovac);
  if (!nastavenia.zapnute) return;
  const stavy = hry().map(([, h]) => h.stav);
  const kedy = [];
  if (stavy.includes('caka') || stavy.includes('odosiela')) kedy.push(odoslatOd);
  if (stavy.includes('overuje')) {
    if (overitOd <= Date.now()) {
      overitOd = Date.now() + pauzaOverenia;
      pauzaOverenia = Math.min(2 * pauzaOverenia, NAJDLHSIE_OVERENIE);
    }
    kedy.push(overitOd);
  }
  if (kedy.length > 0) casovac = setTimeout(pokus, Math.max(0, Math.min(...kedy) - Date.now()));
}

function nepodarilo(sekundy = 0) {
  odoslatOd = Date.now() + Math.max(pauzaOdoslania, sekundy * 1000);
  pauzaOdoslania = Math.min(2 * pauzaOdoslania, NAJDLHSIA_PAUZA);
}

async function odpovedJson(odpoved) {
  try { return await odpoved.json(); } catch (e) { return null; }
}

async function odosli(kluc, hra) {
  hra.stav = 'odosiela';
  ulozHru(kluc, hra);
  let odpoved;
  let telo = null;
  try {
    odpoved = await ziadaj('scores', {
      method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ name: hra.meno, replay: hra.zaznam }) });
    telo = await odpovedJson(odpoved);
  } catch (e) {
    odpoved = null;
  }
  const aktualna = citajHru(kluc);
  if (aktualna === null || aktualna.stav !== 'odosiela') return;  // another tab got there first
  if (odpoved && (odpoved.status === 200 || odpoved.status === 202) && telo &&
      /^[0-9a-f]{32}$/.test(telo.id)) {
    pauzaOdoslania = PRVA_PAUZA;
    pauzaOverenia = PRVE_OVERENIE;
    overitOd = Date.now() + pauzaOverenia;
    aktualna.id = telo.id;
    verdikt(kluc, aktualna, telo);
    return;
  }
  if (odpoved && [400, 411, 413, 415].includes(odpoved.status)) {
    aktualna.stav = 'odmietnute';
    aktualna.dovod = telo && typeof telo.error === 'string' ? telo.error : `HTTP ${odpoved.status}`;
    delete aktualna.zaznam;
    ulozHru(kluc, aktualna);
    ohlasOdmietnutie(kluc, aktualna);
    return;
  }
  // The network, a full server (429, Retry-After), a fault of the server: tried again later.
  aktualna.stav = 'caka';
  ulozHru(kluc, aktualna);
  nepodarilo(odpoved && odpoved.status === 429 ? Number(odpoved.headers.get('Retry-After')) || 0 : 0);
}

async function over(kluc, hra) {
  let odpoved;
  let telo;
  try {
    odpoved = await ziadaj('scores/' + hra.id);
    telo = await odpovedJson(odpoved);
  } catch (e) {
    return;
  }
  const aktualna = citajHru(kluc);
  if (aktualna === null || aktualna.stav !== 'overuje') return;
  if (odpoved.status === 404 && typeof aktualna.zaznam === 'string') {
    // Another server, or one that lost it: sent again.
    aktualna.stav = 'caka';
    delete aktualna.id;
    ulozHru(kluc, aktualna);
    odoslatOd = 0;
    znova = true;
  } else if (odpoved.ok && telo) {
    verdikt(kluc, aktualna, telo);
  }
}

// What the server says of a game it has: pending, proved with its rank, or refused. A game
// sent again after the server proved it is answered without the rank: that is asked for.
function verdikt(kluc, hra, telo) {
  if (telo.status === 'proved' && Number.isInteger(telo.rank)) {
    hra.stav = 'overene';
    hra.poradie = telo.rank;
    delete hra.zaznam;
  } else if (telo.status === 'refused') {
    hra.stav = 'odmietnute';
    hra.dovod = String(telo.reason ?? '');
    delete hra.zaznam;
  } else {
    hra.stav = 'overuje';
  }
  ulozHru(kluc, hra);
  if (hra.stav === 'odmietnute') ohlasOdmietnutie(kluc, hra);
}

// A refusal's reason is shown once.
function ohlasOdmietnutie(kluc, hra) {
  if (hra.ohlasene) return;
  hra.ohlasene = true;
  ulozHru(kluc, hra);
  okna.ukazChybu(t('Svetova tabulka odmietla hru %1 (%2 bodov): %3', hra.meno, hra.skore, hra.dovod));
}

// ---- The hooks of the score table and its name dialog

const ponuka = document.getElementById('ponukaSveta');
const ponukaPoslat = document.getElementById('poslatDoSveta');
const menoDoTabulky = document.getElementById('meno');
const povinneMeno = () => { menoDoTabulky.required = nastavenia.zapnute || ponukaPoslat.checked; };
ponukaPoslat.addEventListener('change', povinneMeno);

// Before the name dialog shows: the choice offered once, the first time it is off. With the
// choice on (or taken) the dialog wants a name; Cancel keeps the game local and unsent.
export function predMenom(maZaznam) {
  const ponuknut = !nastavenia.zapnute && !nastavenia.ponuknute && maZaznam;
  ponuka.hidden = !ponuknut;
  ponukaPoslat.checked = false;
  if (ponuknut) {
    document.getElementById('ponukaSvetaText').textContent =
        t('Poslat aj do svetovej tabulky (na server %1 sa posle meno, skore a zaznam tejto hry)',
          nastavenia.adresa);
    nastavenia.ponuknute = true;
    ulozNastavenia();
  }
  povinneMeno();
}

// The name is confirmed: the game is queued (written before any request starts), then sent.
export function poMene(meno, zaznam, skore, level, obtiaznost, datum, kluc) {
  if (!ponuka.hidden && ponukaPoslat.checked && meno !== '') {  // not on Cancel
    nastavenia.zapnute = true;
    ulozNastavenia();
  }
  ponuka.hidden = true;
  if (!nastavenia.zapnute || meno === '' || !zaznam) return;
  try {
    zaradHru(PREDPONA_HRY + kluc,
             { verzia: 1, meno, skore, level, obtiaznost, datum, stav: 'caka', zaznam });
  } catch (e) {
    okna.ukazChybu(t('Hra sa neda zaradit na odoslanie do svetovej tabulky: %1', e.message));
    return;
  }
  pokus(true);
}

// After every game: what waits is tried again.
export function poHre() {
  pokus(true);
}

// ---- The setting's dialog

const oknoNastaveni = document.getElementById('nastaveniaSveta');
const volbaZapnute = document.getElementById('svetZapnute');
const volbaAdresa = document.getElementById('svetAdresa');

export function ukazNastavenia() {
  volbaZapnute.checked = nastavenia.zapnute;
  volbaAdresa.value = nastavenia.adresa;
  volbaAdresa.setCustomValidity('');
  oknoNastaveni.returnValue = '';
  okna.ukaz(oknoNastaveni);
}

volbaAdresa.addEventListener('input', () => {
  volbaAdresa.setCustomValidity(platnaAdresa(volbaAdresa.value) ? '' :
    t('Adresa servera sa zacina http:// alebo https://.'));
});

oknoNastaveni.addEventListener('close', () => {
  if (oknoNastaveni.returnValue !== 'ok') return;
  const adresa = platnaAdresa(volbaAdresa.value);
  if (adresa === null) return;
  const zmenena = adresa !== nastavenia.adresa;
  nastavenia.zapnute = volbaZapnute.checked;
  nastavenia.adresa = adresa;
  ulozNastavenia();
  if (zmenena) posledne = { verzia: 1, adresa, obtiaznosti: {} };
  if (nastavenia.zapnute) pokus(true);
  else clearTimeout(casovac);
  zmenene();
});

// ---- The world's tab of the score dialog

const zalozky = Array.from(document.querySelectorAll('#zalozkySkore [role="tab"]'));
const zalozkaSveta = document.getElementById('zalozkaSvet');
const vyberObtiaznosti = document.getElementById('obtiaznostSveta');
const stavSveta = document.getElementById('stavSveta');

// What the world's table said last, by difficulty, for when the server cannot be reached.
let posledne = ulozisko.citaj(KLUC_POSLEDNYCH, { verzia: 1, adresa: '', obtiaznosti: {} },
  (p) => (p && p.verzia === 1 && typeof p.adresa === 'string' && p.obtiaznosti &&
          typeof p.obtiaznosti === 'object' ? p : null), 'last world scores');

function vyberZalozku(zalozka, fokus) {
  for (const z of zalozky) {
    const vybrana = z === zalozka;
    z.setAttribute('aria-selected', String(vybrana));
    z.tabIndex = vybrana ? 0 : -1;
    z.autofocus = vybrana;  // where the dialog puts the focus when it opens
    document.getElementById(z.getAttribute('aria-controls')).hidden = !vybrana;
  }
  if (fokus) zalozka.focus();
  if (zalozka === zalozkaSveta) ukazSvet();
}

for (const z of zalozky) {
  z.addEventListener('click', () => vyberZalozku(z, false));
  z.addEventListener('keydown', (e) => {
    const i = zalozky.indexOf(z);
    const ina = { ArrowRight: zalozky[(i + 1) % zalozky.length],
                  ArrowLeft: zalozky[(i + zalozky.length - 1) % zalozky.length],
                  Home: zalozky[0], End: zalozky[zalozky.length - 1] }[e.key];
    if (!ina) return;
    e.preventDefault();
    vyberZalozku(ina, true);
  });
}
vyberObtiaznosti.addEventListener('change', () => ukazSvet());

// The dialog opens on the tab chosen last; the world's is fetched again.
export function priOtvoreni(obtiaznost) {
  vyberObtiaznosti.value = String(obtiaznost);
  if (zalozkaSveta.getAttribute('aria-selected') === 'true') ukazSvet();
}

// The date in the player's time zone, to the minute.
function miestnyCas(d) {
  if (Number.isNaN(d.getTime())) return '';
  const dve = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${dve(d.getMonth() + 1)}-${dve(d.getDate())} ` +
         `${dve(d.getHours())}:${dve(d.getMinutes())}`;
}

function bunky(tr, hodnoty) {
  for (const h of hodnoty) {
    const td = document.createElement('td');
    td.textContent = h;  // names are the players' own text: never markup
    tr.append(td);
  }
}

// The page again, watching a replay of the world's server.
function prehraj(id) {
  const url = new URL(location.href);
  url.search = '';
  url.searchParams.set('replay', api('replays/' + id));
  location.assign(url.href);
}

function vypisSvet(zapisy) {
  const telo = document.getElementById('tabulkaSveta');
  telo.replaceChildren();
  for (const z of zapisy) {
    const tr = document.createElement('tr');
    bunky(tr, [`${z.rank}.`, z.name, z.score, z.level, miestnyCas(new Date(z.date))]);
    const td = document.createElement('td');
    if (/^[0-9a-f]{32}$/.test(z.id)) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = t('Prehrat');
      b.addEventListener('click', () => prehraj(z.id));
      td.append(b);
    }
    tr.append(td);
    telo.append(tr);
  }
  document.getElementById('ziadneSvetove').hidden = zapisy.length > 0;
}

function stavHry(h) {
  switch (h.stav) {
    case 'caka': return t('caka na odoslanie');
    case 'odosiela': return t('odosiela sa');
    case 'overuje': return t('overuje sa');
    case 'overene': return t('overene');
    default: return t('odmietnute: %1', h.dovod);
  }
}

function vypisMoje() {
  const telo = document.getElementById('mojeOdoslane');
  telo.replaceChildren();
  const moje = hry().reverse();
  for (const [kluc, h] of moje) {
    const tr = document.createElement('tr');
    tr.dataset.kluc = kluc.slice(PREDPONA_HRY.length);
    tr.dataset.stav = h.stav;
    bunky(tr, [h.meno, h.skore, h.level, t(OBTIAZNOSTI[h.obtiaznost]), h.datum.replace('T', ' '),
               stavHry(h), h.stav === 'overene' && h.poradie ? `${h.poradie}.` : '']);
    telo.append(tr);
  }
  document.getElementById('mojeSvetove').hidden = moje.length === 0;
}

let ziadanie = 0;

async function ukazSvet() {
  vypisMoje();
  if (!nastavenia.zapnute) {
    stavSveta.textContent = t('Svetove skore su vypnute (Nastavenia > Svetove skore...).');
    vypisSvet([]);
    document.getElementById('ziadneSvetove').hidden = true;
    return;
  }
  const obtiaznost = vyberObtiaznosti.value;
  const ulozene = posledne.adresa === nastavenia.adresa ? posledne.obtiaznosti[obtiaznost] : undefined;
  const server = new URL(nastavenia.adresa).host;
  const ukazUlozene = (dovod) => {
    stavSveta.textContent = ulozene ? `${dovod} ${t('Zobrazene je posledne nacitane (%1).', ulozene.cas)}` : dovod;
    vypisSvet(ulozene ? ulozene.zapisy : []);
  };
  const cislo = ++ziadanie;
  stavSveta.textContent = t('Nacitava sa z %1 ...', server);
  let odpoved;
  let telo;
  try {
    odpoved = await ziadaj(`scores?difficulty=${obtiaznost}&limit=${POCET_ZO_SVETA}`);
    telo = await odpovedJson(odpoved);
  } catch (e) {
    if (cislo === ziadanie) ukazUlozene(t('Server %1 je nedostupny.', server));
    return;
  }
  if (cislo !== ziadanie) return;
  if (!odpoved.ok || !telo || !Array.isArray(telo.scores)) {
    ukazUlozene(t('Server %1 odpovedal chybou HTTP %2.', server, odpoved.status));
    return;
  }
  const zapisy = telo.scores.filter((z) => z && typeof z === 'object').map((z) => ({
    id: String(z.id), rank: Number(z.rank), name: String(z.name), score: Number(z.score),
    level: Number(z.level), date: String(z.date) }));
  const cas = miestnyCas(new Date());
  if (posledne.adresa !== nastavenia.adresa) posledne = { verzia: 1, adresa: nastavenia.adresa, obtiaznosti: {} };
  posledne.obtiaznosti[obtiaznost] = { cas, zapisy };
  ulozisko.uloz(KLUC_POSLEDNYCH, posledne, 'last world scores');
  stavSveta.textContent = t('Svetova tabulka z %1, %2.', server, cas);
  vypisSvet(zapisy);
}

const svetUkazany = () =>
  document.getElementById('skore').open && zalozkaSveta.getAttribute('aria-selected') === 'true';

// The own games' states follow the queue while the tab shows.
function zmenene() {
  if (svetUkazany()) vypisMoje();
}
priZmeneJazyka(() => { if (svetUkazany()) ukazSvet(); });

window.addEventListener('online', () => pokus(true));
pokus(true);  // at start
