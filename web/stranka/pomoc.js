// About's lines on the controls, written each time it opens in the page's language: the keys in
// use and the menu's shortcuts (the module's tables), the touch controls on a touch screen (from
// the controls themselves) and the controller's buttons while one is connected.
import * as dotyk from './dotyk.js';
import * as jazyk from './jazyk.js';
import { modul } from './modul.js';
import * as vstup from './vstup.js';

const ovladanie = document.getElementById('ovladanie');
let ukazane = false;

const kus = (k) => (k.preklad ? jazyk.t(k.text, k.cislo) : k.text);
const riadok = (r) => ` ${kus(r.popis)} : ${r.ovladace.map(kus).join(kus(r.spojka))}`;

// The page's own menu decides which shortcuts it has.
const maPolozku = (r) => {
  const b = r.akcia === 'zvuk' ? document.querySelector('#menu [data-zvuk="zapnuty"]')
    : document.querySelector(`#menu [data-akcia="${r.akcia}"]` +
                             (r.hodnota === null ? '' : `[data-hodnota="${r.hodnota}"]`));
  return b !== null && !b.disabled;
};

function dotykove() {
  const riadky = [` ${jazyk.t(document.getElementById('paka').getAttribute('aria-label'))} : ` +
                  jazyk.t('paka')];
  for (const b of document.querySelectorAll('#tlacidlaDotyku button')) {
    riadky.push(` ${jazyk.t(b.getAttribute('aria-label'))} : ${b.textContent}`);
  }
  return riadky;
}

function napis() {
  if (!modul) return;
  const p = modul.pomocOvladania();
  const riadky = [...p.klavesy.map(riadok), '', ...p.skratky.filter(maPolozku).map(riadok)];
  if (dotyk.naDotykovejObrazovke()) riadky.push('', jazyk.t('DOTYK :'), '', ...dotykove());
  if (vstup.pady().length > 0) riadky.push('', jazyk.t('GAMEPAD :'), '', ...p.ovladac.map(riadok));
  ovladanie.textContent = riadky.join('\n') + '\n';
}

export function ukazPomoc() {
  ukazane = true;
  napis();
}

jazyk.priZmene(() => { if (ukazane) napis(); });
