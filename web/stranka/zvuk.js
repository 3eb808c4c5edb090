// The sound through Web Audio. The game module chooses the effects after every tick, as the
// desktop does; this plays them: every effect fetched and decoded once at load (Opus where the
// browser plays it, the WAV otherwise), the sea's loop only once it is switched on; one buffer
// source per effect through the loudness' gain. The browser lets sound start only after the player's
// first key or click, so the context that plays (which opens the sound device, a long task on a
// slow phone) is made only then; an offline one decodes before; a paused game or a hidden page holds its sounds where they are. The
// sound's menu items are kept here; their settings the module keeps beside the others.
import { modul as hra } from './modul.js';
import { dalsiaUloha } from './uloha.js';

const DLZKA_TIKU = 0.015;   // s, as the page's timer
const NABEH_OKOLIA = 0.4;   // s, the sea's loop fades in
const DOZNENIE_OKOLIA = 0.3;

// ---- Settings: the module reads and keeps them beside the others, once it is in.
let nastavenia = null;
const ziskaj = () => {
  if (!nastavenia && hra) {
    const n = hra.nastavenia();
    nastavenia = { zapnuty: n.zvuk, hlasitost: n.hlasitost, okolie: n.okolie };
  }
  return nastavenia;
};
function nastav(meno, hodnota) {
  const n = hra.nastav(meno, hodnota);
  nastavenia = { zapnuty: n.zvuk, hlasitost: n.hlasitost, okolie: n.okolie };
}

// ---- The sound graph: every effect -> hlasitost -> the speakers; the loop has a fade of its own.
let modul = null;
let kontext = null;
let hlasitost = null;
let subory = [];     // the effects' files, by the module's numbers
const zvuky = [];    // decoded buffers by the same numbers; null for one that failed
const znejuce = new Set();
let okolie = null;   // { zdroj, zosilnenie } while the sea's loop sounds
let pauza = false;
let nacitane = false;  // every effect has been tried
const nacitavane = new Map();  // effect number -> its fetch and decoding, begun once
// The last effects chosen: the file, the moment (Date.now) and whether it was played; for the
// tests and the curious.
const ZAZNAM = 500;
const zaznam = [];

let dekoder = null;  // an offline context: decodes with no sound device
const Kontext = window.AudioContext || window.webkitAudioContext;
const Dekoder = window.OfflineAudioContext || window.webkitOfflineAudioContext;

function vytvorKontext() {
  kontext = new Kontext({ latencyHint: 'interactive' });
  hlasitost = kontext.createGain();
  hlasitost.gain.value = ziskaj().hlasitost / 100;
  hlasitost.connect(kontext.destination);
}

// Every current browser plays Opus in Ogg, at a tenth of the WAV's bytes; the module names the
// WAVs, which stay for any other.
export const FORMAT = typeof Audio !== 'undefined' &&
  new Audio().canPlayType('audio/ogg; codecs="opus"') !== '' ? '.ogg' : '.wav';
const adresa = (subor) => 'sounds/' + subor.replace(/\.wav$/, FORMAT);

const OKOLIE = 'okolie.wav';

// Fetches and decodes effect i and tells the module its length. Never fails: a sound that
// cannot be had stays silent, and the message names it.
function nacitajEfekt(i) {
  if (!nacitavane.has(i)) {
    nacitavane.set(i, (async () => {
      const odpoved = await fetch(adresa(subory[i]));
      if (!odpoved.ok) throw new Error(`HTTP ${odpoved.status}`);
      return dekoder.decodeAudioData(await odpoved.arrayBuffer());
    })().then((buffer) => {
      zvuky[i] = buffer;
    }, (chyba) => {
      zvuky[i] = null;
      console.warn(`nauvik: ${adresa(subory[i])} not loaded: ${chyba.message || chyba}`);
    }).then(() => {
      modul.zvukDlzka(i, zvuky[i] ? Math.ceil(zvuky[i].duration / DLZKA_TIKU) : 0);
    }));
  }
  return nacitavane.get(i);
}

// The sea's loop is the biggest file, and off unless chosen: fetched once it is.
function nacitajOkolie() {
  const i = subory.indexOf(OKOLIE);
  if (dekoder && i >= 0 && ziskaj().okolie) nacitajEfekt(i);
}

// Every effect but the sea's loop, decoded once.
export async function nacitaj(m) {
  modul = m;
  subory = modul.zvukSubory();
  if (!Kontext || !Dekoder) {
    console.warn('nauvik: this browser has no Web Audio; the game goes on silent');
    return;
  }
  dekoder = new Dekoder(1, 1, 48000);
  nacitajOkolie();
  // Each request started in a task of its own: all of them in one would block the page.
  const vsetky = [];
  for (const [i, s] of subory.entries()) {
    if (s === OKOLIE) continue;
    vsetky.push(nacitajEfekt(i));
    await dalsiaUloha();
  }
  await Promise.all(vsetky);
  nacitane = true;
}

const pocut = () => ziskaj().zapnuty && kontext !== null && kontext.state === 'running';

