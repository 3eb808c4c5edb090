// The page's dialogs (About, the score table, the replays, a name for the table, an error).
// Each is modal; while one is open the game waits, as the desktop's does behind its menu, and
// when the last one closes the playfield has the keys again.

const platno = document.getElementById('platno');
const posluchaci = [];

export const otvorene = () => document.querySelector('dialog[open]') !== null;

// f(otvorene) whenever a dialog opens or closes, whoever opened it.
export function priZmene(f) {
  posluchaci.push(f);
}

export function ukaz(okno) {
  if (!okno.open) okno.showModal();
}

let bolo = false;
new MutationObserver(() => {
  const je = otvorene();
  if (je === bolo) return;
  bolo = je;
  for (const f of posluchaci) f(je);
}).observe(document.body, { subtree: true, attributes: true, attributeFilter: ['open'] });

for (const okno of document.querySelectorAll('dialog')) {
  okno.addEventListener('close', () => { if (!otvorene()) platno.focus({ preventScroll: true }); });
}

// An error the player should see: a file that cannot be played, nothing recorded yet.
export function ukazChybu(text) {
  console.warn('nauvik: ' + text);
  document.getElementById('chybaText').textContent = text;
  ukaz(document.getElementById('chyba'));
}
