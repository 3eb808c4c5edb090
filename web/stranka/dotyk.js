// Touch controls: a stick for the eight directions on one side, "use the weapon" and "change the
// weapon" on the other, and a pause button. They hold the same key bits the keyboard does, so
// the rules and the replays see no difference; every finger counts on its own, so the diver can
// swim and throw the harpoon at once. Shown where there is a touch screen, hidden after a key or
// a gamepad's input, shown again at the next touch.
import { klavesa } from './modul.js';

const dotyk = document.getElementById('dotyk');
const paka = document.getElementById('paka');
const hlavica = paka.querySelector('.hlavica');
const MRTVA_ZONA = 0.2;  // of the stick's radius: a thumb at rest holds nothing

const prsty = new Map();  // pointerId -> the bits that finger holds
const akcie = [];         // the pause button's presses since the last frame

// The eight directions by the angle's octant, clockwise from the right (y points down).
const SMERY = [['vpravo'], ['vpravo', 'dole'], ['dole'], ['vlavo', 'dole'], ['vlavo'],
               ['vlavo', 'hore'], ['hore'], ['vpravo', 'hore']];

function smer(e) {
  const r = paka.getBoundingClientRect();
  const polomer = r.width / 2;
  const dx = e.clientX - (r.left + polomer);
  const dy = e.clientY - (r.top + polomer);
  const vzdialenost = Math.hypot(dx, dy);
  const k = Math.min(1, polomer / Math.max(vzdialenost, 1)) * 0.6;
  hlavica.style.transform = `translate(${dx * k}px, ${dy * k}px)`;
  if (vzdialenost < polomer * MRTVA_ZONA) return 0;
  return SMERY[Math.round(Math.atan2(dy, dx) / (Math.PI / 4)) & 7]
      .reduce((bity, meno) => bity | klavesa(meno), 0);
}

function drz(prvok, bity) {
  prvok.addEventListener('pointerdown', (e) => {
    e.preventDefault();  // no focus taken, no mouse events made up
    prvok.setPointerCapture(e.pointerId);
    prsty.set(e.pointerId, bity(e));
    prvok.classList.add('stlacene');
  });
  prvok.addEventListener('pointermove', (e) => {
    if (prsty.has(e.pointerId)) prsty.set(e.pointerId, bity(e));
  });
  const pusti = (e) => {
    if (!prsty.delete(e.pointerId)) return;
    if (prvok === paka) hlavica.style.transform = '';
    prvok.classList.remove('stlacene');
  };
  for (const u of ['pointerup', 'pointercancel', 'lostpointercapture']) prvok.addEventListener(u, pusti);
}

drz(paka, smer);
for (const b of dotyk.querySelectorAll('[data-klavesa]')) drz(b, () => klavesa(b.dataset.klavesa));
for (const b of dotyk.querySelectorAll('[data-prikaz]')) {
  b.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    akcie.push(b.dataset.prikaz);
  });
}

// The pause button shows what a press does: pause while the game runs, play on while it waits.
const tlacidloPauzy = dotyk.querySelector('[data-prikaz="pauza"]');
export function ukazPauzu(pauza) {
  tlacidloPauzy.textContent = pauza ? '\u25B6\uFE0E' : '\u275A\u275A';
  tlacidloPauzy.setAttribute('aria-pressed', String(pauza));
}

export function ukaz(ano) {
  if (dotyk.hidden !== ano) return;
  dotyk.hidden = !ano;
  if (!ano) prsty.clear();
}

// A touch screen: About names the touch controls too.
export const naDotykovejObrazovke = () =>
  navigator.maxTouchPoints > 0 || matchMedia('(any-pointer: coarse)').matches;

if (naDotykovejObrazovke()) ukaz(true);
document.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') ukaz(true); }, true);
document.addEventListener('keydown', () => ukaz(false), true);

// The bits the fingers hold now, and the buttons pressed since the last call.
export function citaj() {
  let bity = 0;
  for (const b of prsty.values()) bity |= b;
  return { bity, akcie: akcie.splice(0) };
}
