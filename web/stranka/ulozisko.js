// The page's settings in localStorage, one JSON entry each: read with a check of their own, and
// a damaged entry kept aside under a key of its own (never overwritten, never deleted) while the
// defaults are used.

// Keeps a damaged entry under a key of its own, so that no earlier one is overwritten; returns
// that key.
export function odlozPoskodene(kluc, text) {
  const bokom = `${kluc}.poskodene.${new Date().toISOString()}`;
  try { localStorage.setItem(bokom, text); } catch (e) { /* storage full: nothing more to do */ }
  return bokom;
}

// The entry kluc as platne makes it from its JSON (null: not valid), or a copy of predvolby
// when there is none, storage cannot be read, or the entry is damaged; opis names it.
export function citaj(kluc, predvolby, platne, opis) {
  let text = null;
  try { text = localStorage.getItem(kluc); } catch (e) { return { ...predvolby }; }
  if (text === null) return { ...predvolby };
  try {
    const hodnota = platne(JSON.parse(text));
    if (hodnota) return hodnota;
  } catch (e) { /* falls through to the defaults */ }
  const bokom = odlozPoskodene(kluc, text);
  console.warn(`nauvik: the ${opis} entry in localStorage '${kluc}' is damaged; using the ` +
               `defaults, the old entry is kept as '${bokom}'`);
  return { ...predvolby };
}

export function uloz(kluc, hodnota, opis) {
  try { localStorage.setItem(kluc, JSON.stringify(hodnota)); } catch (e) {
    console.warn(`nauvik: the ${opis} cannot be saved: ` + e.message);
  }
}
