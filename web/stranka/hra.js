// The page around the game: loads the game module and every picture into it, then hands the
// frames to the timer. The other files each keep one thing: menu.js the menu and the settings,
// vstup.js the keys and the gamepad, slucka.js the timer, platno.js the canvas, zaznamy.js the
// replays, skore.js the high scores, zvuk.js the sound, okna.js the dialogs.
import './jazyk.js';  // first: the page's texts in its language before anything shows
import * as menu from './menu.js';
import { modul, nacitajModul, spustene } from './modul.js';
import * as platno from './platno.js';
import * as rada from './rada.js';
import * as skore from './skore.js';
import * as slucka from './slucka.js';
import * as svet from './svet.js';
import { dalsiaUloha } from './uloha.js';
import * as zaznamy from './zaznamy.js';
import * as zvuk from './zvuk.js';

const sprava = document.getElementById('sprava');


// Every picture of the catalogue, decoded by the browser. Fetched once: About's legend shows
// the same files, from here.
const obsahObrazkov = new Map();
async function nacitajObrazok(subor) {
  const odpoved = await fetch(subor);
  if (!odpoved.ok) throw new Error(`Picture '${subor}' cannot be read: HTTP ${odpoved.status}`);
  const obsah = await odpoved.blob();
  obsahObrazkov.set(subor, obsah);
  let bitmapa;
  try {
    bitmapa = await createImageBitmap(obsah,
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  } catch (e) {
    throw new Error(`Picture '${subor}' is damaged or not a picture`);
  }
  return bitmapa;
}

// A decoded picture's pixels, read on the page's thread.
function pixely(bitmapa) {
  const c = new OffscreenCanvas(bitmapa.width, bitmapa.height);
  const k = c.getContext('2d', { willReadFrequently: true });
  k.drawImage(bitmapa, 0, 0);
  return k.getImageData(0, 0, bitmapa.width, bitmapa.height);
}

// Offline after one visit: the service worker keeps the page's files. Registered once the game
// runs and its sounds are in, so that its copying does not compete with the start; told which
// sounds' format this browser plays. When a new build's worker takes over a page nobody has
// touched yet, the page loads again from the new build.
const bolRiadeny = 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null;
let dotknute = false;
for (const u of ['keydown', 'pointerdown']) document.addEventListener(u, () => { dotknute = true; }, true);

function zapisOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (bolRiadeny && !dotknute) location.reload();
  });
  navigator.serviceWorker.register('sw.js?zvuky=' + zvuk.FORMAT).catch((e) => {
    console.warn('nauvik: the page will not work offline: ' + e.message);
  });
}

async function start() {
  await dalsiaUloha();  // the modules' own set-up is one task already
  platno.prisposob();
  await nacitajModul();
  const subory = modul.subory();
  const bitmapy = await Promise.all(subory.map(nacitajObrazok));
  for (const [i, bitmapa] of bitmapy.entries()) {
    const o = pixely(bitmapa);
    modul.obrazok(i, o.width, o.height).set(o.data);
    await dalsiaUloha();
  }
  for (const img of document.querySelectorAll('img[data-obrazok]')) {
    const obsah = obsahObrazkov.get(img.dataset.obrazok);
    if (obsah) img.src = URL.createObjectURL(obsah);
  }
  modul.start(performance.now());
  await dalsiaUloha();
  spustene();
  skore.nacitajSkore();
  svet.spusti();
  menu.dajNastavenia();
  // ?replay=<address>: a replay file on this host is watched from the first tick.
  const parametre = new URLSearchParams(location.search);
  if (parametre.has('replay')) await zaznamy.prehrajAdresu(parametre.get('replay'));
  menu.ukazZaskrtnutia();
  platno.kresli(slucka.pauza);
  document.getElementById('platno').focus({ preventScroll: true });
  slucka.spusti(menu.vykonaj);
  document.getElementById('nacitava').hidden = true;
  await dalsiaUloha();
  rada.spusti(() => menu.vykonaj('nova'));
  // After the first frame, which does not wait for the sounds.
  zvuk.nacitaj(modul).then(zapisOffline);
}

// For the tests and the curious: the state in nauvik-sim's format and everything played so
// far as a nauvik-sim script.
window.nauvik = {
  tiky: () => modul.tiky(),
  tikyZaSekundu: () => modul.tikyZaSekundu(),
  stav: () => modul.stav(),
  zaznam: () => modul.skript(),
  pauza: () => slucka.pauza,
  prvaSnimka: platno.casPrvejSnimky,
  textyNaSnimke: platno.texty,
  // The replay watched last: whether it still plays, and its last tick's level, lives, score.
  stavPrehravania: () => modul.stavPrehravania(),
  chybaPrehravania: zaznamy.chybaPrehravania,
  // How long each proof of the score table took in its worker, in ms.
  casyDokazov: skore.casy,
};
window.nauvikZvuk = { stav: zvuk.stav };

start().catch((chyba) => {
  console.error('nauvik: ' + chyba.message);
  sprava.textContent = chyba.message;
  sprava.hidden = false;
  document.getElementById('nacitava').hidden = true;
});
