// Replays: every game the module records, kept in localStorage in the desktop's replay format
// under a name of the desktop's kind (by the moment it was saved), the newest 50; watching a
// kept one, a file or an address on this host; the list of kept replays.
import { modul, bezi, text as textModulu, sTextami } from './modul.js';
import * as okna from './okna.js';

const KLUC_ZAZNAMU = 'nauvik.zaznam.';
export const PRIPONA = '.replay';
const NECHAT_ZAZNAMOV = 50;
const MENO_ZAZNAMU = /^hra-[0-9]{8}-[0-9]{6}-[0-9]{3}-[0-9]{2}$/;
const AKO = { koniecHry: 'koniec hry', nova: 'nova hra', odchod: 'odchod' };

const platno = document.getElementById('platno');
const oknoZaznamov = document.getElementById('zaznamy');
const vyberSuboru = document.getElementById('suborZaznamu');

let chybaUkladania = false;
let poslednaChyba = null;  // what the last replay to be watched was refused for
let rozohrana = null;  // the name of the replay kept of the game still going on, if any

export const chybaPrehravania = () => poslednaChyba;

// The text of a kept replay, or null.
export const textZaznamu = (meno) => localStorage.getItem(KLUC_ZAZNAMU + meno);

function menaZaznamov() {
  const mena = [];
  for (let i = 0; i < localStorage.length; ++i) {
    const k = localStorage.key(i);
    if (k.startsWith(KLUC_ZAZNAMU) && MENO_ZAZNAMU.test(k.slice(KLUC_ZAZNAMU.length))) {
      mena.push(k.slice(KLUC_ZAZNAMU.length));
    }
  }
  return mena.sort();
}

// Whether a kept replay can be read; a damaged one is set aside (never deleted) and said once.
function citatelny(meno) {
  const text = textZaznamu(meno);
  if (text !== null && sTextami([text], (t) => modul._nauvik_citatelny(t))) return true;
  if (text !== null) {
    const bokom = `${KLUC_ZAZNAMU}poskodeny.${meno}`;
    try {
      localStorage.setItem(bokom, text);
      localStorage.removeItem(KLUC_ZAZNAMU + meno);
      console.warn(`nauvik: the replay '${KLUC_ZAZNAMU + meno}' is damaged at line ` +
                   `${textModulu(modul._nauvik_chybaZaznamu())}; it is kept as '${bokom}'`);
    } catch (e) { /* storage full: it stays where it is */ }
  }
  return false;
}

// Keeps a finished game; returns its name, or null when the browser's storage will not take it.
// The first game finished after a page came back is the one kept so far: it takes that name.
function ulozZaznam(text) {
  const nahrad = rozohrana;
  rozohrana = null;
  try {
    return ulozVZasobe(text, nahrad);
  } catch (e) {
    if (!chybaUkladania) console.warn('nauvik: replays cannot be saved: ' + e.message);
    chybaUkladania = true;
    return null;
  }
}

// Under the name nahrad, if given, else under a new one.
function ulozVZasobe(text, nahrad) {
  const d = new Date();
  const c = (n, k = 2) => String(n).padStart(k, '0');
  const cas = `hra-${d.getFullYear()}${c(d.getMonth() + 1)}${c(d.getDate())}-` +
              `${c(d.getHours())}${c(d.getMinutes())}${c(d.getSeconds())}-${c(d.getMilliseconds(), 3)}`;
  let meno = nahrad;
  for (let i = 0; meno === null; ++i) {
    if (localStorage.getItem(`${KLUC_ZAZNAMU}${cas}-${c(i)}`) === null) meno = `${cas}-${c(i)}`;
  }
  // A full storage gives up the oldest replays first, as the newest-50 rule would later.
  let ulozene = false;
  for (const stary of menaZaznamov()) {
    if (stary === meno) continue;  // the game's own earlier part, which this replay contains
    try {
      localStorage.setItem(KLUC_ZAZNAMU + meno, text);
      ulozene = true;
      break;
    } catch (e) {
      if (e.name !== 'QuotaExceededError') throw e;
      console.warn(`nauvik: the browser's storage is full: the oldest replay '${stary}' gives way`);
      if (citatelny(stary)) localStorage.removeItem(KLUC_ZAZNAMU + stary);
    }
  }
  if (!ulozene) localStorage.setItem(KLUC_ZAZNAMU + meno, text);
  const mena = menaZaznamov();
  for (let i = 0; mena.length - i > NECHAT_ZAZNAMOV; ++i) {
    if (citatelny(mena[i])) localStorage.removeItem(KLUC_ZAZNAMU + mena[i]);
  }
  return meno;
}

