import * as ulozisko from './ulozisko.js';

const KLUC_NASTAVENI = 'nauvik.svet';
const NAJDLHSIA_ODPOVED = 30 * 1000;  // a server that does not answer by then has failed

// The world scores' choice, off by default, and the server's address. Served by nauvik-server itself (under /hra/), the page's own
// host is the world's table; elsewhere the server `make server-run` starts.
const predvolenaAdresa = () =>
  (location.pathname.startsWith('/hra/') ? location.origin + '/' : 'http://127.0.0.1:8077/');

export const nastavenia = ulozisko.citaj(KLUC_NASTAVENI,
  { verzia: 1, zapnute: false, adresa: predvolenaAdresa(), ponuknute: false },
  (n) => (n && n.verzia === 1 && typeof n.zapnute === 'boolean' && typeof n.ponuknute === 'boolean' &&
          typeof n.adresa === 'string' && platnaAdresa(n.adresa) ? n : null),
  'world score settings');

export function ulozNastavenia() {
  ulozisko.uloz(KLUC_NASTAVENI, nastavenia, 'world score settings');
}

// An http(s) address with a trailing slash, or null.
export function platnaAdresa(text) {
  let url;
  try { url = new URL(text.trim()); } catch (e) { return null; }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  url.search = '';
  url.hash = '';
  if (!url.pathname.endsWith('/')) url.pathname += '/';
  return url.href;
}

export const api = (cesta) => new URL('api/v1/' + cesta, nastavenia.adresa).href;

// A request to the world's server, given up (an exception) when it is not answered in time.
export const ziadaj = (cesta, volby = {}) =>
  fetch(api(cesta), { ...volby, signal: AbortSignal.timeout(NAJDLHSIA_ODPOVED) });

// A replay on the world's server may be watched (?replay=) while the choice is on.
export const povolenyPovod = (povod) =>
  nastavenia.zapnute && new URL(nastavenia.adresa).origin === povod;

// The answer's JSON, or null when it has none.
export async function odpovedJson(odpoved) {
  try { return await odpoved.json(); } catch (e) { return null; }
}
