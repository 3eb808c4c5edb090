// The score dialog's world tab: the world's best of a difficulty from the server (kept for when
// it cannot be reached) and the player's own sent games with their state and rank.
import { priZmene as priZmeneJazyka, t } from './jazyk.js';
import * as ulozisko from './ulozisko.js';
import { modul } from './modul.js';
import { priZmeneFronty } from './svet_odosielanie.js';
import { api, nastavenia, odpovedJson, ziadaj } from './svet_volba.js';

const KLUC_POSLEDNYCH = 'nauvik.svet.posledne';
const POCET_ZO_SVETA = 20;
const OBTIAZNOSTI = ['', 'lahka', 'normalna', 'tazka'];


const zalozky = Array.from(document.querySelectorAll('#zalozkySkore [role="tab"]'));
const zalozkaSveta = document.getElementById('zalozkaSvet');
const vyberObtiaznosti = document.getElementById('obtiaznostSveta');
const stavSveta = document.getElementById('stavSveta');

// What the world's table said last, by difficulty, for when the server cannot be reached.
let posledne = ulozisko.citaj(KLUC_POSLEDNYCH, { verzia: 1, adresa: '', obtiaznosti: {} },
  (p) => (p && p.verzia === 1 && typeof p.adresa === 'string' && p.obtiaznosti &&
          typeof p.obtiaznosti === 'object' ? p : null), 'last world scores');

function vyberZalozku(zalozka, fokus) {
  for (const z of zalozky) {
    const vybrana = z === zalozka;
    z.setAttribute('aria-selected', String(vybrana));
    z.tabIndex = vybrana ? 0 : -1;
    z.autofocus = vybrana;  // where the dialog puts the focus when it opens
    document.getElementById(z.getAttribute('aria-controls')).hidden = !vybrana;
  }
  if (fokus) zalozka.focus();
  if (zalozka === zalozkaSveta) ukazSvet();
}

for (const z of zalozky) {
  z.addEventListener('click', () => vyberZalozku(z, false));
  z.addEventListener('keydown', (e) => {
    const i = zalozky.indexOf(z);
    const ina = { ArrowRight: zalozky[(i + 1) % zalozky.length],
                  ArrowLeft: zalozky[(i + zalozky.length - 1) % zalozky.length],
                  Home: zalozky[0], End: zalozky[zalozky.length - 1] }[e.key];
    if (!ina) return;
    e.preventDefault();
    vyberZalozku(ina, true);
  });
}
vyberObtiaznosti.addEventListener('change', () => ukazSvet());

// The dialog opens on the tab chosen last; the world's is fetched again.
export function priOtvoreni(obtiaznost) {
  vyberObtiaznosti.value = String(obtiaznost);
  if (zalozkaSveta.getAttribute('aria-selected') === 'true') ukazSvet();
}

// The date in the player's time zone, to the minute.
function miestnyCas(d) {
  if (Number.isNaN(d.getTime())) return '';
  const dve = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${dve(d.getMonth() + 1)}-${dve(d.getDate())} ` +
         `${dve(d.getHours())}:${dve(d.getMinutes())}`;
}

function bunky(tr, hodnoty) {
  for (const h of hodnoty) {
    const td = document.createElement('td');
    td.textContent = h;  // names are the players' own text: never markup
    tr.append(td);
  }
}

// The page again, watching a replay of the world's server.
function prehraj(id) {
  const url = new URL(location.href);
  url.search = '';
  url.searchParams.set('replay', api('replays/' + id));
  location.assign(url.href);
}

function vypisSvet(zapisy) {
  const telo = document.getElementById('tabulkaSveta');
  telo.replaceChildren();
  for (const z of zapisy) {
    const tr = document.createElement('tr');
    bunky(tr, [`${z.rank}.`, z.name, z.score, z.level, miestnyCas(new Date(z.date))]);
    const td = document.createElement('td');
    if (modul.svetJeIdHry(z.id)) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = t('Prehrat');
      b.addEventListener('click', () => prehraj(z.id));
      td.append(b);
    }
    tr.append(td);
    telo.append(tr);
  }
  document.getElementById('ziadneSvetove').hidden = zapisy.length > 0;
}

function vypisMoje() {
  const telo = document.getElementById('mojeOdoslane');
  telo.replaceChildren();
  const moje = modul.svetMojeHry();
  for (const h of moje) {
    const tr = document.createElement('tr');
    tr.dataset.kluc = h.kluc;
    tr.dataset.stav = h.stav;
    bunky(tr, [h.meno, h.skore, h.level, t(OBTIAZNOSTI[h.obtiaznost]), h.datum.replace('T', ' '),
               h.parameter === null ? t(h.text) : t(h.text, h.parameter),
               h.poradie === null ? '' : `${h.poradie}.`]);
    telo.append(tr);
  }
  document.getElementById('mojeSvetove').hidden = moje.length === 0;
}

let ziadanie = 0;

async function ukazSvet() {
  vypisMoje();
  const { zapnute, adresa } = nastavenia();
  if (!zapnute) {
    stavSveta.textContent = t('Svetove skore su vypnute (Nastavenia > Svetove skore...).');
    vypisSvet([]);
    document.getElementById('ziadneSvetove').hidden = true;
    return;
  }
  const obtiaznost = vyberObtiaznosti.value;
  const ulozene = posledne.adresa === adresa ? posledne.obtiaznosti[obtiaznost] : undefined;
  const server = new URL(adresa).host;
  const ukazUlozene = (dovod) => {
    stavSveta.textContent = ulozene ? `${dovod} ${t('Zobrazene je posledne nacitane (%1).', ulozene.cas)}` : dovod;
    vypisSvet(ulozene ? ulozene.zapisy : []);
  };
  const cislo = ++ziadanie;
  stavSveta.textContent = t('Nacitava sa z %1 ...', server);
  let odpoved;
  let telo;
  try {
    odpoved = await ziadaj(api(`scores?difficulty=${obtiaznost}&limit=${POCET_ZO_SVETA}`));
    telo = await odpovedJson(odpoved);
  } catch (e) {
    if (cislo === ziadanie) ukazUlozene(t('Server %1 je nedostupny.', server));
    return;
  }
  if (cislo !== ziadanie) return;
  if (!odpoved.ok || !telo || !Array.isArray(telo.scores)) {
    ukazUlozene(t('Server %1 odpovedal chybou HTTP %2.', server, odpoved.status));
    return;
  }
  const zapisy = telo.scores.filter((z) => z && typeof z === 'object').map((z) => ({
    id: String(z.id), rank: Number(z.rank), name: String(z.name), score: Number(z.score),
    level: Number(z.level), date: String(z.date) }));
  const cas = miestnyCas(new Date());
  if (posledne.adresa !== adresa) posledne = { verzia: 1, adresa, obtiaznosti: {} };
  posledne.obtiaznosti[obtiaznost] = { cas, zapisy };
  ulozisko.uloz(KLUC_POSLEDNYCH, posledne, 'last world scores');
  stavSveta.textContent = t('Svetova tabulka z %1, %2.', server, cas);
  vypisSvet(zapisy);
}

const svetUkazany = () =>
  document.getElementById('skore').open && zalozkaSveta.getAttribute('aria-selected') === 'true';

// The own games' states follow the queue while the tab shows.
priZmeneFronty(() => { if (svetUkazany()) vypisMoje(); });
priZmeneJazyka(() => { if (svetUkazany()) ukazSvet(); });

// Another server: what the last one said is forgotten.
export function zabudniPosledne(adresa) {
  posledne = { verzia: 1, adresa, obtiaznosti: {} };
}
