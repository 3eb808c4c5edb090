// The high-score table's proofs, away from the page's ticks: each entry's replay played again by
// a second instance of the game module, which the page has already loaded. A message
// {id, text, skore, level} is answered with {id, vysledok, ms}: vysledok the module's verdict
// {druh, cislo, sprava}, ms the time the replay took.
import NauvikModul from './nauvik.js';

const modul = NauvikModul();

onmessage = async (sprava) => {
  const m = await modul;
  const { id, text, skore, level } = sprava.data;
  const od = performance.now();
  const vysledok = m.dokaz(text, skore, level);
  const ms = performance.now() - od;
  postMessage({ id, vysledok, ms });
};
