// A first-time player's hint over the demonstration: "F2 or tap to play", while no game runs
// and the notices are on; a tap on the playfield then starts one.
import { oznamy } from './menu.js';
import { modul } from './modul.js';

const rada = document.getElementById('rada');
const platno = document.getElementById('platno');
let novaHra = () => {};

const hraBezi = () => modul.UTF8ToString(modul._nauvik_stav()).split(' ', 7)[6] === '1';

// Looked at twice a second: whether a game runs is in the state's first line.
function pozri() {
  rada.hidden = !oznamy() || hraBezi();
}

platno.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'touch' && !rada.hidden) novaHra();
});

export function spusti(nova) {
  novaHra = nova;
  pozri();
  setInterval(pozri, 500);
}
