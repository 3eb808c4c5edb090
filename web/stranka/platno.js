// The playfield: the module's 640 x 480 frame put on the canvas with the frame's texts written
// over it in the browser's fonts, and the canvas scaled to the room the page has.
import { modul } from './modul.js';

const SIRKA = 640;
const VYSKA = 480;

const platno = document.getElementById('platno');
const kontext = platno.getContext('2d', { alpha: false });

let prvaSnimka = null;
let textyNaSnimke = [];  // where the last frame's texts went: fonts differ between systems

const farbaCss = (v) => `rgb(${v & 255},${(v >> 8) & 255},${(v >> 16) & 255})`;

// Paints the frame, with the pause label when paused.
export function kresli(pauza) {
  const snimka = modul.kresli(pauza);
  const body = new Uint8ClampedArray(snimka.buffer, snimka.byteOffset, snimka.byteLength);
  kontext.putImageData(new ImageData(body, SIRKA, VYSKA), 0, 0);
  textyNaSnimke = [];
  for (const t of modul.texty()) {
    kontext.font = `${t.vyska}px ${t.pismo}, "Liberation Sans", sans-serif`;
    const m = kontext.measureText(t.text);
    const sirka = Math.round(m.width);
    const hore = Math.round(m.fontBoundingBoxAscent);
    const dole = Math.round(m.fontBoundingBoxDescent);
    const lavo = t.naStred ? t.x - Math.trunc(sirka / 2) : t.x;
    if (t.vypln !== null) {
      kontext.fillStyle = farbaCss(t.vypln);
      kontext.fillRect(lavo, t.y, sirka, hore + dole);
    }
    kontext.fillStyle = farbaCss(t.farba);
    kontext.fillText(t.text, lavo, t.y + hore);
    textyNaSnimke.push({ x: lavo, y: t.y, sirka, vyska: hore + dole, naStred: t.naStred,
                         text: t.text });
  }
  if (prvaSnimka === null) prvaSnimka = performance.now();
}

export const casPrvejSnimky = () => prvaSnimka;
export const texty = () => textyNaSnimke;

// ---- The playfield as large as the room allows: a whole-number scale where at least 1x fits,
// crisp; a smaller one where it must shrink, smooth; in full screen the largest that fits.
export function prisposob() {
  const plocha = document.getElementById('plocha');
  const k = Math.min(plocha.clientWidth / SIRKA, plocha.clientHeight / VYSKA);
  const mierka = k >= 1 && !document.fullscreenElement ? Math.floor(k) : k;
  platno.style.width = SIRKA * mierka + 'px';
  platno.style.height = VYSKA * mierka + 'px';
  platno.classList.toggle('hladke', mierka < 1);
}
window.addEventListener('resize', prisposob);
document.addEventListener('fullscreenchange', prisposob);
