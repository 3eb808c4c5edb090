// The menu bar, its shortcuts and the game's settings (the module reads and keeps them in
// localStorage): what each item does, and its check mark. The sound's items are zvuk.js's own.
import * as dotyk from './dotyk.js';
import { modul, bezi } from './modul.js';
import * as okna from './okna.js';
import { ukazPomoc } from './pomoc.js';
import { ukazSkore } from './skore.js';
import * as slucka from './slucka.js';
import { ukazNastavenia as nastaveniaSveta } from './svet.js';
import * as vstup from './vstup.js';
import * as zvuk from './zvuk.js';
import { otvorSubor, prehrajPoslednu, ukazZaznamy } from './zaznamy.js';

const menu = document.getElementById('menu');
const platno = document.getElementById('platno');
const oHre = document.getElementById('oHre');

// ---- Settings: the module reads and keeps them (a damaged entry kept aside, the defaults
// used), at the first question once it is in.
let nastavenia = null;

// Notices on the screen: the module's over the frame and the page's hint; on until it is known.
export const oznamy = () => (nastavenia ? nastavenia.oznamy : true);

// Settings that differ from the rules' defaults reach them before the first tick.
export function dajNastavenia() {
  nastavenia = modul.nastavenia();
  const predvolene = modul.predvoleneNastavenia();
  if (nastavenia.obtiaznost !== predvolene.obtiaznost) modul.prikaz(modul.Prikaz.obtiaznost, nastavenia.obtiaznost);
  if (nastavenia.vidiZaPrekazky !== predvolene.vidiZaPrekazky) modul.prikaz(modul.Prikaz.skryvaju, 1);
  modul.ukazFPS(nastavenia.ukazFPS);
  modul.ukazOznamy(nastavenia.oznamy);
  // Each item's key, as the module names it (the sound's item is zvuk.js's button).
  for (const s of modul.textySkratiek()) {
    const b = s.akcia === 'zvuk' ? menu.querySelector('[data-zvuk="zapnuty"]')
      : polozka(s.akcia, s.hodnota ?? undefined);
    const kbd = b && b.querySelector('kbd');
    if (kbd) kbd.textContent = s.text;
  }
}

const nastav = (meno, hodnota) => { nastavenia = modul.nastav(meno, hodnota); };

// ---- The items

const polozka = (akcia, hodnota) => menu.querySelector(
    `[data-akcia="${akcia}"]` + (hodnota === undefined ? '' : `[data-hodnota="${hodnota}"]`));

export function ukazZaskrtnutia() {
  zvuk.ukazZaskrtnutia();
  dotyk.ukazPauzu(slucka.pauza);
  if (!nastavenia) return;
  polozka('pauza').setAttribute('aria-checked', String(slucka.pauza));
  polozka('vidi').setAttribute('aria-checked', String(nastavenia.vidiZaPrekazky));
  for (const b of menu.querySelectorAll('[data-akcia="obtiaznost"]')) {
    b.setAttribute('aria-checked', String(nastavenia.obtiaznost === Number(b.dataset.hodnota)));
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
    nastav('vidiZaPrekazky', !nastavenia.vidiZaPrekazky);
    modul.prikaz(modul.Prikaz.skryvaju, nastavenia.vidiZaPrekazky ? 0 : 1);
  },
  obtiaznost(o) {
    nastav('obtiaznost', o);
    modul.prikaz(modul.Prikaz.obtiaznost, nastavenia.obtiaznost);
  },
  fps() {
    nastav('ukazFPS', !nastavenia.ukazFPS);
    modul.ukazFPS(nastavenia.ukazFPS);
  },
  oznamy() {
    nastav('oznamy', !nastavenia.oznamy);
    modul.ukazOznamy(nastavenia.oznamy);
  },
  zvuk() { zvuk.prepni(); },
  celaObrazovka() {
    const plocha = document.getElementById('plocha');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (plocha.requestFullscreen) plocha.requestFullscreen().catch(() => {});
  },
  oHre() {
    ukazPomoc();
    okna.ukaz(oHre);
  },
  svet() { nastaveniaSveta(); },
  skore() { ukazSkore(); },
  zaznamy() { ukazZaznamy(); },
  otvorZaznam() { otvorSubor(); },
  prehrat() { prehrajPoslednu(); },
};

export function vykonaj(akcia, hodnota) {
  if (!bezi || !akcie[akcia] || polozka(akcia, hodnota)?.disabled) return;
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

// ---- Shortcuts, while the playfield has the keys: the module says which item a key is.
vstup.priAkcii((akcia) => akcia in akcie, vykonaj);
