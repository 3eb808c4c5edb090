// The game module (nauvik.wasm, through emscripten's nauvik.js) as the page's other files use
// it: loaded once, and strings copied in and out of its memory.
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

export const text = (adresa) => modul.UTF8ToString(adresa);

// Calls f with the strings copied into the module's memory, and frees them after.
export function sTextami(texty, f) {
  const adresy = texty.map((t) => {
    const dlzka = modul.lengthBytesUTF8(t) + 1;
    const a = modul._malloc(dlzka);
    modul.stringToUTF8(t, a, dlzka);
    return a;
  });
  try { return f(...adresy); } finally { adresy.forEach((a) => modul._free(a)); }
}
