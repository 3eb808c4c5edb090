// A first-time player's hint over the demonstration: "F2 or tap to play", while no game runs
// and the notices are on; a tap on the playfield then starts one. The page shows it from its
// first paint, while the game still loads, so the largest thing it paints comes early.
import { oznamy } from './menu.js';
import { modul } from './modul.js';

const rada = document.getElementById('rada');
const platno = document.getElementById('platno');
let novaHra = () => {};

// Looked at twice a second.
function pozri() {
  rada.hidden = !oznamy() || modul.hraBezi();
}

rada.hidden = !oznamy();

platno.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'touch' && !rada.hidden) novaHra();
});

export function spusti(nova) {
  novaHra = nova;
  pozri();
  setInterval(pozri, 500);
}
