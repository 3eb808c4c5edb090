#!/usr/bin/env python3
"""Synthesises the game's sound effects in sounds/ from the descriptions next to this script.

    python3 tools/zvuky/generuj.py              # writes into sounds/
    python3 tools/zvuky/generuj.py --do DIR     # writes into DIR instead
    python3 tools/zvuky/generuj.py --tabulka    # also prints peak and RMS of every file (sox)

Every efekty/*.txt describes one effect (see efekty/README.md): a few layers of
oscillators or noise, each with its pitch glide, filters and envelope, mixed,
then scaled so that the whole file has its loudness class's RMS level. The
result is a 16-bit mono WAV at 22050 Hz. The noise comes from a generator seeded
with the file name, so the same sources always give the same bytes.

Only the Python standard library is used; --tabulka needs sox.
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

TU = os.path.dirname(os.path.abspath(__file__))
KOREN = os.path.normpath(os.path.join(TU, "..", ".."))
VZORKOVANIE = 22050

# RMS level of every file of a class, in dB below full scale. Effects of one class sound
# equally loud next to each other; the ambient loop stays well under them.
TRIEDY = {"udalost": -20.0, "varovanie": -22.0, "okolie": -36.0}
# No sample above this after scaling: a louder peak is rounded off (see obmedz).
STROP = 0.89

TVARY = ("sinus", "stvorec", "pila", "trojuholnik", "sum")


class ChybaZdroja(Exception):
    pass


def cislo(text, kde):
    try:
        return float(text)
    except ValueError:
        raise ChybaZdroja(f"{kde}: '{text}' is not a number")


def rozsah(text, kde):
    """'A' or 'A..B': a constant or a glide from A to B."""
    a, _, b = text.partition("..")
    return (cislo(a, kde), cislo(b if b else a, kde))


def dvojica(text, kde):
    """'A:B', e.g. a modulation's rate and depth."""
    a, dvojbodka, b = text.partition(":")
    if not dvojbodka:
        raise ChybaZdroja(f"{kde}: expected RATE:DEPTH, not '{text}'")
    return (cislo(a, kde), cislo(b, kde))


def obalka(text, kde):
    """'t:v t:v ...': levels at moments (s from the layer's start), straight lines between."""
    body = []
    for bod in text.split():
        t, v = dvojica(bod, kde)
        if body and t < body[-1][0]:
            raise ChybaZdroja(f"{kde}: envelope times must not go back ({bod})")
        body.append((t, v))
    if not body:
        raise ChybaZdroja(f"{kde}: empty envelope")
    return body


def citaj_efekt(cesta):
    """Header lines 'key: value'; each 'vrstva: SHAPE key=value ...' adds a layer.
    An envelope's points are separated by spaces, so it comes last: 'obalka=0:0 0.01:1 0.3:0'."""
    efekt = {"subor": None, "trieda": None, "dlzka": None, "slucka": False, "vrstvy": []}
    with open(cesta, encoding="utf-8") as f:
        for c, riadok in enumerate(f, 1):
            kde = f"{cesta}:{c}"
            obsah = riadok.split("#", 1)[0].strip()
            if not obsah:
                continue
            kluc, _, hodnota = obsah.partition(":")
            kluc, hodnota = kluc.strip(), hodnota.strip()
            if kluc == "vrstva":
                efekt["vrstvy"].append(citaj_vrstvu(hodnota, kde))
            elif kluc == "subor":
                efekt["subor"] = hodnota
            elif kluc == "trieda":
                if hodnota not in TRIEDY:
                    raise ChybaZdroja(f"{kde}: class must be one of {', '.join(TRIEDY)}")
                efekt["trieda"] = hodnota
            elif kluc == "dlzka":
                efekt["dlzka"] = cislo(hodnota, kde)
            elif kluc == "slucka":
                efekt["slucka"] = hodnota == "ano"
            else:
                raise ChybaZdroja(f"{kde}: unknown header '{kluc}'")
    for kluc in ("subor", "trieda", "dlzka"):
        if efekt[kluc] is None:
            raise ChybaZdroja(f"{cesta}: missing '{kluc}:'")
    if not efekt["vrstvy"]:
        raise ChybaZdroja(f"{cesta}: no 'vrstva:'")
    if not 0.01 <= efekt["dlzka"] <= 10:
        raise ChybaZdroja(f"{cesta}: length must be 0.01 to 10 s")
    return efekt