// After the page's ticks: plays what they chose.
export function poTikoch() {
  if (!modul) return;
  const ano = pocut();
  for (const efekt of modul.zvuky()) {
    const hra = ano && Boolean(zvuky[efekt]);
    if (hra) spusti(zvuky[efekt]);
    zaznam.push({ subor: subory[efekt], cas: Date.now(), hra });
  }
  if (zaznam.length > ZAZNAM) zaznam.splice(0, zaznam.length - ZAZNAM);
  if (ano) zvukOkolia(ziskaj().okolie && modul.podVodou());
}

function spusti(buffer, kam = hlasitost) {
  const zdroj = kontext.createBufferSource();
  zdroj.buffer = buffer;
  zdroj.connect(kam);
  zdroj.onended = () => znejuce.delete(zdroj);
  znejuce.add(zdroj);
  zdroj.start();
  return zdroj;
}

function zvukOkolia(znie) {
  if (znie === (okolie !== null)) return;
  const teraz = kontext.currentTime;
  if (znie) {
    const buffer = zvuky[subory.indexOf(OKOLIE)];
    if (!buffer) return;
    const zosilnenie = kontext.createGain();
    zosilnenie.gain.setValueAtTime(0, teraz);
    zosilnenie.gain.linearRampToValueAtTime(1, teraz + NABEH_OKOLIA);
    zosilnenie.connect(hlasitost);
    const zdroj = spusti(buffer, zosilnenie);
    zdroj.loop = true;
    okolie = { zdroj, zosilnenie };
  } else {
    okolie.zosilnenie.gain.cancelScheduledValues(teraz);
    okolie.zosilnenie.gain.setValueAtTime(okolie.zosilnenie.gain.value, teraz);
    okolie.zosilnenie.gain.linearRampToValueAtTime(0, teraz + DOZNENIE_OKOLIA);
    okolie.zdroj.stop(teraz + DOZNENIE_OKOLIA);
    okolie = null;
  }
}

// Switched off, whatever sounds stops at once, the sea's loop too.
function stisni() {
  for (const z of znejuce) z.stop();
  znejuce.clear();
  okolie = null;
}

// A paused game or a hidden page holds the sounds; the first key or click lets them start.
// Asked every time rather than after a look at the state: the state changes only once an
// earlier request is done, and the context carries out requests in their order.
function pokracuj(udalost) {
  if (!kontext && dekoder && udalost && udalost.type !== 'visibilitychange') vytvorKontext();
  if (!kontext) return;
  if (pauza || document.hidden) kontext.suspend().catch(() => {});
  else kontext.resume().catch(() => {});
}
document.addEventListener('visibilitychange', pokracuj);
for (const udalost of ['keydown', 'pointerdown']) document.addEventListener(udalost, pokracuj, true);

export function pozastav(pozastavene) {
  pauza = pozastavene;
  pokracuj();
}

// ---- The menu's items and M, beside the page's own (which leaves data-zvuk buttons alone).
const menu = document.getElementById('menu');
const platno = document.getElementById('platno');

export function ukazZaskrtnutia() {
  if (!ziskaj()) return;
  menu.querySelector('[data-zvuk="zapnuty"]').setAttribute('aria-checked', String(nastavenia.zapnuty));
  for (const b of menu.querySelectorAll('[data-zvuk="hlasitost"]')) {
    b.setAttribute('aria-checked', String(Number(b.dataset.hodnota) === nastavenia.hlasitost));
  }
  menu.querySelector('[data-zvuk="okolie"]').setAttribute('aria-checked', String(nastavenia.okolie));
}

const akcie = {
  zapnuty() {
    nastav('zvuk', !nastavenia.zapnuty);
    if (!nastavenia.zapnuty) stisni();
  },
  hlasitost(percent) {
    nastav('hlasitost', percent);
    if (hlasitost) hlasitost.gain.value = nastavenia.hlasitost / 100;
  },
  okolie() {
    nastav('okolie', !nastavenia.okolie);
    if (!nastavenia.okolie && okolie) zvukOkolia(false);
    nacitajOkolie();
  },
};

function vykonaj(akcia, hodnota) {
  if (!ziskaj()) return;
  akcie[akcia](hodnota);
  ukazZaskrtnutia();
}

// The menu's shortcut of Zvuk.
export const prepni = () => vykonaj('zapnuty');

menu.addEventListener('click', (e) => {
  const b = e.target.closest('button[data-zvuk]');
  if (!b) return;
  for (const p of menu.querySelectorAll('.otvorene')) p.classList.remove('otvorene');
  vykonaj(b.dataset.zvuk, Number(b.dataset.hodnota));
  platno.focus({ preventScroll: true });
});

// For the tests and the curious.
export const stav = () => ({
  kontext: kontext ? kontext.state : 'none',
  nacitane,
  dlzky: Object.fromEntries(subory.map((s, i) => [s, zvuky[i] ? zvuky[i].length : 0])),
  zaznam: zaznam.slice(),
  okolie: okolie !== null,
  podVodou: modul !== null && modul.podVodou(),
});
