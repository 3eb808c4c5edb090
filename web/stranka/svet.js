// World scores: when the player switches them on, each named game of the score table goes with
// its replay to a nauvik-server, which plays it again before it counts. The module decides what
// is offered, queued and sent, and when (web/vazby_svet.cpp); here are the dialogs' hooks and
// the moments to try: at start, after each game, when the network comes back. With the choice
// off the page makes no request at all.
import { t } from './jazyk.js';
import { modul } from './modul.js';
import * as okna from './okna.js';
import { zabudniPosledne } from './svet_karta.js';
import { pokus, zastav } from './svet_odosielanie.js';
import { nacitajPredvoleny, nastavenia } from './svet_volba.js';

export { priOtvoreni } from './svet_karta.js';

// A replay on the world's server may be watched (?replay=) while the choice is on.
export const povolenyPovod = (povod) => modul.svetPovolenyPovod(povod);

const ponuka = document.getElementById('ponukaSveta');
const ponukaPoslat = document.getElementById('poslatDoSveta');
const menoDoTabulky = document.getElementById('meno');
let menoPovinne = false;
const povinneMeno = () => { menoDoTabulky.required = menoPovinne || ponukaPoslat.checked; };
ponukaPoslat.addEventListener('change', povinneMeno);

// Before the name dialog shows, the module's question: the offer when it makes one. With the
// choice on (or taken) the dialog wants a name; Cancel keeps the game local and unsent.
export function predMenom(otazka) {
  ponuka.hidden = !otazka.ponukaSveta;
  ponukaPoslat.checked = false;
  if (otazka.ponukaSveta) {
    document.getElementById('ponukaSvetaText').textContent =
        t('Poslat aj do svetovej tabulky (na server %1 sa posle meno, skore a zaznam tejto hry)',
          otazka.adresa);
  }
  menoPovinne = otazka.zapnute;
  povinneMeno();
}

export const ponukaPrijata = () => !ponuka.hidden && ponukaPoslat.checked;

// The module's answer to the name: a game queued is sent now.
export function poMene(vysledok) {
  ponuka.hidden = true;
  if (vysledok.chybaFronty !== null) {
    okna.ukazChybu(t('Hra sa neda zaradit na odoslanie do svetovej tabulky: %1', vysledok.chybaFronty));
    return;
  }
  pokus(true);
}

// After every game: what waits is tried again.
export function poHre() {
  pokus(true);
}

// The setting's dialog.
const oknoNastaveni = document.getElementById('nastaveniaSveta');
const volbaZapnute = document.getElementById('svetZapnute');
const volbaAdresa = document.getElementById('svetAdresa');

// The dialog says what keeps it from being taken, as the module finds it.
function overNastavenia() {
  const chyba = modul.svetChybaNastaveni(volbaZapnute.checked, volbaAdresa.value);
  volbaAdresa.setCustomValidity(chyba === null ? '' : t(chyba));
}

export async function ukazNastavenia() {
  await nacitajPredvoleny();  // the host's server, the address's default
  const n = nastavenia();
  volbaZapnute.checked = n.zapnute;
  volbaAdresa.value = n.adresa;
  overNastavenia();
  oknoNastaveni.returnValue = '';
  okna.ukaz(oknoNastaveni);
}

volbaAdresa.addEventListener('input', overNastavenia);
volbaZapnute.addEventListener('change', overNastavenia);

oknoNastaveni.addEventListener('close', () => {
  if (oknoNastaveni.returnValue !== 'ok') return;
  const { ulozene, zmenena } = modul.svetUlozNastavenia(volbaZapnute.checked, volbaAdresa.value);
  if (!ulozene) return;
  const n = nastavenia();
  if (zmenena) zabudniPosledne(n.adresa);
  if (n.zapnute) pokus(true);
  else zastav();
});

// Once the module is there: the host's server asked for, and what waits tried.
export function spusti() {
  menoDoTabulky.maxLength = modul.NAJDLHSIE_MENO;
  nacitajPredvoleny();
  pokus(true);
  window.addEventListener('online', () => pokus(true));
}
