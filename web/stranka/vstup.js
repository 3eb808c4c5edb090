// The player's hands: the keys held on the playfield, standard gamepads and the touch controls,
// read once a frame as the key bits the rules read, and the menu's actions pressed. Which key or
// button does what is the module's (the desktop's tables); this file hands it what the browser
// reports.
import * as dotyk from './dotyk.js';
import { modul } from './modul.js';

const platno = document.getElementById('platno');

// Ctrl or the command key first, as the desktop's shortcuts read them.
export const modifikator = (e) => (e.ctrlKey || e.metaKey ? 'ctrl' : e.altKey ? 'alt' : '');

// What the key does, from the module: {herna, akcia, hodnota}; nothing before the module is in.
export function ucinok(e, dole) {
  if (!modul) return { herna: false, akcia: null, hodnota: null };
  return modul.klavesa(e.code, dole, modifikator(e));
}

// The menu's side: whether it has an item, and doing it.
let maAkciu = () => false;
let vykonajAkciu = () => {};
export function priAkcii(ma, vykonaj) {
  maAkciu = ma;
  vykonajAkciu = vykonaj;
}

// ---- Keyboard: only while the canvas has the focus; everything released when it goes. A key
// of a menu item does it once a press, never the browser's own thing.
platno.addEventListener('keydown', (e) => {
  const k = ucinok(e, true);
  if (k.herna) e.preventDefault();
  if (!k.akcia || !maAkciu(k.akcia)) return;
  e.preventDefault();
  if (!e.repeat) vykonajAkciu(k.akcia, k.hodnota ?? undefined);
});
platno.addEventListener('keyup', (e) => {
  const k = ucinok(e, false);
  if (k.herna || (k.akcia && maAkciu(k.akcia))) e.preventDefault();
});

export const pustiVsetko = () => { if (modul) modul.pustiKlavesy(); };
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
  if (document.activeElement !== platno) pustiVsetko();
  return modul.bityKlavesnice();
}

// ---- Gamepads in the standard mapping, asked for only once the browser has told of one: the
// first question alone is a long wait.
let ovladacPripojeny = false;
window.addEventListener('gamepadconnected', () => { ovladacPripojeny = true; });

export function pady() {
  const vsetky = ovladacPripojeny && navigator.getGamepads ? navigator.getGamepads() : [];
  return Array.from(vsetky).filter((p) => p && p.mapping === 'standard');
}

const ovladace = () => modul.ovladace(pady().map((p) => ({
  tlacidla: Array.from(p.buttons, (b) => Boolean(b && b.pressed)),
  x: p.axes[0] || 0,
  y: p.axes[1] || 0,
})));

// What the hands hold now: the key bits, and the menu actions of buttons pressed since the
// last call. A gamepad in use puts the touch controls away.
export function citaj() {
  const pad = ovladace();
  if (pad.bity !== 0 || pad.akcie.length > 0) dotyk.ukaz(false);
  const prsty = dotyk.citaj();
  return { bity: pad.bity | bityKlaves() | prsty.bity, akcie: [...pad.akcie, ...prsty.akcie] };
}
