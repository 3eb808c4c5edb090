// The high-score table's proofs, away from the page's ticks: each entry's replay played again by
// a second instance of the game module, which the page has already loaded. A message
// {id, text, skore, level} is answered with {id, vysledok, ms}: vysledok the row nauvik_dokaz
// gives, ms the time the replay took.
import NauvikModul from './nauvik.js';

const modul = NauvikModul();

onmessage = async (sprava) => {
  const m = await modul;
  const { id, text, skore, level } = sprava.data;
  const dlzka = m.lengthBytesUTF8(text) + 1;
  const adresa = m._malloc(dlzka);
  m.stringToUTF8(text, adresa, dlzka);
  const od = performance.now();
  const vysledok = m.UTF8ToString(m._nauvik_dokaz(adresa, skore, level));
  const ms = performance.now() - od;
  m._free(adresa);
  postMessage({ id, vysledok, ms });
};
