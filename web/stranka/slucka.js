// The timer: a 15 ms accumulator over the display's frames. Ticks stay whole; a stall costs at
// most a few ticks of catch-up; the player's pause, an open dialog or a hidden page stops the
// clock, and it starts again with no catch-up.
import { modul } from './modul.js';
import * as okna from './okna.js';
import { kresli } from './platno.js';
import { otazkaNaMeno } from './skore.js';
import * as vstup from './vstup.js';
import * as zvuk from './zvuk.js';

const INTERVAL = 15;         // ms per tick, as the desktop's timer
const NAJVIAC_DOHANANIE = 4; // ticks at most in one frame after a stall; the rest is dropped

const parametre = new URLSearchParams(location.search);
const zastavNa = parametre.has('zastav') ? Number(parametre.get('zastav')) : Infinity;

export let pauza = false;  // the player's, from the menu
let zasoba = 0;
let posledny = null;
let akciaOvladaca = () => {};

const stoji = () => pauza || okna.otvorene();

export function prepniPauzu() {
  pauza = !pauza;
  posledny = null;
  zvuk.pozastav(stoji());
  kresli(pauza);  // the same game with the pause label over it, or without it
}

okna.priZmene(() => {
  posledny = null;
  zvuk.pozastav(stoji());
});
document.addEventListener('visibilitychange', () => { posledny = null; });

function snimka(teraz) {
  requestAnimationFrame(snimka);
  const { bity, akcie } = vstup.citaj();
  for (const akcia of akcie) akciaOvladaca(akcia);
  if (stoji() || document.hidden || posledny === null) {
    posledny = teraz;
    return;
  }
  zasoba = Math.min(zasoba + (teraz - posledny), NAJVIAC_DOHANANIE * INTERVAL);
  posledny = teraz;
  let tiky = 0;
  while (zasoba >= INTERVAL && modul.tiky() < zastavNa) {
    zasoba -= INTERVAL;
    modul.tik(bity, teraz);
    ++tiky;
    // The name question comes when the session's ticks say; its dialog holds the game.
    const otazka = modul.otazkaNaMeno();
    if (otazka !== null) otazkaNaMeno(otazka);
    if (stoji()) break;
  }
  zvuk.poTikoch();
  if (tiky > 0) kresli(pauza);
}

// Runs the clock from the next frame; a gamepad's menu button calls akcia with its action.
export function spusti(akcia) {
  akciaOvladaca = akcia;
  requestAnimationFrame(snimka);
}
