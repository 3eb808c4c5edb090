// The world's server as the page reaches it: the default its host names (svet.json beside the
// page, which the module reads), and requests with the module's time limit. The choice, the
// address and their checks are the module's.
import { modul } from './modul.js';

// Fetched at once, read by the module when it is there; a host without the file names none.
const predvoleny = fetch('svet.json', { cache: 'no-cache' })
  .then((o) => (o.ok ? o.text() : null))
  .catch(() => null);

// Waits for the host's answer and hands it to the module once; said on the console when it is
// wrong.
let nacitany = null;
export function nacitajPredvoleny() {
  nacitany ??= predvoleny.then((text) => {
    if (text === null) return;
    const chyba = modul.svetPredvoleny(text, location.origin);
    if (chyba !== null) console.warn(`nauvik: svet.json names no world score server: ${chyba}`);
  });
  return nacitany;
}

export const nastavenia = () => modul.svetNastavenia();

export const api = (cesta) => new URL('api/v1/' + cesta, nastavenia().adresa).href;

// A request to the world's server, given up (an exception) when it is not answered in time.
export const ziadaj = (url, volby = {}) =>
  fetch(url, { ...volby, signal: AbortSignal.timeout(modul.svetCakanie()) });

// The answer's JSON, or null when it has none.
export async function odpovedJson(odpoved) {
  try { return await odpoved.json(); } catch (e) { return null; }
}
