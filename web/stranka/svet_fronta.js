import * as ulozisko from './ulozisko.js';

export const PREDPONA_HRY = 'nauvik.svet.hra.';
const ODDIEL_POSKODENYCH = '.poskodene.';

const sledujuci = [];
// fn is called after every change of a queued game.
export function priZmeneFronty(fn) {
  sledujuci.push(fn);
}

// The world scores' queue in the page's storage: one entry a game, under its replay's name. stav is 'caka' (waiting to be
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
export function hry() {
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

export function citajHru(kluc) {
  try { return platnaHra(JSON.parse(localStorage.getItem(kluc))); } catch (e) { return null; }
}

// Throws when the storage will not take it: a game is never said to be queued when it is not.
export function zaradHru(kluc, hra) {
  localStorage.setItem(kluc, JSON.stringify(hra));
  for (const f of sledujuci) f();
}

// A change of a queued game's state; the entry is never larger than when it was queued.
export function ulozHru(kluc, hra) {
  try { zaradHru(kluc, hra); } catch (e) {
    console.warn(`nauvik: the world score queue's entry '${kluc}' cannot be saved: ` + e.message);
  }
}
