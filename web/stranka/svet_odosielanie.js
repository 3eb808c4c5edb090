// Sending the world scores' queue: the module says which requests to make and when to look
// again, and takes each answer; the page only fetches and keeps the timer. The requests go one
// after another, in the queue's order.
import { t } from './jazyk.js';
import { modul } from './modul.js';
import * as okna from './okna.js';
import { ziadaj } from './svet_volba.js';

const sledujuci = [];
// fn is called after every change of a queued game.
export function priZmeneFronty(fn) {
  sledujuci.push(fn);
}
export function zmenaFronty() {
  for (const f of sledujuci) f();
}

let casovac = null;
let beziPokus = false;
let znova = false;
let znovaHned = false;

async function vykonaj(z) {
  let kod = 0;
  let telo = '';
  let znovuZa = '';
  let chyba = '';
  try {
    const odpoved = await ziadaj(z.url, { method: z.metoda, headers: z.hlavicky, body: z.telo ?? undefined });
    kod = odpoved.status;
    znovuZa = odpoved.headers.get('Retry-After') ?? '';
    try { telo = await odpoved.text(); } catch (e) { /* the status says enough */ }
  } catch (e) {
    chyba = e.message;
  }
  const { odmietnutie, sprava } = modul.svetOdpoved(z.kluc, z.druh, kod, telo, znovuZa, chyba, Date.now());
  if (sprava !== null) console.warn(sprava);
  zmenaFronty();
  if (odmietnutie !== null) {
    okna.ukazChybu(t('Svetova tabulka odmietla hru %1 (%2 bodov): %3', odmietnutie.meno,
                     odmietnutie.skore, odmietnutie.dovod));
  }
}

// One try of everything due. hned: every game that waits is due now, whatever its pause (start,
// a game over, the network back, the choice switched on).
export async function pokus(hned = false) {
  if (beziPokus) {
    znova = true;
    znovaHned ||= hned;
    return;
  }
  beziPokus = true;
  clearTimeout(casovac);
  let budik = null;
  try {
    do {
      znova = false;
      const plan = modul.svetPlan(Date.now(), hned || znovaHned);
      hned = znovaHned = false;
      if (plan.ziadosti.length > 0) zmenaFronty();
      for (const z of plan.ziadosti) await vykonaj(z);
      // An answer may make another game due at once (a server that forgot one: sent again).
      if (plan.ziadosti.length > 0) znova = true;
      budik = plan.budikZa;
    } while (znova);
  } finally {
    beziPokus = false;
    if (budik !== null) casovac = setTimeout(pokus, budik);
  }
}

// The choice switched off: nothing more is tried.
export function zastav() {
  clearTimeout(casovac);
}
