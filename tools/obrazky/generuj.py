#!/usr/bin/env python3
"""Generates the game's pictures in images/ from the sources next to this script.

    python3 tools/obrazky/generuj.py            # writes into images/
    python3 tools/obrazky/generuj.py --do DIR   # writes into DIR instead

Sprites: every sprity/*.txt is a character grid with a header (see
sprity/README.md); the characters are looked up in paleta.txt and in the
sprite's own "farba" lines. The result is a 24-bit uncompressed BMP in which
'.' is pure white, the colour key the game leaves out. A sprite may name a
mirrored twin ("zrkadlo:"), written flipped left to right.

Background: pozadie.jpg is painted by pozadie.py into a PPM and compressed by
cjpeg (Debian package libjpeg-turbo-progs) as a baseline JPEG. Without cjpeg
the background is skipped with a warning and the committed file stays.

Only the Python standard library is used.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

TU = os.path.dirname(os.path.abspath(__file__))
KOREN = os.path.normpath(os.path.join(TU, "..", ".."))

BIELA = (255, 255, 255)  # the colour key of every sprite

# Every file the game loads, with its size, so that a slip in a source shows up here
# and not as a misplaced sprite in the game.
OCAKAVANE = {
    "pyrana_ln.bmp": (12, 12), "pyrana_rn.bmp": (12, 12),
    "pyrana_la.bmp": (12, 12), "pyrana_ra.bmp": (12, 12),
    "hrac_r.bmp": (40, 20), "hrac_l.bmp": (40, 20),
    "velka_r.bmp": (30, 30), "velka_l.bmp": (30, 30),
    "velka_ra.bmp": (30, 30), "velka_la.bmp": (30, 30),
    "mala_r.bmp": (11, 9), "mala_l.bmp": (11, 9),
    "lod.bmp": (75, 75),
    "poklad.bmp": (5, 5),
    "zivot.bmp": (12, 12),
    "hand.bmp": (24, 24), "chameleon.bmp": (24, 24), "harpuna.bmp": (24, 24),
    "harpuna_r.bmp": (20, 5), "harpuna_l.bmp": (20, 5),
    "pozadie.jpg": (640, 480),
}


class ChybaZdroja(Exception):
    pass


def citaj_farbu(text, kde):
    try:
        r, g, b = (int(c) for c in text.split(","))
    except ValueError:
        raise ChybaZdroja(f"{kde}: colour must be R,G,B, not '{text}'")
    if not all(0 <= c <= 255 for c in (r, g, b)):
        raise ChybaZdroja(f"{kde}: colour component out of range")
    return (r, g, b)


def citaj_paletu(cesta):
    """paleta.txt: lines 'X = R,G,B  # comment'."""
    paleta = {}
    with open(cesta, encoding="utf-8") as f:
        for cislo, riadok in enumerate(f, 1):
            riadok = riadok.split("#", 1)[0].strip()
            if not riadok:
                continue
            znak, _, farba = riadok.partition("=")
            znak = znak.strip()
            if len(znak) != 1:
                raise ChybaZdroja(f"{cesta}:{cislo}: one character per colour")
            paleta[znak] = citaj_farbu(farba.strip(), f"{cesta}:{cislo}")
    return paleta


def citaj_sprite(cesta, paleta):
    """A sprite source: header lines 'key: value', a line '----', then the grid."""
    hlavicka = {"zrkadlo": None, "subor": None}
    farby = dict(paleta)
    mriezka = []
    v_mriezke = False
    with open(cesta, encoding="utf-8") as f:
        for cislo, riadok in enumerate(f, 1):
            riadok = riadok.rstrip("\n")
            if v_mriezke:
                if riadok.strip():
                    mriezka.append((cislo, riadok.rstrip()))
                continue
            if riadok.startswith("----"):
                v_mriezke = True
                continue
            obsah = riadok.split("#", 1)[0].strip()
            if not obsah:
                continue
            kluc, _, hodnota = obsah.partition(":")
            kluc, hodnota = kluc.strip(), hodnota.strip()
            if kluc.startswith("farba "):
                znak = kluc[len("farba "):].strip()
                if len(znak) != 1:
                    raise ChybaZdroja(f"{cesta}:{cislo}: 'farba X: R,G,B'")
                farby[znak] = citaj_farbu(hodnota, f"{cesta}:{cislo}")
            elif kluc in hlavicka:
                hlavicka[kluc] = hodnota
            else:
                raise ChybaZdroja(f"{cesta}:{cislo}: unknown header '{kluc}'")
    if not hlavicka["subor"]:
        raise ChybaZdroja(f"{cesta}: missing 'subor:'")
    if not mriezka:
        raise ChybaZdroja(f"{cesta}: empty grid")
    sirka = len(mriezka[0][1])
    pixely = []
    for cislo, riadok in mriezka:
        if len(riadok) != sirka:
            raise ChybaZdroja(f"{cesta}:{cislo}: row is {len(riadok)} wide, expected {sirka}")
        rad = []
        for znak in riadok:
            if znak not in farby:
                raise ChybaZdroja(f"{cesta}:{cislo}: unknown character '{znak}'")
            farba = farby[znak]
            if farba == BIELA and znak != ".":
                raise ChybaZdroja(f"{cesta}:{cislo}: '{znak}' is pure white, the colour key; "
                                  "use a near-white such as 250,250,250")
            rad.append(farba)
        pixely.append(rad)
    return hlavicka, pixely


def zapis_bmp(cesta, pixely):
    """24-bit uncompressed BMP, BITMAPINFOHEADER, rows bottom-up padded to 4 bytes."""
    vyska = len(pixely)
    sirka = len(pixely[0])
    riadok = sirka * 3
    vyplna = (4 - riadok % 4) % 4
    velkost_dat = (riadok + vyplna) * vyska
    data = bytearray()
    for rad in reversed(pixely):
        for r, g, b in rad:
            data += bytes((b, g, r))
        data += b"\0" * vyplna
    hlavicka_suboru = struct.pack("<2sIHHI", b"BM", 14 + 40 + velkost_dat, 0, 0, 14 + 40)
    hlavicka_obrazu = struct.pack("<IiiHHIIiiII", 40, sirka, vyska, 1, 24, 0, velkost_dat,
                                  2835, 2835, 0, 0)
    with open(cesta, "wb") as f:
        f.write(hlavicka_suboru + hlavicka_obrazu + data)


def zapis_ppm(cesta, pixely):
    vyska = len(pixely)
    sirka = len(pixely[0])
    with open(cesta, "wb") as f:
        f.write(f"P6\n{sirka} {vyska}\n255\n".encode("ascii"))
        f.write(bytes(c for rad in pixely for farba in rad for c in farba))


def skontroluj_rozmer(subor, pixely):
    ocakavany = OCAKAVANE.get(subor)
    skutocny = (len(pixely[0]), len(pixely))
    if ocakavany is None:
        raise ChybaZdroja(f"{subor}: not a file the game loads")
    if skutocny != ocakavany:
        raise ChybaZdroja(f"{subor}: {skutocny[0]} x {skutocny[1]}, the game expects "
                          f"{ocakavany[0]} x {ocakavany[1]}")


def sprity(ciel):
    paleta = citaj_paletu(os.path.join(TU, "paleta.txt"))
    adresar = os.path.join(TU, "sprity")
    hotove = []
    for meno in sorted(os.listdir(adresar)):
        if not meno.endswith(".txt"):
            continue
        hlavicka, pixely = citaj_sprite(os.path.join(adresar, meno), paleta)
        vystupy = [(hlavicka["subor"], pixely)]
        if hlavicka["zrkadlo"]:
            vystupy.append((hlavicka["zrkadlo"], [list(reversed(rad)) for rad in pixely]))
        for subor, obraz in vystupy:
            skontroluj_rozmer(subor, obraz)
            if subor in hotove:
                raise ChybaZdroja(f"{subor} is made by two sources")
            zapis_bmp(os.path.join(ciel, subor), obraz)
            hotove.append(subor)
    return hotove


def pozadie(ciel):
    cjpeg = shutil.which("cjpeg")
    if cjpeg is None:
        print("warning: cjpeg not found (apt-get install libjpeg-turbo-progs); "
              "pozadie.jpg left as it is", file=sys.stderr)
        return []
    sys.path.insert(0, TU)
    sys.dont_write_bytecode = True  # keep the source folder clean
    import pozadie as maliar
    pixely = maliar.namaluj()
    skontroluj_rozmer("pozadie.jpg", pixely)
    with tempfile.TemporaryDirectory() as docasny:
        ppm = os.path.join(docasny, "pozadie.ppm")
        zapis_ppm(ppm, pixely)
        with open(os.path.join(ciel, "pozadie.jpg"), "wb") as vystup:
            subprocess.run([cjpeg, "-quality", "92", "-baseline", ppm], stdout=vystup, check=True)
    return ["pozadie.jpg"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--do", dest="ciel", default=os.path.join(KOREN, "images"),
                        help="output folder (default: images/ of the repository)")
    args = parser.parse_args()
    os.makedirs(args.ciel, exist_ok=True)
    try:
        hotove = sprity(args.ciel) + pozadie(args.ciel)
    except ChybaZdroja as chyba:
        sys.exit(f"error: {chyba}")
    chybaju = sorted(set(OCAKAVANE) - set(hotove))
    for subor in hotove:
        print(f"{subor:16} {OCAKAVANE[subor][0]} x {OCAKAVANE[subor][1]}")
    if chybaju:
        print("not generated: " + ", ".join(chybaju), file=sys.stderr)
        if chybaju != ["pozadie.jpg"]:
            sys.exit(1)


if __name__ == "__main__":
    main()
