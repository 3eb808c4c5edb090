// Sending the world scores' queue: what waits is sent, what the server has is asked about until
// its verdict; a failure waits and is tried again after growing pauses.
import { t } from './jazyk.js';
import * as okna from './okna.js';
import { citajHru, hry, ulozHru } from './svet_fronta.js';
import { nastavenia, odpovedJson, ziadaj } from './svet_volba.js';

const PRVA_PAUZA = 30 * 1000;         // after a failed send, doubling ...
const NAJDLHSIA_PAUZA = 60 * 60 * 1000; // ... up to an hour
const PRVE_OVERENIE = 1000;          // asking for a verdict, doubling ...
const NAJDLHSIE_OVERENIE = 60 * 1000;  // ... up to a minute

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
export async function pokus(hned = false) {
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

// The choice switched off: nothing more is tried.
export function zastav() {
  clearTimeout(casovac);
}