def citaj_vrstvu(text, kde):
    tvar, _, zvysok = text.partition(" ")
    if tvar not in TVARY:
        raise ChybaZdroja(f"{kde}: layer shape must be one of {', '.join(TVARY)}, not '{tvar}'")
    vrstva = {"tvar": tvar, "sila": 1.0, "ton": (440.0, 440.0), "od": 0.0, "do": None,
              "dolna_priepust": None, "horna_priepust": None, "vibrato": None,
              "tremolo": None, "obalka": [(0.0, 1.0)]}
    zvysok = zvysok.strip()
    pred, obalka_text = zvysok, None
    if "obalka=" in zvysok:
        pred, _, obalka_text = zvysok.partition("obalka=")
    for polozka in pred.split():
        kluc, rovna, hodnota = polozka.partition("=")
        if not rovna or kluc not in vrstva or kluc in ("tvar", "obalka"):
            raise ChybaZdroja(f"{kde}: unknown layer setting '{polozka}'")
        if kluc in ("sila", "od", "do"):
            vrstva[kluc] = cislo(hodnota, kde)
        elif kluc in ("ton", "dolna_priepust", "horna_priepust"):
            vrstva[kluc] = rozsah(hodnota, kde)
        else:
            vrstva[kluc] = dvojica(hodnota, kde)
    if obalka_text is not None:
        vrstva["obalka"] = obalka(obalka_text, kde)
    return vrstva


def v_case(body, t):
    if t <= body[0][0]:
        return body[0][1]
    for (t0, v0), (t1, v1) in zip(body, body[1:]):
        if t <= t1:
            return v0 if t1 == t0 else v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return body[-1][1]


def klz(rozsah_, podiel):
    """Exponential glide, as the ear hears pitch and brightness."""
    a, b = rozsah_
    return a * (b / a) ** podiel


