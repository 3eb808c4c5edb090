// Replays: every game the module records, kept by the module in localStorage in the desktop's
// replay format, named and kept as the desktop's files are (zaznamy_stranky.cpp); watching a
// kept one, a file or an address on this host; the list of kept replays.
import { modul, bezi } from './modul.js';
import { t } from './jazyk.js';
import * as okna from './okna.js';
import { povolenyPovod } from './svet.js';

export const PRIPONA = '.replay';
const AKO = { koniecHry: 'koniec hry', nova: 'nova hra', odchod: 'odchod' };

const platno = document.getElementById('platno');
const oknoZaznamov = document.getElementById('zaznamy');
const vyberSuboru = document.getElementById('suborZaznamu');

let poslednaChyba = null;  // what the last replay to be watched was refused for

export const chybaPrehravania = () => poslednaChyba;

// The text of a kept replay, or null.
export const textZaznamu = (meno) => modul.textZaznamu(meno);

// The readable replays kept, oldest first; damaged ones are set aside by the module.
const zaznamy = () => modul.zaznamy();

// The game being played when the page is put away is kept as it stands, ended by quitting.
// A page the browser keeps whole can come back: the game goes on, and its replay, when it
// ends, takes the place of the one kept here, which it contains.
window.addEventListener('pagehide', () => {
  if (bezi) modul.doteraz();
});

// ---- Watching

function chyba(text) {
  poslednaChyba = text;
  okna.ukazChybu(text);
}

// A replay that cannot be played, named as the player knows it (a file's name, an address), and
// why, in the player's words: the same texts the desktop says.
const nedaSa = (odkial, preco) => chyba(t('Zaznam %1 sa neda prehrat: %2', odkial, preco));

// Watches a replay file's game; a damaged or foreign file is named with its line and fault.
export function prehrajText(text, odkial) {
  const zle = modul.prehraj(text);
  if (zle !== null) {
    const preco = zle.vzor ? t(zle.vzor, ...zle.parametre) : zle.sprava;
    chyba(t('Zaznam %1 sa neda prehrat (riadok %2): %3', odkial, zle.riadok, preco));
    return false;
  }
  poslednaChyba = null;
  return true;
}

const prilisVelky = (odkial) =>
  nedaSa(odkial, t('je vacsi ako %1', `${modul.NAJVACSI_ZAZNAM / 2 ** 20} MiB`));

// A file is read whole only up to the largest replay: a larger one is refused unread.
async function prehrajSubor(subor) {
  if (subor.size > modul.NAJVACSI_ZAZNAM) prilisVelky(subor.name);
  else prehrajText(await subor.text(), subor.name);
}

// A response's text, or null as soon as it passes najviac bytes: what follows is never fetched.
async function textNajviac(odpoved, najviac) {
  if (Number(odpoved.headers.get('Content-Length')) > najviac) {
    await odpoved.body.cancel();
    return null;
  }
  const citac = odpoved.body.getReader();
  const kusy = [];
  let spolu = 0;
  for (let kus = await citac.read(); !kus.done; kus = await citac.read()) {
    spolu += kus.value.length;
    if (spolu > najviac) {
      await citac.cancel();
      return null;
    }
    kusy.push(kus.value);
  }
  return new Blob(kusy).text();
}

// Only a file on the page's own host, or on the world scores' server the player chose: the page
// makes no request anywhere else.
export async function prehrajAdresu(adresa) {
  const url = new URL(adresa, location.href);
  if (url.origin !== location.origin && !povolenyPovod(url.origin)) {
    nedaSa(adresa, t('nie je na hostitelovi tejto stranky; otvor ho ako subor'));
    return;
  }
  let odpoved;
  try {
    odpoved = await fetch(url);
  } catch (e) {
    nedaSa(adresa, t('neda sa precitat: %1', e.message));
    return;
  }
  if (!odpoved.ok) {
    nedaSa(adresa, t('neda sa precitat: %1', `HTTP ${odpoved.status}`));
    return;
  }
  const text = await textNajviac(odpoved, modul.NAJVACSI_ZAZNAM);
  if (text === null) prilisVelky(adresa);
  else prehrajText(text, adresa);
}

export function prehrajPoslednu() {
  const posledny = zaznamy().pop();
  if (posledny === undefined) chyba(t('Ziadna hra este nebola nahrana.'));
  else prehrajText(textZaznamu(posledny.meno), posledny.meno + PRIPONA);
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
  prehrajSubor(subor).then(() => platno.focus({ preventScroll: true }));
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
  for (const z of zaznamy().reverse()) {
    const tr = document.createElement('tr');
    tr.dataset.meno = z.meno;
    for (const bunka of [z.ulozeny, z.level, z.skore, z.zivoty, t(AKO[z.ako]), t('%1 tikov', z.tiky)]) {
      const td = document.createElement('td');
      td.textContent = bunka;
      tr.append(td);
    }
    const prehraj = () => {
      oknoZaznamov.close();
      prehrajText(textZaznamu(z.meno), z.meno + PRIPONA);
    };
    for (const [nazov, akcia] of [['Prehrat', prehraj], ['Stiahnut', () => stiahni(z.meno)]]) {
      const td = document.createElement('td');
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = t(nazov);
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