// Takes the games the module finished; returns the name of the last one kept.
export function zaberHotove() {
  let meno = null;
  for (let a = modul._nauvik_hotovyZaznam(); a !== 0; a = modul._nauvik_hotovyZaznam()) {
    meno = ulozZaznam(textModulu(a));
  }
  return meno;
}

// The game being played when the page is put away is kept as it stands, ended by quitting.
// A page the browser keeps whole can come back: the game goes on, and its replay, when it
// ends, takes the place of the one kept here, which it contains.
window.addEventListener('pagehide', () => {
  if (!bezi) return;
  zaberHotove();
  modul._nauvik_doteraz();
  rozohrana = zaberHotove();
});

// ---- Watching

function chyba(text) {
  poslednaChyba = text;
  okna.ukazChybu(text);
}

// Watches a replay file's game; a damaged or foreign file is named with its line and fault.
export function prehrajText(text, odkial) {
  if (!sTextami([text], (t) => modul._nauvik_prehraj(t))) {
    chyba(`${odkial}:${textModulu(modul._nauvik_chybaZaznamu())}`);
    return false;
  }
  poslednaChyba = null;
  zaberHotove();
  return true;
}

async function prehrajSubor(subor) {
  prehrajText(await subor.text(), subor.name);
}

// Only a file on the page's own host: the page makes no request anywhere else.
export async function prehrajAdresu(adresa) {
  const url = new URL(adresa, location.href);
  if (url.origin !== location.origin) {
    chyba(`${adresa}: not on this page's host; open it as a file instead`);
    return;
  }
  let odpoved;
  try {
    odpoved = await fetch(url);
  } catch (e) {
    chyba(`${adresa}: cannot be read: ${e.message}`);
    return;
  }
  if (!odpoved.ok) {
    chyba(`${adresa}: cannot be read: HTTP ${odpoved.status}`);
    return;
  }
  prehrajText(await odpoved.text(), adresa);
}

export function prehrajPoslednu() {
  const meno = menaZaznamov().reverse().find(citatelny);
  if (meno === undefined) chyba('No game has been recorded yet.');
  else prehrajText(textZaznamu(meno), meno + PRIPONA);
}

export function otvorSubor() {
  vyberSuboru.click();
}

vyberSuboru.addEventListener('change', () => {
  const subor = vyberSuboru.files[0];
  vyberSuboru.value = '';
  if (!subor) return;
  if (oknoZaznamov.open) oknoZaznamov.close();
  prehrajSubor(subor);
});
document.addEventListener('dragover', (e) => {
  if (e.dataTransfer && Array.from(e.dataTransfer.types).includes('Files')) e.preventDefault();
});
document.addEventListener('drop', (e) => {
  const subor = e.dataTransfer && e.dataTransfer.files[0];
  if (!subor) return;
  e.preventDefault();
  if (!bezi) return;
  if (oknoZaznamov.open) oknoZaznamov.close();
  prehrajSubor(subor).then(() => platno.focus());
});

// ---- The list of kept replays

function stiahni(meno) {
  const text = textZaznamu(meno);
  if (text === null) return;
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  a.download = meno + PRIPONA;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

export function ukazZaznamy() {
  const telo = document.getElementById('tabulkaZaznamov');
  telo.replaceChildren();
  for (const meno of menaZaznamov().filter(citatelny).reverse()) {
    const text = textZaznamu(meno);
    const k = text.match(/^([0-9]+) koniec ([0-9]+) ([0-9]+) ([0-9]+) ([a-zA-Z]+)$/m);
    const m = meno.match(/^hra-(....)(..)(..)-(..)(..)(..)/);
    const tr = document.createElement('tr');
    tr.dataset.meno = meno;
    for (const bunka of [`${m[1]}-${m[2]}-${m[3]} ${m[4]}:${m[5]}:${m[6]}`, k[2], k[4], k[3],
                         AKO[k[5]], `${k[1]} tikov`]) {
      const td = document.createElement('td');
      td.textContent = bunka;
      tr.append(td);
    }
    for (const [nazov, akcia] of [['Prehrat', () => { oknoZaznamov.close(); prehrajText(text, meno + PRIPONA); }],
                                  ['Stiahnut', () => stiahni(meno)]]) {
      const td = document.createElement('td');
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = nazov;
      b.dataset.akcia = nazov.toLowerCase();
      b.addEventListener('click', akcia);
      td.append(b);
      tr.append(td);
    }
    telo.append(tr);
  }
  document.getElementById('ziadneZaznamy').hidden = telo.children.length > 0;
  okna.ukaz(oknoZaznamov);
}

document.getElementById('otvorZaznam').addEventListener('click', otvorSubor);
