// The game module (nauvik.wasm, through emscripten's nauvik.js) as the page's other files use
// it: loaded once; its functions (the module's bindings, web/vazby_*.cpp) take and give plain
// values, strings and objects, with null for "none".
import NauvikModul from './nauvik.js';

export let modul = null;
// The scene is built: the menu, the keys and the page's storage may reach it.
export let bezi = false;

export async function nacitajModul() {
  modul = await NauvikModul();
  return modul;
}

export function spustene() {
  bezi = true;
}

// The bit of a key the rules read (hore, dole, vlavo, vpravo, fire, ctrl); none before the
// module is in.
let bityKlaves = null;
export function klavesa(meno) {
  if (modul === null) return 0;
  bityKlaves ??= modul.klavesy();
  return bityKlaves[meno];
}
