// The menu bar, its shortcuts and the game's settings (kept in localStorage): what each item
// does, and its check mark. The sound's items are zvuk.js's own.
import { modul, bezi } from './modul.js';
import * as okna from './okna.js';
import { ukazSkore } from './skore.js';
import * as slucka from './slucka.js';
import { ukazNastavenia as nastaveniaSveta } from './svet.js';
import * as ulozisko from './ulozisko.js';
import { otvorSubor, prehrajPoslednu, ukazZaznamy } from './zaznamy.js';

const menu = document.getElementById('menu');
const platno = document.getElementById('platno');
const oHre = document.getElementById('oHre');

// ---- Settings: one JSON entry; a damaged one is kept aside and gives defaults.
const KLUC_NASTAVENI = 'nauvik.nastavenia';
const PREDVOLBY = { verzia: 1, obtiaznost: 2, vidiZaPrekazky: true, ukazFPS: false, oznamy: true };

// An entry written before the notices had their item leaves them on.
const nastavenia = ulozisko.citaj(KLUC_NASTAVENI, PREDVOLBY, (n) =>
  (n && n.verzia === 1 && [1, 2, 3].includes(n.obtiaznost) &&
   typeof n.vidiZaPrekazky === 'boolean' && typeof n.ukazFPS === 'boolean' &&
   ['boolean', 'undefined'].includes(typeof n.oznamy) ? { oznamy: true, ...n } : null),
'settings');

// Notices on the screen: the module's over the frame and the page's hint.
export const oznamy = () => nastavenia.oznamy;

function ulozNastavenia() {
  ulozisko.uloz(KLUC_NASTAVENI, nastavenia, 'settings');
}

// Settings that differ from the rules' defaults reach them before the first tick.
export function dajNastavenia() {
  if (nastavenia.obtiaznost !== PREDVOLBY.obtiaznost) modul.prikaz(modul.Prikaz.obtiaznost, nastavenia.obtiaznost);
  if (!nastavenia.vidiZaPrekazky) modul.prikaz(modul.Prikaz.skryvaju, 1);
  modul.ukazFPS(nastavenia.ukazFPS);
  modul.ukazOznamy(nastavenia.oznamy);
}

// ---- The items

const polozka = (akcia, hodnota) => menu.querySelector(
    `[data-akcia="${akcia}"]` + (hodnota === undefined ? '' : `[data-hodnota="${hodnota}"]`));

export function ukazZaskrtnutia() {
  polozka('pauza').setAttribute('aria-checked', String(slucka.pauza));
  polozka('vidi').setAttribute('aria-checked', String(nastavenia.vidiZaPrekazky));
  for (const o of [1, 2, 3]) {
    polozka('obtiaznost', o).setAttribute('aria-checked', String(nastavenia.obtiaznost === o));
  }
  polozka('fps').setAttribute('aria-checked', String(nastavenia.ukazFPS));
  polozka('oznamy').setAttribute('aria-checked', String(nastavenia.oznamy));
}

function zatvorMenu() {
  for (const p of menu.querySelectorAll('.polozka-menu')) otvor(p, false);
}

function otvor(polozkaMenu, ano) {
  polozkaMenu.classList.toggle('otvorene', ano);
  polozkaMenu.querySelector('.nazov-menu').setAttribute('aria-expanded', String(ano));
}
okna.priZmene((otvorene) => { if (otvorene) zatvorMenu(); });

const akcie = {
  nova() { modul.prikaz(modul.Prikaz.nova, 0); },
  pauza() { slucka.prepniPauzu(); },
  vidi() {
    nastavenia.vidiZaPrekazky = !nastavenia.vidiZaPrekazky;
    modul.prikaz(modul.Prikaz.skryvaju, nastavenia.vidiZaPrekazky ? 0 : 1);
    ulozNastavenia();
  },
  obtiaznost(o) {
    nastavenia.obtiaznost = o;
    modul.prikaz(modul.Prikaz.obtiaznost, o);
    ulozNastavenia();
  },
  fps() {
    nastavenia.ukazFPS = !nastavenia.ukazFPS;
    modul.ukazFPS(nastavenia.ukazFPS);
    ulozNastavenia();
  },
  oznamy() {
    nastavenia.oznamy = !nastavenia.oznamy;
    modul.ukazOznamy(nastavenia.oznamy);
    ulozNastavenia();
  },
  celaObrazovka() {
    const plocha = document.getElementById('plocha');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (plocha.requestFullscreen) plocha.requestFullscreen().catch(() => {});
  },
  oHre() { okna.ukaz(oHre); },
  svet() { nastaveniaSveta(); },
  skore() { ukazSkore(); },
  zaznamy() { ukazZaznamy(); },
  otvorZaznam() { otvorSubor(); },
  prehrat() { prehrajPoslednu(); },
};

export function vykonaj(akcia, hodnota) {
  if (!bezi || !akcie[akcia]) return;
  akcie[akcia](hodnota);
  ukazZaskrtnutia();
}

menu.addEventListener('click', (e) => {
  const nazov = e.target.closest('.nazov-menu');
  if (nazov) {
    const p = nazov.parentElement;
    const bolo = p.classList.contains('otvorene');
    zatvorMenu();
    if (!bolo) otvor(p, true);
    return;
  }
  const b = e.target.closest('button[data-akcia]');
  if (!b) {
    // The sound's and the language's items are their files' own; the menu closes all the same.
    if (e.target.closest('[role="menu"] button')) zatvorMenu();
    return;
  }
  if (b.disabled) return;
  zatvorMenu();
  vykonaj(b.dataset.akcia, b.dataset.hodnota === undefined ? undefined : Number(b.dataset.hodnota));
  platno.focus({ preventScroll: true });
});
menu.addEventListener('mouseover', (e) => {
  const nazov = e.target.closest('.nazov-menu');
  if (nazov && menu.querySelector('.otvorene') && !nazov.parentElement.classList.contains('otvorene')) {
    zatvorMenu();
    otvor(nazov.parentElement, true);
  }
});
document.addEventListener('pointerdown', (e) => { if (!menu.contains(e.target)) zatvorMenu(); });
document.addEventListener('keydown', (e) => {
  if (e.code === 'Escape' && menu.querySelector('.otvorene')) {
    zatvorMenu();
    platno.focus({ preventScroll: true });
    e.preventDefault();
  }
});

// ---- Shortcuts, while the playfield has the keys.
function skratka(e) {
  if (e.ctrlKey || e.metaKey) return null;
  if (e.altKey) {
    const o = { Digit1: 1, Digit2: 2, Digit3: 3 }[e.code];
    return o ? ['obtiaznost', o] : null;
  }
  switch (e.code) {
    case 'F2': return ['nova'];
    case 'Escape': return ['pauza'];
    case 'F5': return ['vidi'];
    case 'KeyF': return ['fps'];
    default: return null;
  }
}

platno.addEventListener('keydown', (e) => {
  const s = skratka(e);
  if (!s) return;
  e.preventDefault();
  if (!e.repeat) vykonaj(...s);
});
platno.addEventListener('keyup', (e) => { if (skratka(e)) e.preventDefault(); });
