// The page's language: Slovak, the game's own, or one the desktop's translations have (the build
// writes preklady.js from app/preklady and web/preklady, one source for each text). Chosen in
// Nastavenia and kept in storage; until then by the browser's languages. The texts drawn inside
// the frame stay as on the desktop.
import { PREKLADY } from './preklady.js';
import * as ulozisko from './ulozisko.js';

const KLUC = 'nauvik.jazyk';
const JAZYKY = ['sk', ...Object.keys(PREKLADY)];
const menu = document.getElementById('menu');
const platno = document.getElementById('platno');

const nastavenie = ulozisko.citaj(KLUC, { jazyk: null }, (n) =>
  (n && (n.jazyk === null || JAZYKY.includes(n.jazyk)) ? { jazyk: n.jazyk } : null), 'language');

function podlaPrehliadaca() {
  for (const l of navigator.languages || [navigator.language]) {
    const j = String(l).toLowerCase().split('-')[0];
    if (JAZYKY.includes(j)) return j;
  }
  return 'en';
}

let jazyk = nastavenie.jazyk || podlaPrehliadaca();

export const aktualny = () => jazyk;

// A text in the page's language; %1, %2 ... take the numbers given.
export function t(text, ...cisla) {
  const p = jazyk === 'sk' ? text : (PREKLADY[jazyk][text] ?? text);
  return p.replace(/%([1-9])/g, (_, i) => String(cisla[i - 1]));
}

// A text node of the page as written: whole, or line by line (the About text).
function prelozUzol(sk) {
  if (jazyk === 'sk') return sk;
  const texty = PREKLADY[jazyk];
  const [, pred, jadro, za] = sk.match(/^(\s*)([\s\S]*?)(\s*)$/);
  if (jadro in texty) return pred + texty[jadro] + za;
  if (!sk.includes('\n')) return sk;
  return sk.split('\n').map((r) => texty[r] ?? texty[r + ' '] ?? texty[r.trimEnd()] ?? r).join('\n');
}

// The page's own texts and names, as written in Slovak.
const uzly = new Map();
const mena = [];
{
  const chodec = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = chodec.nextNode(); n; n = chodec.nextNode()) {
    if (n.nodeValue.trim() !== '' && !n.parentElement.closest('script, kbd, [data-jazyk]')) {
      uzly.set(n, n.nodeValue);
    }
  }
  for (const prvok of document.querySelectorAll('[aria-label], [title]')) {
    for (const a of ['aria-label', 'title']) {
      if (prvok.hasAttribute(a)) mena.push([prvok, a, prvok.getAttribute(a)]);
    }
  }
}

const posluchaci = [];
export function priZmene(f) {
  posluchaci.push(f);
}

function preloz() {
  document.documentElement.lang = jazyk;
  // Only what changes: each text set dirties the page's layout.
  for (const [uzol, sk] of uzly) {
    const text = prelozUzol(sk);
    if (uzol.nodeValue !== text) uzol.nodeValue = text;
  }
  for (const [prvok, a, sk] of mena) prvok.setAttribute(a, t(sk));
  for (const b of menu.querySelectorAll('[data-jazyk]')) {
    b.setAttribute('aria-checked', String(b.dataset.jazyk === jazyk));
  }
  for (const f of posluchaci) f(jazyk);
}

menu.addEventListener('click', (e) => {
  const b = e.target.closest('button[data-jazyk]');
  if (!b) return;
  for (const p of menu.querySelectorAll('.otvorene')) p.classList.remove('otvorene');
  jazyk = b.dataset.jazyk;
  nastavenie.jazyk = jazyk;
  ulozisko.uloz(KLUC, nastavenie, 'language');
  preloz();
  platno.focus({ preventScroll: true });
});

preloz();
