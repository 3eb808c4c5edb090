// High scores: the game module keeps the table and its rules; the page keeps its text in
// localStorage, shows it, proves each entry's replay in a worker, and asks a finished game
// that enters it for its name.
import { modul } from './modul.js';
import { t } from './jazyk.js';
import * as okna from './okna.js';
import * as svet from './svet.js';
import * as ulozisko from './ulozisko.js';
import { PRIPONA, prehrajText, textZaznamu } from './zaznamy.js';

const KLUC_SKORE = 'nauvik.skore';
const KLUC_ZAZNAMU_SKORE = 'nauvik.skore.zaznam.';
const OBTIAZNOSTI = ['', 'lahka', 'normalna', 'tazka'];
// Each verdict in the page's language, as the desktop's table says it: the word in the cell,
// the why (with the tick, the line or the rules' version) over it.
const DOKAZ = {
  dokazane: () => [t('overene'), t('Zaznam hry prehraty znova dava presne toto skore a level.')],
  rozchod: (cislo) => [t('nezhoduje sa'), t('Zaznam prehraty znova sa od tiku %1 rozchadza s hrou, ' +
                                            'ktoru zaznamenal: toto skore z neho nevyjde.', cislo)],
  poskodeny: (cislo) => [t('poskodeny zaznam'), t('Zaznam sa neda precitat (riadok %1).', cislo)],
  iny: () => [t('ina hra'), t('Zaznam patri inej hre ako tato.')],
  inePravidla: (cislo) => [t('ine pravidla'),
                           t('Hra bola zaznamenana s inymi pravidlami (verzia %1).', cislo)],
};
// Every verdict has its words: checked once the module is in.
function skontrolujSlova() {
  for (const druh of modul.druhyDokazu()) {
    if (!(druh in DOKAZ)) console.error(`nauvik: the proofs' verdict '${druh}' has no words on the page`);
  }
}

const koniecHry = document.getElementById('koniecHry');
const oknoSkore = document.getElementById('skore');

export function nacitajSkore() {
  skontrolujSlova();
  let ulozene = null;
  try { ulozene = localStorage.getItem(KLUC_SKORE); } catch (e) { return; }
  if (ulozene === null) return;
  const poskodene = modul.skoreNacitaj(ulozene);
  if (poskodene !== null) {
    const bokom = ulozisko.odlozPoskodene(KLUC_SKORE, ulozene);
    console.warn(`nauvik: the score table in localStorage '${KLUC_SKORE}' is damaged at line ` +
                 `${poskodene.riadok} (${poskodene.chyba}); what could be ` +
                 `read is kept, the old text is kept as '${bokom}'`);
    ulozSkore();
  }
}

function ulozSkore() {
  try { localStorage.setItem(KLUC_SKORE, modul.skoreText()); } catch (e) {
    console.warn('nauvik: the score table cannot be saved: ' + e.message);
  }
}

export function ukazSkore() {
  const telo = document.getElementById('tabulkaSkore');
  telo.replaceChildren();
  modul.skoreZapisy().forEach((z, i) => {
    const tr = document.createElement('tr');
    for (const bunka of [`${i + 1}.`, z.meno, z.skore, z.level, t(OBTIAZNOSTI[z.obtiaznost]),
                         z.datum.replace('T', ' ')]) {
      const td = document.createElement('td');
      td.textContent = bunka;
      tr.append(td);
    }
    const dokaz = document.createElement('td');
    dokaz.className = 'dokaz';
    const prehrat = document.createElement('td');
    tr.append(dokaz, prehrat);
    const zaznam = z.zaznam === null ? null : localStorage.getItem(KLUC_ZAZNAMU_SKORE + z.zaznam);
    if (zaznam === null) {
      dokaz.textContent = t('bez zaznamu');
      dokaz.title = t('Zaznam tejto hry sa nenasiel.');
    } else {
      dokazuj(zaznam, z.skore, z.level, dokaz);
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = t('Prehrat');
      b.addEventListener('click', () => {
        oknoSkore.close();
        prehrajText(zaznam, z.zaznam);
      });
      prehrat.append(b);
    }
    telo.append(tr);
  });
  document.getElementById('ziadneSkore').hidden = telo.children.length > 0;
  svet.priOtvoreni(modul.obtiaznost());
  okna.ukaz(oknoSkore);
}

// Each entry's replay is played again in a worker of its own; the entry says what came of it.
// Nothing is removed for failing.
let dokazovac = null;
const cakajuceDokazy = new Map();
const casyDokazov = [];
let dalsiDokaz = 0;

export const casy = () => casyDokazov;

function dokazuj(zaznam, skore, level, bunka) {
  if (dokazovac === null) {
    dokazovac = new Worker('dokaz.js', { type: 'module' });
    dokazovac.onmessage = (e) => {
      const { id, vysledok, ms } = e.data;
      const { druh, cislo, sprava } = vysledok;
      const b = cakajuceDokazy.get(id);
      cakajuceDokazy.delete(id);
      casyDokazov.push({ ms, druh, cislo, sprava });
      [b.textContent, b.title] = DOKAZ[druh](cislo);
    };
    dokazovac.onerror = (e) => {
      console.error('nauvik: the replays cannot be checked: ' + e.message);
      for (const b of cakajuceDokazy.values()) b.textContent = t('neda sa overit');
      cakajuceDokazy.clear();
      dokazovac = null;
    };
  }
  const id = ++dalsiDokaz;
  cakajuceDokazy.set(id, bunka);
  bunka.textContent = t('overuje sa...');
  dokazovac.postMessage({ id, text: zaznam, skore, level });
}

oknoSkore.addEventListener('close', () => {
  // Proofs still running stop with the table: a replay may hold a very long game.
  if (dokazovac !== null && cakajuceDokazy.size > 0) {
    dokazovac.terminate();
    dokazovac = null;
    cakajuceDokazy.clear();
  }
});

// The module's question after a game over, when its tick says (a paused page ticks not, so it
// asks not): what waits for the world is tried, and a game that enters the table asks for its
// name, the last one used offered; Cancel keeps it unnamed. Its replay is copied for the table,
// out of reach of the newest-50 rule.
export function otazkaNaMeno(otazka) {
  svet.poHre();
  if (!otazka.vojde) return;
  const menoZaznamu = otazka.zaznam;
  let subor = '';
  const zaznam = menoZaznamu && textZaznamu(menoZaznamu);
  if (zaznam) {
    try {
      localStorage.setItem(KLUC_ZAZNAMU_SKORE + menoZaznamu + PRIPONA, zaznam);
      subor = menoZaznamu + PRIPONA;
    } catch (e) {
      console.warn('nauvik: the replay of a high score cannot be saved: ' + e.message);
    }
  }
  // The desktop's words: the result, then the name's label.
  const [vysledok, vyzva] = t('KONIEC HRY: %1 bodov, level %2.\nMeno do tabulky:', otazka.skore,
                              otazka.level).split('\n');
  document.getElementById('koniecHryText').textContent = vysledok;
  document.getElementById('menoDoTabulky').textContent = vyzva;
  const meno = document.getElementById('meno');
  meno.value = otazka.meno;
  koniecHry.returnValue = '';
  koniecHry.addEventListener('close', () => {
    const odpoved = modul.odpovedNaMeno(koniecHry.returnValue === 'ok', meno.value,
                                        svet.ponukaPrijata(), subor);
    if (odpoved === null) return;
    svet.poMene(odpoved);
    ulozSkore();
    ukazSkore();
  }, { once: true });
  svet.predMenom(otazka);
  okna.ukaz(koniecHry);
}
