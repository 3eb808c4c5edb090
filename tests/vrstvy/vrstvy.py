#!/usr/bin/env python3
"""Checks every #include "folder/..." of the sources against HACKING.md's layout table.

The table itself is the rule (its "may include" column), read from HACKING.md each run so that
the two cannot drift apart. Prints each offending file:line with the rule it breaks and exits
with 1; exits with 2 when the table cannot be read.

  tests/vrstvy/vrstvy.py [ROOT]       (ROOT: the checkout, by default the one holding this file)
"""

import os
import re
import sys

PRIPONY = (".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
PRIECINOK = re.compile(r"`([^`]+/)`")


class ChybaTabulky(Exception):
    pass


class Riadok:
    def __init__(self, priecinky, smie, qt, cislo):
        self.priecinky = priecinky  # the folders the row names, as "objects/"
        self.smie = smie  # the "may include" cell as written
        self.qt = qt
        self.cislo = cislo  # the row's line in HACKING.md


def citaj_tabulku(hacking):
    """The rows of the table under "## Layout" in HACKING.md, in their order."""
    with open(hacking, encoding="utf-8") as f:
        riadky = f.read().split("\n")
    try:
        zaciatok = riadky.index("## Layout")
    except ValueError:
        raise ChybaTabulky(f"{hacking}: no '## Layout' section") from None
    tabulka = []
    hlavicka = None
    for cislo in range(zaciatok + 1, len(riadky)):
        riadok = riadky[cislo].strip()
        if riadok.startswith("## "):
            break
        if not riadok.startswith("|"):
            if tabulka:
                break
            continue
        bunky = [b.strip() for b in riadok.strip("|").split("|")]
        if hlavicka is None:
            hlavicka = [b.lower() for b in bunky]
            continue
        if set(riadok) <= set("|-: "):
            continue
        if len(bunky) != len(hlavicka):
            raise ChybaTabulky(f"{hacking}:{cislo + 1}: {len(bunky)} cells, the heading has "
                               f"{len(hlavicka)}")
        hodnoty = dict(zip(hlavicka, bunky))
        for stlpec in ("folder", "may include", "qt"):
            if stlpec not in hodnoty:
                raise ChybaTabulky(f"{hacking}:{cislo + 1}: the table has no column '{stlpec}'")
        priecinky = PRIECINOK.findall(hodnoty["folder"])
        if not priecinky:
            raise ChybaTabulky(f"{hacking}:{cislo + 1}: no `folder/` in the first cell")
        tabulka.append(Riadok(priecinky, hodnoty["may include"], hodnoty["qt"].lower(),
                              cislo + 1))
    if not tabulka:
        raise ChybaTabulky(f"{hacking}: no table under '## Layout'")
    return tabulka


def povolene(tabulka, hacking):
    """For every folder of the table, the folders it may include (itself among them)."""
    vsetky = [p for r in tabulka for p in r.priecinky]
    vyssie = []  # the folders of the rows above the current one
    bez_qt = []  # those of them with no Qt
    priame = {}
    for r in tabulka:
        bunka = r.smie
        mnozina = set()
        # "the rules" are the first layer, the folders that include only each other.
        for fraza, priecinky in (("the rules", ["objects/", "scene/"]), ("the above", vyssie),
                                 ("the Qt-free folders", bez_qt), ("anything", vsetky)):
            if fraza in bunka:
                mnozina.update(priecinky)
                bunka = bunka.replace(fraza, "")
        for p in PRIECINOK.findall(bunka):
            if p not in vsetky:
                raise ChybaTabulky(f"{hacking}:{r.cislo}: `{p}` is not a folder of the table")
            mnozina.add(p)
        bunka = PRIECINOK.sub("", bunka)
        if bunka.strip(" ,;."):
            raise ChybaTabulky(f"{hacking}:{r.cislo}: cannot read '{r.smie}' in 'may include'")
        for p in r.priecinky:
            priame[p] = mnozina | {p}
        vyssie = vyssie + r.priecinky
        if r.qt == "no":
            bez_qt = bez_qt + r.priecinky
    # A folder named in the cell brings what it may include itself: "`session/`" means the
    # session and everything it stands on.
    zmena = True
    while zmena:
        zmena = False
        for p, mnozina in priame.items():
            nova = set(mnozina).union(*(priame[q] for q in mnozina))
            if nova != mnozina:
                priame[p] = nova
                zmena = True
    return priame


def priecinok_suboru(cesta, priecinky):
    """The table's folder holding the path (relative to the root, with /), the longest match."""
    zhody = [p for p in priecinky if cesta.startswith(p)]
    return max(zhody, key=len) if zhody else None


def zdrojove(koren):
    """Every source file under the root, skipping build folders, hidden ones and npm's."""
    for priecinok, podpriecinky, subory in os.walk(koren):
        podpriecinky[:] = sorted(
            d for d in podpriecinky
            if not d.startswith((".", "build")) and d != "node_modules"
            and not os.path.exists(os.path.join(priecinok, d, "CMakeCache.txt")))
        for s in sorted(subory):
            if s.endswith(PRIPONY):
                yield os.path.relpath(os.path.join(priecinok, s), koren).replace(os.sep, "/")


def ciel_includu(koren, subor, cesta):
    """Where an include leads, relative to the root: beside the file first, as the compiler
    looks, else from the root."""
    vedla = os.path.normpath(os.path.join(os.path.dirname(subor), cesta)).replace(os.sep, "/")
    if cesta.startswith(("./", "../")) or os.path.isfile(os.path.join(koren, vedla)):
        return vedla
    return os.path.normpath(cesta).replace(os.sep, "/")


def skontroluj(koren):
    """The offences, one line each."""
    hacking = os.path.join(koren, "HACKING.md")
    tabulka = citaj_tabulku(hacking)
    smie = povolene(tabulka, hacking)
    chyby = []
    for subor in zdrojove(koren):
        odkial = priecinok_suboru(subor, smie)
        if odkial is None:
            chyby.append(f"{subor}: its folder is not in HACKING.md's layout table")
            continue
        with open(os.path.join(koren, subor), encoding="utf-8", errors="replace") as f:
            for cislo, riadok in enumerate(f, 1):
                m = INCLUDE.match(riadok)
                if not m:
                    continue
                kam = priecinok_suboru(ciel_includu(koren, subor, m.group(1)), smie)
                if kam is None or kam in smie[odkial]:
                    continue
                dovolene = " ".join(sorted(smie[odkial] - {odkial}, key=poradie(tabulka)))
                chyby.append(f'{subor}:{cislo}: #include "{m.group(1)}": {odkial} includes {kam}, '
                             f"but HACKING.md's layout lets it include only "
                             f"{dovolene or 'nothing outside itself'}")
    return chyby


def poradie(tabulka):
    poradia = {p: i for i, r in enumerate(tabulka) for p in r.priecinky}
    return lambda p: poradia[p]


def main():
    tu = os.path.dirname(os.path.abspath(__file__))
    koren = sys.argv[1] if len(sys.argv) > 1 else os.path.join(tu, "..", "..")
    try:
        chyby = skontroluj(os.path.abspath(koren))
    except ChybaTabulky as chyba:
        print(f"vrstvy: {chyba}", file=sys.stderr)
        return 2
    for c in chyby:
        print(c)
    return 1 if chyby else 0


if __name__ == "__main__":
    sys.exit(main())
