// World scores: when the player switches them on, each named game of the score table goes with
// its replay to a nauvik-server, which plays it again before it counts. Every game to send is
// written to storage before its request starts and stays there until the server has given its
// verdict; what fails waits and is tried again (at start, after each game, when the network
// comes back, and after growing pauses). With the choice off the page makes no request at all.
import { t } from './jazyk.js';
import * as okna from './okna.js';
import { PREDPONA_HRY, zaradHru } from './svet_fronta.js';
import { zabudniPosledne } from './svet_karta.js';
import { pokus, zastav } from './svet_odosielanie.js';
import { nastavenia, platnaAdresa, ulozNastavenia } from './svet_volba.js';

export { povolenyPovod } from './svet_volba.js';
export { priOtvoreni } from './svet_karta.js';

const ponuka = document.getElementById('ponukaSveta');
const ponukaPoslat = document.getElementById('poslatDoSveta');
const menoDoTabulky = document.getElementById('meno');
const povinneMeno = () => { menoDoTabulky.required = nastavenia.zapnute || ponukaPoslat.checked; };
ponukaPoslat.addEventListener('change', povinneMeno);

// Before the name dialog shows: the choice offered once, the first time it is off. With the
// choice on (or taken) the dialog wants a name; Cancel keeps the game local and unsent.
export function predMenom(maZaznam) {
  const ponuknut = !nastavenia.zapnute && !nastavenia.ponuknute && maZaznam;
  ponuka.hidden = !ponuknut;
  ponukaPoslat.checked = false;
  if (ponuknut) {
    document.getElementById('ponukaSvetaText').textContent =
        t('Poslat aj do svetovej tabulky (na server %1 sa posle meno, skore a zaznam tejto hry)',
          nastavenia.adresa);
    nastavenia.ponuknute = true;
    ulozNastavenia();
  }
  povinneMeno();
}

// The name is confirmed: the game is queued (written before any request starts), then sent.
export function poMene(meno, zaznam, skore, level, obtiaznost, datum, kluc) {
  if (!ponuka.hidden && ponukaPoslat.checked && meno !== '') {  // not on Cancel
    nastavenia.zapnute = true;
    ulozNastavenia();
  }
  ponuka.hidden = true;
  if (!nastavenia.zapnute || meno === '' || !zaznam) return;
  try {
    zaradHru(PREDPONA_HRY + kluc,
             { verzia: 1, meno, skore, level, obtiaznost, datum, stav: 'caka', zaznam });
  } catch (e) {
    okna.ukazChybu(t('Hra sa neda zaradit na odoslanie do svetovej tabulky: %1', e.message));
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

export function ukazNastavenia() {
  volbaZapnute.checked = nastavenia.zapnute;
  volbaAdresa.value = nastavenia.adresa;
  volbaAdresa.setCustomValidity('');
  oknoNastaveni.returnValue = '';
  okna.ukaz(oknoNastaveni);
}

volbaAdresa.addEventListener('input', () => {
  volbaAdresa.setCustomValidity(platnaAdresa(volbaAdresa.value) ? '' :
    t('Adresa servera sa zacina http:// alebo https://.'));
});

oknoNastaveni.addEventListener('close', () => {
  if (oknoNastaveni.returnValue !== 'ok') return;
  const adresa = platnaAdresa(volbaAdresa.value);
  if (adresa === null) return;
  const zmenena = adresa !== nastavenia.adresa;
  nastavenia.zapnute = volbaZapnute.checked;
  nastavenia.adresa = adresa;
  ulozNastavenia();
  if (zmenena) zabudniPosledne(adresa);
  if (nastavenia.zapnute) pokus(true);
  else zastav();
});

window.addEventListener('online', () => pokus(true));
pokus(true);  // at start
