// The player's hands: the keys held on the playfield, a standard gamepad and the touch controls,
// read once a frame as the key bits the rules read, and the menu buttons pressed.
import * as dotyk from './dotyk.js';
import { klavesa } from './modul.js';

const platno = document.getElementById('platno');

// Game keys by KeyboardEvent.code.
const HERNE_KLAVESY = {
  ArrowUp: 'hore', KeyK: 'hore', Numpad8: 'hore',
  ArrowDown: 'dole', KeyJ: 'dole', Numpad2: 'dole',
  ArrowLeft: 'vlavo', KeyH: 'vlavo', Numpad4: 'vlavo',
  ArrowRight: 'vpravo', KeyL: 'vpravo', Numpad6: 'vpravo',
  Space: 'fire', KeyZ: 'fire',
  ControlLeft: 'ctrl', ControlRight: 'ctrl',
};

export const jeHernaKlavesa = (e) => e.code in HERNE_KLAVESY;

// ---- Keyboard: only while the canvas has the focus; everything released when it goes.
const drzane = new Set();

platno.addEventListener('keydown', (e) => {
  if (!jeHernaKlavesa(e)) return;
  e.preventDefault();
  drzane.add(e.code);
});
platno.addEventListener('keyup', (e) => {
  if (jeHernaKlavesa(e)) e.preventDefault();
  drzane.delete(e.code);
});

export const pustiVsetko = () => { drzane.clear(); };
platno.addEventListener('blur', pustiVsetko);
window.addEventListener('blur', pustiVsetko);
document.addEventListener('visibilitychange', () => { if (document.hidden) pustiVsetko(); });
// A click anywhere but the menu, a dialog or the touch controls gives the playfield the keys
// back (and is not let take them to the page itself).
document.addEventListener('pointerdown', (e) => {
  if (e.target.closest('#menu, dialog, #dotyk')) return;
  e.preventDefault();
  platno.focus({ preventScroll: true });
});

function bityKlaves() {
  if (document.activeElement !== platno) drzane.clear();
  let bity = 0;
  for (const k of drzane) bity |= klavesa(HERNE_KLAVESY[k]);
  return bity;
}

// ---- Gamepad, in the standard mapping: d-pad or left stick to move, A fires, X changes the
// weapon, Start pauses, Back starts a new game.
// Asked for only once the browser has told of one: the first question alone is a long wait.
let tlacidlaOvladaca = new Set();
let ovladacPripojeny = false;
window.addEventListener('gamepadconnected', () => { ovladacPripojeny = true; });

function ovladac() {
  let bity = 0;
  const stlacene = new Set();
  const pady = ovladacPripojeny && navigator.getGamepads ? navigator.getGamepads() : [];
  for (const p of pady) {
    if (!p || p.mapping !== 'standard') continue;
    const b = (i) => p.buttons[i] && p.buttons[i].pressed;
    if (b(12) || p.axes[1] < -0.5) bity |= klavesa('hore');
    if (b(13) || p.axes[1] > 0.5) bity |= klavesa('dole');
    if (b(14) || p.axes[0] < -0.5) bity |= klavesa('vlavo');
    if (b(15) || p.axes[0] > 0.5) bity |= klavesa('vpravo');
    if (b(0)) bity |= klavesa('fire');
    if (b(2)) bity |= klavesa('ctrl');
    if (b(9)) stlacene.add('pauza');
    if (b(8)) stlacene.add('nova');
  }
  const nove = [...stlacene].filter((akcia) => !tlacidlaOvladaca.has(akcia));
  tlacidlaOvladaca = stlacene;
  return { bity, akcie: nove };
}

// What the hands hold now: the key bits, and the menu actions of buttons pressed since the
// last call. A gamepad in use puts the touch controls away.
export function citaj() {
  const pad = ovladac();
  if (pad.bity !== 0 || pad.akcie.length > 0) dotyk.ukaz(false);
  const prsty = dotyk.citaj();
  return { bity: pad.bity | bityKlaves() | prsty.bity, akcie: [...pad.akcie, ...prsty.akcie] };
}