def vlna(tvar, faza, f):
    """One sample of a wave summed from its harmonics below half the sampling rate: the sharp
    edges of a square, saw or triangle computed sample by sample would fold back as whistles."""
    uhol = 2 * math.pi * faza
    if tvar == "sinus":
        return math.sin(uhol)
    harmonicke = max(1, int(VZORKOVANIE / 2 / f))
    x = 0.0
    if tvar == "pila":
        for k in range(1, harmonicke + 1):
            x += (-1) ** (k + 1) * math.sin(k * uhol) / k
        return 2 / math.pi * x
    for k in range(1, harmonicke + 1, 2):
        if tvar == "stvorec":
            x += math.sin(k * uhol) / k
        else:
            x += (-1) ** ((k - 1) // 2) * math.sin(k * uhol) / (k * k)
    return 4 / math.pi * x if tvar == "stvorec" else 8 / math.pi ** 2 * x


def syntetizuj_vrstvu(vrstva, n, nahoda):
    zaciatok = int(vrstva["od"] * VZORKOVANIE)
    koniec = n if vrstva["do"] is None else min(n, int(vrstva["do"] * VZORKOVANIE))
    dlzka = max(1, koniec - zaciatok)
    vystup = [0.0] * n
    faza = 0.0
    dolna = horna = 0.0  # one-pole filter states
    vstup_pred = 0.0
    for i in range(dlzka):
        t = i / VZORKOVANIE
        podiel = i / dlzka
        f = klz(vrstva["ton"], podiel)
        if vrstva["vibrato"]:
            rychlost, hlbka = vrstva["vibrato"]
            f *= 2 ** (hlbka * math.sin(2 * math.pi * rychlost * t) / 12)
        faza = (faza + f / VZORKOVANIE) % 1.0
        tvar = vrstva["tvar"]
        if tvar == "sum":
            x = nahoda.uniform(-1.0, 1.0)
        else:
            x = vlna(tvar, faza, f)
        if vrstva["dolna_priepust"]:
            a = 1 - math.exp(-2 * math.pi * klz(vrstva["dolna_priepust"], podiel) / VZORKOVANIE)
            dolna += a * (x - dolna)
            x = dolna
        if vrstva["horna_priepust"]:
            a = math.exp(-2 * math.pi * klz(vrstva["horna_priepust"], podiel) / VZORKOVANIE)
            horna = a * (horna + x - vstup_pred)
            vstup_pred = x
            x = horna
        if vrstva["tremolo"]:
            rychlost, hlbka = vrstva["tremolo"]
            x *= 1 - hlbka * (0.5 + 0.5 * math.sin(2 * math.pi * rychlost * t))
        vystup[zaciatok + i] = vrstva["sila"] * v_case(vrstva["obalka"], t) * x
    return vystup


def rms(vzorky):
    return math.sqrt(sum(x * x for x in vzorky) / len(vzorky))


def obmedz(vzorky, ciel_rms):
    """Scales to the class's RMS. A peak above the ceiling is rounded off smoothly (tanh) and
    the level measured again, a few times, so short sharp sounds keep their loudness."""
    for _ in range(6):
        r = rms(vzorky)
        if r == 0:
            raise ChybaZdroja("silent: every layer is zero")
        vzorky = [x * ciel_rms / r for x in vzorky]
        if max(abs(x) for x in vzorky) <= STROP:
            return vzorky
        vzorky = [STROP * math.tanh(x / STROP) for x in vzorky]
    return [max(-STROP, min(STROP, x)) for x in vzorky]


def syntetizuj(efekt, meno):
    n = int(efekt["dlzka"] * VZORKOVANIE)
    nahoda = random.Random(meno)
    zmes = [0.0] * n
    for vrstva in efekt["vrstvy"]:
        for i, x in enumerate(syntetizuj_vrstvu(vrstva, n, nahoda)):
            zmes[i] += x
    if efekt["slucka"]:
        # A loop: the last 0.25 s fade into the beginning, so the seam is not heard.
        prelnutie = min(n // 4, int(0.25 * VZORKOVANIE))
        zaciatok = zmes[:prelnutie]
        zmes = zmes[prelnutie:]
        for i in range(prelnutie):
            k = i / prelnutie
            zmes[len(zmes) - prelnutie + i] = zmes[len(zmes) - prelnutie + i] * (1 - k) + zaciatok[i] * k
    return obmedz(zmes, 10 ** (TRIEDY[efekt["trieda"]] / 20))


def zapis_wav(cesta, vzorky):
    with wave.open(cesta, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(VZORKOVANIE)
        w.writeframes(b"".join(struct.pack("<h", round(x * 32767)) for x in vzorky))


def zmeraj(cesta):
    """Peak and RMS level (dBFS) as sox stats reports them."""
    vystup = subprocess.run(["sox", cesta, "-n", "stats"], capture_output=True, text=True,
                            check=True).stderr
    hodnoty = {}
    for riadok in vystup.splitlines():
        kluc, _, zvysok = riadok.rpartition("  ")
        if zvysok.strip():
            hodnoty[kluc.strip()] = zvysok.strip()
    return hodnoty["Pk lev dB"], hodnoty["RMS lev dB"], hodnoty["Length s"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--do", dest="ciel", default=os.path.join(KOREN, "sounds"))
    parser.add_argument("--tabulka", action="store_true",
                        help="print peak and RMS of every file, measured by sox")
    args = parser.parse_args()
    os.makedirs(args.ciel, exist_ok=True)
    adresar = os.path.join(TU, "efekty")
    hotove = []
    try:
        for meno in sorted(os.listdir(adresar)):
            if not meno.endswith(".txt"):
                continue
            efekt = citaj_efekt(os.path.join(adresar, meno))
            if efekt["subor"] in (h[0] for h in hotove):
                raise ChybaZdroja(f"{efekt['subor']} is made by two sources")
            zapis_wav(os.path.join(args.ciel, efekt["subor"]), syntetizuj(efekt, meno))
            hotove.append((efekt["subor"], efekt["trieda"]))
    except ChybaZdroja as chyba:
        print(f"generuj.py: {chyba}", file=sys.stderr)
        return 1
    print(f"{len(hotove)} sounds written into {args.ciel}")
    if args.tabulka:
        if shutil.which("sox") is None:
            print("generuj.py: --tabulka needs sox (apt-get install sox)", file=sys.stderr)
            return 1
        print("| file | class | length s | peak dBFS | RMS dBFS |")
        print("|---|---|---|---|---|")
        for subor, trieda in sorted(hotove, key=lambda h: (h[1], h[0])):
            peak, r, dlzka = zmeraj(os.path.join(args.ciel, subor))
            print(f"| {subor} | {trieda} | {dlzka} | {peak} | {r} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
