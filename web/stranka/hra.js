// The page around the game: loads the pictures into the game module, runs the ticks from
// requestAnimationFrame, reads keyboard and gamepad, paints each frame on the canvas, and keeps
// the menu and its settings.
'use strict';

(() => {
  const INTERVAL = 15;         // ms per tick, as the desktop's timer
  const NAJVIAC_DOHANANIE = 4; // ticks at most in one frame after a stall; the rest is dropped
  const SIRKA = 640;
  const VYSKA = 480;

  // Held game keys by KeyboardEvent.code, as bits: up, down, left, right, fire, ctrl.
  const HERNE_KLAVESY = {
    ArrowUp: 0, KeyK: 0, Numpad8: 0,
    ArrowDown: 1, KeyJ: 1, Numpad2: 1,
    ArrowLeft: 2, KeyH: 2, Numpad4: 2,
    ArrowRight: 3, KeyL: 3, Numpad6: 3,
    Space: 4, KeyZ: 4,
    ControlLeft: 5, ControlRight: 5,
  };
  const PRIKAZ = { nova: 0, obtiaznost: 1, skryvaju: 2 };

  const platno = document.getElementById('platno');
  const kontext = platno.getContext('2d', { alpha: false });
  const sprava = document.getElementById('sprava');
  const oHre = document.getElementById('oHre');
  const parametre = new URLSearchParams(location.search);
  const zastavNa = parametre.has('zastav') ? Number(parametre.get('zastav')) : Infinity;

  let modul = null;
  let bezi = false;  // the scene is built: the menu and the keys may reach it
  let pauza = false;
  let zasoba = 0;
  let posledny = null;
  let prvaSnimka = null;
  let textyNaSnimke = [];  // where the last frame's texts went: fonts differ between systems
  const drzane = new Set();
  let tlacidlaOvladaca = new Set();

  // ---- Settings: localStorage, one JSON entry; a damaged one is kept aside and gives defaults.
  const KLUC_NASTAVENI = 'nauvik.nastavenia';
  const PREDVOLBY = { verzia: 1, obtiaznost: 2, vidiZaPrekazky: true, ukazFPS: false };

  const nastavenia = nauvikUlozisko.citaj(KLUC_NASTAVENI, PREDVOLBY, (n) =>
    (n && n.verzia === 1 && [1, 2, 3].includes(n.obtiaznost) &&
     typeof n.vidiZaPrekazky === 'boolean' && typeof n.ukazFPS === 'boolean' ? n : null),
  'settings');

  function ulozNastavenia() {
    nauvikUlozisko.uloz(KLUC_NASTAVENI, nastavenia, 'settings');
  }

  // ---- High scores: the game module keeps the table; the page keeps its text in localStorage.
  const KLUC_SKORE = 'nauvik.skore';
  const koniecHry = document.getElementById('koniecHry');
  const oknoSkore = document.getElementById('skore');

  function nacitajSkore() {
    let text = null;
    try { text = localStorage.getItem(KLUC_SKORE); } catch (e) { return; }
    if (text === null) return;
    const riadok = sTextami([text], (t) => modul._nauvik_skoreNacitaj(t));
    if (riadok !== 0) {
      const bokom = nauvikUlozisko.odlozPoskodene(KLUC_SKORE, text);
      console.warn(`nauvik: the score table in localStorage '${KLUC_SKORE}' is damaged at line ` +
                   `${riadok} (${modul.UTF8ToString(modul._nauvik_skoreChyba())}); what could be ` +
                   `read is kept, the old text is kept as '${bokom}'`);
      ulozSkore();
    }
  }

  // Calls f with the strings copied into the module's memory, and frees them after.
  function sTextami(texty, f) {
    const adresy = texty.map((t) => {
      const dlzka = modul.lengthBytesUTF8(t) + 1;
      const a = modul._malloc(dlzka);
      modul.stringToUTF8(t, a, dlzka);
      return a;
    });
    try { return f(...adresy); } finally { adresy.forEach((a) => modul._free(a)); }
  }

  function ulozSkore() {
    try { localStorage.setItem(KLUC_SKORE, modul.UTF8ToString(modul._nauvik_skoreText())); } catch (e) {
      console.warn('nauvik: the score table cannot be saved: ' + e.message);
    }
  }

  function ukazSkore() {
    const riadky = modul.UTF8ToString(modul._nauvik_skoreText()).split('\n').slice(1);
    const telo = document.getElementById('tabulkaSkore');
    telo.replaceChildren();
    riadky.filter((r) => r !== '').forEach((r, i) => {
      const [skore, level, obtiaznost, datum, subor, meno] = r.split('\t');
      const tr = document.createElement('tr');
      for (const bunka of [`${i + 1}.`, meno, skore, level, ['', 'lahka', 'normalna', 'tazka'][obtiaznost],
                           datum.replace('T', ' ')]) {
        const td = document.createElement('td');
        td.textContent = bunka;
        tr.append(td);
      }
      const dokaz = document.createElement('td');
      dokaz.className = 'dokaz';
      const prehrat = document.createElement('td');
      tr.append(dokaz, prehrat);
      const text = subor === '-' ? null : localStorage.getItem(KLUC_ZAZNAMU_SKORE + subor);
      if (text === null) {
        dokaz.textContent = 'no replay';
      } else {
        dokazuj(text, Number(skore), Number(level), dokaz);
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = 'Prehrat';
        b.addEventListener('click', () => {
          oknoSkore.close();
          prehrajText(text, subor);
        });
        prehrat.append(b);
      }
      telo.append(tr);
    });
    if (!oknoSkore.open) oknoSkore.showModal();
  }

  // Each entry's replay is played again in a worker of its own; the entry says what came of it.
  // Nothing is removed for failing.
  let dokazovac = null;
  const cakajuceDokazy = new Map();
  const casyDokazov = [];
  let dalsiDokaz = 0;
  function dokazuj(text, skore, level, bunka) {
    if (dokazovac === null) {
      dokazovac = new Worker('dokaz.js');
      dokazovac.onmessage = (e) => {
        const { id, druh, cislo, sprava: s, ms } = e.data;
        const b = cakajuceDokazy.get(id);
        cakajuceDokazy.delete(id);
        casyDokazov.push({ ms, druh, cislo });
        b.textContent = { dokazane: 'proved', rozchod: `does not reproduce (tick ${cislo})`,
                          poskodeny: `damaged replay (line ${cislo})`, iny: 'another game\'s replay' }[druh];
        b.title = s;
      };
      dokazovac.onerror = (e) => {
        console.error('nauvik: the replays cannot be checked: ' + e.message);
        for (const b of cakajuceDokazy.values()) b.textContent = 'cannot be checked';
        cakajuceDokazy.clear();
        dokazovac = null;
      };
    }
    const id = ++dalsiDokaz;
    cakajuceDokazy.set(id, bunka);
    bunka.textContent = 'checking...';
    dokazovac.postMessage({ id, text, skore, level });
  }

  // A finished game that enters the table asks for its name; Cancel keeps it unnamed. Its
  // replay is copied for the table, out of reach of the newest-50 rule.
  function hraSkoncila(skore, level, menoZaznamu) {
    if (!modul._nauvik_skoreVojde(skore)) return;
    let subor = '';
    const text = menoZaznamu && localStorage.getItem(KLUC_ZAZNAMU + menoZaznamu);
    if (text) {
      try {
        localStorage.setItem(KLUC_ZAZNAMU_SKORE + menoZaznamu + PRIPONA, text);
        subor = menoZaznamu + PRIPONA;
      } catch (e) {
        console.warn('nauvik: the replay of a high score cannot be saved: ' + e.message);
      }
    }
    const obtiaznost = modul._nauvik_obtiaznost();
    const d = new Date();
    const dve = (n) => String(n).padStart(2, '0');
    const datum = `${d.getFullYear()}-${dve(d.getMonth() + 1)}-${dve(d.getDate())}T` +
                  `${dve(d.getHours())}:${dve(d.getMinutes())}:${dve(d.getSeconds())}`;
    document.getElementById('koniecHryText').textContent = `KONIEC HRY: ${skore} bodov, level ${level}.`;
    const meno = document.getElementById('meno');
    koniecHry.returnValue = '';
    koniecHry.addEventListener('close', () => {
      const zadane = koniecHry.returnValue === 'ok' ? meno.value.trim() : '';
      sTextami([zadane, datum, subor],
               (m, d, z) => modul._nauvik_skorePridaj(m, skore, level, obtiaznost, d, z));
      ulozSkore();
      ukazSkore();
    }, { once: true });
    zatvorMenu();
    // Once the game-over panel has been seen a while, as on the desktop.
    setTimeout(() => { if (!koniecHry.open) koniecHry.showModal(); }, 2000);
  }

  // ---- Replays: every game recorded by the module in the desktop's replay format, each kept in
  // localStorage under a name of the desktop's kind (by the moment it was saved), the newest 50.
  const KLUC_ZAZNAMU = 'nauvik.zaznam.';
  const KLUC_ZAZNAMU_SKORE = 'nauvik.skore.zaznam.';
  const PRIPONA = '.replay';
  const NECHAT_ZAZNAMOV = 50;
  const MENO_ZAZNAMU = /^hra-[0-9]{8}-[0-9]{6}-[0-9]{3}-[0-9]{2}$/;
  let chybaUkladania = false;
  let chybaPrehravania = null;
  let rozohrana = null;  // the name of the replay kept of the game still going on, if any

  function menaZaznamov() {
    const mena = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const k = localStorage.key(i);
      if (k.startsWith(KLUC_ZAZNAMU) && MENO_ZAZNAMU.test(k.slice(KLUC_ZAZNAMU.length))) {
        mena.push(k.slice(KLUC_ZAZNAMU.length));
      }
    }
    return mena.sort();
  }

  // Whether a kept replay can be read; a damaged one is set aside (never deleted) and said once.
  function citatelny(meno) {
    const text = localStorage.getItem(KLUC_ZAZNAMU + meno);
    if (text !== null && sTextami([text], (t) => modul._nauvik_citatelny(t))) return true;
    if (text !== null) {
      const bokom = `${KLUC_ZAZNAMU}poskodeny.${meno}`;
      try {
        localStorage.setItem(bokom, text);
        localStorage.removeItem(KLUC_ZAZNAMU + meno);
        console.warn(`nauvik: the replay '${KLUC_ZAZNAMU + meno}' is damaged at line ` +
                     `${modul.UTF8ToString(modul._nauvik_chybaZaznamu())}; it is kept as '${bokom}'`);
      } catch (e) { /* storage full: it stays where it is */ }
    }
    return false;
  }

  // Keeps a finished game; returns its name, or null when the browser's storage will not take it.
  // The first game finished after a page came back is the one kept so far: it takes that name.
  function ulozZaznam(text) {
    const nahrad = rozohrana;
    rozohrana = null;
    try {
      return ulozVZasobe(text, nahrad);
    } catch (e) {
      if (!chybaUkladania) console.warn('nauvik: replays cannot be saved: ' + e.message);
      chybaUkladania = true;
      return null;
    }
  }

  // Under the name nahrad, if given, else under a new one.
  function ulozVZasobe(text, nahrad) {
    const d = new Date();
    const c = (n, k = 2) => String(n).padStart(k, '0');
    const cas = `hra-${d.getFullYear()}${c(d.getMonth() + 1)}${c(d.getDate())}-` +
                `${c(d.getHours())}${c(d.getMinutes())}${c(d.getSeconds())}-${c(d.getMilliseconds(), 3)}`;
    let meno = nahrad;
    for (let i = 0; meno === null; ++i) {
      if (localStorage.getItem(`${KLUC_ZAZNAMU}${cas}-${c(i)}`) === null) meno = `${cas}-${c(i)}`;
    }
    // A full storage gives up the oldest replays first, as the newest-50 rule would later.
    let ulozene = false;
    for (const stary of menaZaznamov()) {
      if (stary === meno) continue;  // the game's own earlier part, which this replay contains
      try {
        localStorage.setItem(KLUC_ZAZNAMU + meno, text);
        ulozene = true;
        break;
      } catch (e) {
        if (e.name !== 'QuotaExceededError') throw e;
        console.warn(`nauvik: the browser's storage is full: the oldest replay '${stary}' gives way`);
        if (citatelny(stary)) localStorage.removeItem(KLUC_ZAZNAMU + stary);
      }
    }
    if (!ulozene) localStorage.setItem(KLUC_ZAZNAMU + meno, text);
    const mena = menaZaznamov();
    for (let i = 0; mena.length - i > NECHAT_ZAZNAMOV; ++i) {
      if (citatelny(mena[i])) localStorage.removeItem(KLUC_ZAZNAMU + mena[i]);
    }
    return meno;
  }

  // Takes the games the module finished; returns the name of the last one kept.
  function zaberHotove() {
    let meno = null;
    for (let a = modul._nauvik_hotovyZaznam(); a !== 0; a = modul._nauvik_hotovyZaznam()) {
      meno = ulozZaznam(modul.UTF8ToString(a));
    }
    return meno;
  }

  // Watches a replay file's game; a damaged or foreign file is named with its line and fault.
  function prehrajText(text, odkial) {
    if (!sTextami([text], (t) => modul._nauvik_prehraj(t))) {
      ukazChybu(`${odkial}:${modul.UTF8ToString(modul._nauvik_chybaZaznamu())}`);
      return false;
    }
    chybaPrehravania = null;
    zaberHotove();
    return true;
  }

  function ukazChybu(text) {
    chybaPrehravania = text;
    console.warn('nauvik: ' + text);
    document.getElementById('chybaText').textContent = text;
    const okno = document.getElementById('chyba');
    if (!okno.open) okno.showModal();
  }

  async function prehrajSubor(subor) {
    prehrajText(await subor.text(), subor.name);
  }

  // Only a file on the page's own host: the page makes no request anywhere else.
  async function prehrajAdresu(adresa) {
    const url = new URL(adresa, location.href);
    if (url.origin !== location.origin) {
      ukazChybu(`${adresa}: not on this page's host; open it as a file instead`);
      return;
    }
    let odpoved;
    try {
      odpoved = await fetch(url);
    } catch (e) {
      ukazChybu(`${adresa}: cannot be read: ${e.message}`);
      return;
    }
    if (!odpoved.ok) {
      ukazChybu(`${adresa}: cannot be read: HTTP ${odpoved.status}`);
      return;
    }
    prehrajText(await odpoved.text(), adresa);
  }

  function stiahni(meno) {
    const text = localStorage.getItem(KLUC_ZAZNAMU + meno);
    if (text === null) return;
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    a.download = meno + PRIPONA;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  const oknoZaznamov = document.getElementById('zaznamy');
  const AKO = { koniecHry: 'koniec hry', nova: 'nova hra', odchod: 'odchod' };

  function ukazZaznamy() {
    const telo = document.getElementById('tabulkaZaznamov');
    telo.replaceChildren();
    for (const meno of menaZaznamov().filter(citatelny).reverse()) {
      const text = localStorage.getItem(KLUC_ZAZNAMU + meno);
      const k = text.match(/^([0-9]+) koniec ([0-9]+) ([0-9]+) ([0-9]+) ([a-zA-Z]+)$/m);
      const m = meno.match(/^hra-(....)(..)(..)-(..)(..)(..)/);
      const tr = document.createElement('tr');
      tr.dataset.meno = meno;
      for (const bunka of [`${m[1]}-${m[2]}-${m[3]} ${m[4]}:${m[5]}:${m[6]}`, k[2], k[4], k[3],
                           AKO[k[5]], `${k[1]} tikov`]) {
        const td = document.createElement('td');
        td.textContent = bunka;
        tr.append(td);
      }
      for (const [nazov, akcia] of [['Prehrat', () => { oknoZaznamov.close(); prehrajText(text, meno + PRIPONA); }],
                                    ['Stiahnut', () => stiahni(meno)]]) {
        const td = document.createElement('td');
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = nazov;
        b.dataset.akcia = nazov.toLowerCase();
        b.addEventListener('click', akcia);
        td.append(b);
        tr.append(td);
      }
      telo.append(tr);
    }
    document.getElementById('ziadneZaznamy').hidden = telo.children.length > 0;
    if (!oknoZaznamov.open) oknoZaznamov.showModal();
  }

  const vyberSuboru = document.getElementById('suborZaznamu');
  document.getElementById('otvorZaznam').addEventListener('click', () => vyberSuboru.click());
  vyberSuboru.addEventListener('change', () => {
    const subor = vyberSuboru.files[0];
    vyberSuboru.value = '';
    if (!subor) return;
    if (oknoZaznamov.open) oknoZaznamov.close();
    prehrajSubor(subor);
  });
  document.addEventListener('dragover', (e) => {
    if (e.dataTransfer && Array.from(e.dataTransfer.types).includes('Files')) e.preventDefault();
  });
  document.addEventListener('drop', (e) => {
    const subor = e.dataTransfer && e.dataTransfer.files[0];
    if (!subor) return;
    e.preventDefault();
    if (!bezi) return;
    if (oknoZaznamov.open) oknoZaznamov.close();
    prehrajSubor(subor).then(() => platno.focus());
  });
  // The game being played when the page is put away is kept as it stands, ended by quitting.
  // A page the browser keeps whole can come back: the game goes on, and its replay, when it
  // ends, takes the place of the one kept here, which it contains.
  window.addEventListener('pagehide', () => {
    if (!bezi) return;
    zaberHotove();
    modul._nauvik_doteraz();
    rozohrana = zaberHotove();
  });

  // ---- Menu
  const menu = document.getElementById('menu');
  const polozka = (akcia, hodnota) => menu.querySelector(
      `[data-akcia="${akcia}"]` + (hodnota === undefined ? '' : `[data-hodnota="${hodnota}"]`));

  function ukazZaskrtnutia() {
    polozka('pauza').setAttribute('aria-checked', String(pauza));
    polozka('vidi').setAttribute('aria-checked', String(nastavenia.vidiZaPrekazky));
    for (const o of [1, 2, 3]) {
      polozka('obtiaznost', o).setAttribute('aria-checked', String(nastavenia.obtiaznost === o));
    }
    polozka('fps').setAttribute('aria-checked', String(nastavenia.ukazFPS));
  }

  function zatvorMenu() {
    for (const p of menu.querySelectorAll('.otvorene')) p.classList.remove('otvorene');
  }

  const akcie = {
    nova() { modul._nauvik_prikaz(PRIKAZ.nova, 0); },
    pauza() {
      pauza = !pauza;
      posledny = null;  // the clock starts again when the pause ends: no catch-up
      nauvikZvuk.pozastav(pauza);
      ukazZaskrtnutia();
      kresli();  // the same game with the pause label over it, or without it
    },
    vidi() {
      nastavenia.vidiZaPrekazky = !nastavenia.vidiZaPrekazky;
      modul._nauvik_prikaz(PRIKAZ.skryvaju, nastavenia.vidiZaPrekazky ? 0 : 1);
      ulozNastavenia();
    },
    obtiaznost(o) {
      nastavenia.obtiaznost = o;
      modul._nauvik_prikaz(PRIKAZ.obtiaznost, o);
      ulozNastavenia();
    },
    fps() {
      nastavenia.ukazFPS = !nastavenia.ukazFPS;
      modul._nauvik_ukazFPS(nastavenia.ukazFPS ? 1 : 0);
      ulozNastavenia();
    },
    celaObrazovka() {
      const plocha = document.getElementById('plocha');
      if (document.fullscreenElement) document.exitFullscreen();
      else if (plocha.requestFullscreen) plocha.requestFullscreen().catch(() => {});
    },
    oHre() { if (!oHre.open) oHre.showModal(); },
    skore() { ukazSkore(); },
    zaznamy() { ukazZaznamy(); },
    otvorZaznam() { vyberSuboru.click(); },
    prehrat() {
      const meno = menaZaznamov().reverse().find(citatelny);
      if (meno === undefined) ukazChybu('No game has been recorded yet.');
      else prehrajText(localStorage.getItem(KLUC_ZAZNAMU + meno), meno + PRIPONA);
    },
  };

  function vykonaj(akcia, hodnota) {
    if (!bezi || !akcie[akcia]) return;
    akcie[akcia](hodnota);
    ukazZaskrtnutia();
  }

  menu.addEventListener('click', (e) => {
    const nazov = e.target.closest('.nazov-menu');
    if (nazov) {
      const p = nazov.parentElement;
      const bolo = p.classList.contains('otvorene');
      zatvorMenu();
      if (!bolo) p.classList.add('otvorene');
      return;
    }
    const b = e.target.closest('button[data-akcia]');
    if (!b || b.disabled) return;
    zatvorMenu();
    vykonaj(b.dataset.akcia, b.dataset.hodnota === undefined ? undefined : Number(b.dataset.hodnota));
    platno.focus();
  });
  menu.addEventListener('mouseover', (e) => {
    const nazov = e.target.closest('.nazov-menu');
    if (nazov && menu.querySelector('.otvorene') && !nazov.parentElement.classList.contains('otvorene')) {
      zatvorMenu();
      nazov.parentElement.classList.add('otvorene');
    }
  });
  document.addEventListener('pointerdown', (e) => { if (!menu.contains(e.target)) zatvorMenu(); });
  document.addEventListener('keydown', (e) => {
    if (e.code === 'Escape' && menu.querySelector('.otvorene')) {
      zatvorMenu();
      platno.focus();
      e.preventDefault();
    }
  });
  oHre.addEventListener('close', () => platno.focus());
  oknoSkore.addEventListener('close', () => {
    // Proofs still running stop with the table: a replay may hold a very long game.
    if (dokazovac !== null && cakajuceDokazy.size > 0) {
      dokazovac.terminate();
      dokazovac = null;
      cakajuceDokazy.clear();
    }
    platno.focus();
  });
  oknoZaznamov.addEventListener('close', () => platno.focus());
  document.getElementById('chyba').addEventListener('close', () => platno.focus());

  // ---- Keyboard: only while the canvas has the focus; everything released when it goes.
  function skratka(e) {
    if (e.ctrlKey || e.metaKey) return null;
    if (e.altKey) {
      const o = { Digit1: 1, Digit2: 2, Digit3: 3 }[e.code];
      return o ? ['obtiaznost', o] : null;
    }
    switch (e.code) {
      case 'F2': return ['nova'];
      case 'Escape': return ['pauza'];
      case 'F5': return ['vidi'];
      case 'KeyF': return ['fps'];
      default: return null;
    }
  }

  platno.addEventListener('keydown', (e) => {
    const s = skratka(e);
    if (s) {
      e.preventDefault();
      if (!e.repeat) vykonaj(...s);
      return;
    }
    if (e.code in HERNE_KLAVESY) {
      e.preventDefault();
      drzane.add(e.code);
    }
  });
  platno.addEventListener('keyup', (e) => {
    if (e.code in HERNE_KLAVESY || skratka(e)) e.preventDefault();
    drzane.delete(e.code);
  });
  const pustiVsetko = () => { drzane.clear(); };
  platno.addEventListener('blur', pustiVsetko);
  window.addEventListener('blur', pustiVsetko);
  platno.addEventListener('pointerdown', () => platno.focus());

  // ---- Gamepad, in the standard mapping: d-pad or left stick to move, A fires, X changes the
  // weapon, Start pauses, Back starts a new game.
  function ovladac() {
    let bity = 0;
    const nove = new Set();
    const pady = navigator.getGamepads ? navigator.getGamepads() : [];
    for (const p of pady) {
      if (!p || p.mapping !== 'standard') continue;
      const b = (i) => p.buttons[i] && p.buttons[i].pressed;
      if (b(12) || p.axes[1] < -0.5) bity |= 1;
      if (b(13) || p.axes[1] > 0.5) bity |= 2;
      if (b(14) || p.axes[0] < -0.5) bity |= 4;
      if (b(15) || p.axes[0] > 0.5) bity |= 8;
      if (b(0)) bity |= 16;
      if (b(2)) bity |= 32;
      if (b(9)) nove.add('pauza');
      if (b(8)) nove.add('nova');
    }
    for (const akcia of nove) if (!tlacidlaOvladaca.has(akcia)) vykonaj(akcia);
    tlacidlaOvladaca = nove;
    return bity;
  }

  function drzaneBity() {
    if (document.activeElement !== platno) drzane.clear();
    let bity = 0;
    for (const k of drzane) bity |= 1 << HERNE_KLAVESY[k];
    return bity;
  }

  // ---- The frame
  function kresli() {
    const adresa = modul._nauvik_kresli(pauza ? 1 : 0);
    const body = new Uint8ClampedArray(modul.HEAPU8.buffer, adresa, SIRKA * VYSKA * 4);
    kontext.putImageData(new ImageData(body, SIRKA, VYSKA), 0, 0);
    const texty = modul.UTF8ToString(modul._nauvik_texty());
    textyNaSnimke = [];
    for (const riadok of texty.split('\n')) {
      if (riadok === '') continue;
      const [rodina, vyska, farba, vypln, x, y, naStred, text] = riadok.split('\t');
      kontext.font = `${vyska}px ${rodina}, "Liberation Sans", sans-serif`;
      const m = kontext.measureText(text);
      const sirka = Math.round(m.width);
      const hore = Math.round(m.fontBoundingBoxAscent);
      const dole = Math.round(m.fontBoundingBoxDescent);
      const lavo = naStred === '1' ? Number(x) - Math.trunc(sirka / 2) : Number(x);
      if (vypln !== '-1') {
        kontext.fillStyle = farbaCss(Number(vypln));
        kontext.fillRect(lavo, Number(y), sirka, hore + dole);
      }
      kontext.fillStyle = farbaCss(Number(farba));
      kontext.fillText(text, lavo, Number(y) + hore);
      textyNaSnimke.push({ x: lavo, y: Number(y), sirka, vyska: hore + dole, naStred: naStred === '1' });
    }
    if (prvaSnimka === null) prvaSnimka = performance.now();
  }

  function farbaCss(v) {
    return `rgb(${v & 255},${(v >> 8) & 255},${(v >> 16) & 255})`;
  }

  // ---- The timer: a 15 ms accumulator over the display's frames. Ticks stay whole; a stall
  // costs at most a few ticks of catch-up; a hidden page or a pause stops the clock.
  function snimka(teraz) {
    requestAnimationFrame(snimka);
    const bity = ovladac() | drzaneBity();
    if (pauza || document.hidden || posledny === null) {
      posledny = teraz;
      return;
    }
    zasoba = Math.min(zasoba + (teraz - posledny), NAJVIAC_DOHANANIE * INTERVAL);
    posledny = teraz;
    let tiky = 0;
    while (zasoba >= INTERVAL && modul._nauvik_tiky() < zastavNa) {
      zasoba -= INTERVAL;
      const skore = modul._nauvik_tik(bity, teraz);
      ++tiky;
      const menoZaznamu = zaberHotove();
      if (skore >= 0) hraSkoncila(skore, modul._nauvik_levelKonca(), menoZaznamu);
    }
    nauvikZvuk.poTikoch();
    if (tiky > 0) kresli();
  }
  document.addEventListener('visibilitychange', () => {
    posledny = null;
    if (document.hidden) pustiVsetko();
  });

  // ---- Whole-number scaling to the room the page has.
  function prisposob() {
    const plocha = document.getElementById('plocha');
    const k = Math.max(1, Math.floor(Math.min(plocha.clientWidth / SIRKA, plocha.clientHeight / VYSKA)));
    platno.style.width = SIRKA * k + 'px';
    platno.style.height = VYSKA * k + 'px';
  }
  window.addEventListener('resize', prisposob);
  document.addEventListener('fullscreenchange', prisposob);

  // ---- Start: the module, then every picture of the catalogue decoded by the browser.
  async function nacitajObrazok(subor) {
    const odpoved = await fetch(subor);
    if (!odpoved.ok) throw new Error(`Picture '${subor}' cannot be read: HTTP ${odpoved.status}`);
    let bitmapa;
    try {
      bitmapa = await createImageBitmap(await odpoved.blob(),
          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    } catch (e) {
      throw new Error(`Picture '${subor}' is damaged or not a picture`);
    }
    const c = new OffscreenCanvas(bitmapa.width, bitmapa.height);
    const k = c.getContext('2d', { willReadFrequently: true });
    k.drawImage(bitmapa, 0, 0);
    return k.getImageData(0, 0, bitmapa.width, bitmapa.height);
  }

  async function start() {
    prisposob();
    modul = await NauvikModul();
    const subory = [];
    for (let i = 0; ; ++i) {
      const s = modul._nauvik_subor(i);
      if (s === 0) break;
      subory.push(modul.UTF8ToString(s));
    }
    const obrazky = await Promise.all(subory.map(nacitajObrazok));
    obrazky.forEach((o, i) => {
      const adresa = modul._nauvik_obrazok(i, o.width, o.height);
      modul.HEAPU8.set(o.data, adresa);
    });
    modul._nauvik_start(performance.now());
    bezi = true;
    nacitajSkore();
    // Settings that differ from the rules' defaults reach them before the first tick.
    if (nastavenia.obtiaznost !== PREDVOLBY.obtiaznost) modul._nauvik_prikaz(PRIKAZ.obtiaznost, nastavenia.obtiaznost);
    if (!nastavenia.vidiZaPrekazky) modul._nauvik_prikaz(PRIKAZ.skryvaju, 1);
    modul._nauvik_ukazFPS(nastavenia.ukazFPS ? 1 : 0);
    // ?replay=<address>: a replay file on this host is watched from the first tick.
    if (parametre.has('replay')) await prehrajAdresu(parametre.get('replay'));
    ukazZaskrtnutia();
    kresli();
    platno.focus();
    requestAnimationFrame(snimka);
    nauvikZvuk.nacitaj(modul);  // after the first frame, which does not wait for the sounds
  }

  // For the tests and the curious: the state in nauvik-sim's format and everything played so
  // far as a nauvik-sim script.
  window.nauvik = {
    tiky: () => modul._nauvik_tiky(),
    tikyZaSekundu: () => modul._nauvik_tikyZaSekundu(),
    stav: () => modul.UTF8ToString(modul._nauvik_stav()),
    zaznam: () => modul.UTF8ToString(modul._nauvik_zaznam()),
    pauza: () => pauza,
    prvaSnimka: () => prvaSnimka,
    textyNaSnimke: () => textyNaSnimke,
    // The replay watched last: whether it still plays, and its last tick's level, lives, score.
    stavPrehravania: () => JSON.parse(modul.UTF8ToString(modul._nauvik_stavPrehravania())),
    chybaPrehravania: () => chybaPrehravania,
    // How long each proof of the score table took in its worker, in ms.
    casyDokazov: () => casyDokazov,
  };

  start().catch((chyba) => {
    console.error('nauvik: ' + chyba.message);
    sprava.textContent = chyba.message;
    sprava.hidden = false;
  });
})();
