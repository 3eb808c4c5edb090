#!/usr/bin/env python3
"""Writes the seed corpus of the text readers' fuzz targets: replays and scripts from the golden
games, plus hand-made edge cases of each format (cut short, out of range, out of order, odd
bytes, over the limits).

    tests/fuzz/vyrob_korpus_textov.py
        # rewrites tests/fuzz/corpus/{zaznam,skript,skore,nastavenia}/seed-*

Inputs kept from findings (files not named seed-*) are left alone.
"""
import os

TU = os.path.dirname(os.path.abspath(__file__))
KOREN = os.path.join(TU, "corpus")
GOLDEN = os.path.join(TU, "..", "golden")


def zapis(ciel, meno, data):
    priecinok = os.path.join(KOREN, ciel)
    os.makedirs(priecinok, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(priecinok, "seed-" + meno), "wb") as f:
        f.write(data)


def golden(meno):
    with open(os.path.join(GOLDEN, meno)) as f:
        return f.read()


def zaznamy():
    hra = golden("hra.replay")
    riadky = hra.splitlines(keepends=True)
    hlavicka = "".join(riadky[:7])
    telo = riadky[7:-1]

    def po(tik):
        return "".join(r for r in telo if int(r.split()[0]) <= tik)

    # The played game up to tick 1900 (a delivery at 1850, level 2 from 1851), as the fuzz
    # limits let it be proved whole; and the whole file, refused by them.
    kratka = hlavicka + po(1900) + "1900 koniec 2 3 2 odchod\n"
    zapis("zaznam", "hra-1900.replay", kratka)
    zapis("zaznam", "hra-cela.replay", hra)
    zapis("zaznam", "pravidla.replay", kratka.replace("\n", "\npravidla 1\n", 1))
    zapis("zaznam", "ine-pravidla.replay", kratka.replace("\n", "\npravidla 999\n", 1))
    zapis("zaznam", "crlf.replay", kratka.replace("\n", "\r\n"))
    zapis("zaznam", "komentare.replay",
          hlavicka.replace("\n", "   # header\n", 2) + "# kept by hand\n\n"
          + po(1900).replace("keys", "\tkeys") + "1900 koniec 2 3 2 odchod # end\n")
    # The diver of koniec.script with one life left: game over at his first death, tick 1997.
    posledny = hlavicka.replace("zivoty 3", "zivoty 1")
    koniec = posledny + "1 nova\n1 keys down\n60 keys none\n1997 koniec 1 0 0 koniecHry\n"
    zapis("zaznam", "koniec-hry.replay", koniec)
    zapis("zaznam", "koniec-neskoro.replay", koniec.replace("1997 koniec", "1999 koniec"))
    zapis("zaznam", "prepisane-skore.replay", kratka.replace("1900 koniec 2 3 2", "1900 koniec 2 3 7"))
    zapis("zaznam", "chyba-stav.replay", kratka.replace("1850 stav 1 3 2\n", ""))
    zapis("zaznam", "nova-hra-dvakrat.replay", hlavicka + "1 nova\n1 nova\n1 level 0\n300 nova\n"
          "300 obtiaznost 3\n300 skryvaju 1\n400 koniec 1 3 0 nova\n")
    zapis("zaznam", "demonstracia.replay", hlavicka + "5 keys up\n50 koniec 0 3 0 odchod\n")
    # Over the limits: ticks, levels, score, levels built; and the old finding, a tick of nine
    # thousand million.
    zapis("zaznam", "tik-miliardy.replay", hlavicka + "1 nova\n9000000000 koniec 1 3 0 odchod\n")
    zapis("zaznam", "tik-za-limitom.replay", hlavicka + "1 nova\n2001 koniec 1 3 0 odchod\n")
    zapis("zaznam", "level-za-limitom.replay", hlavicka + "1 level 11\n10 koniec 11 3 0 odchod\n")
    zapis("zaznam", "level-velky.replay", hlavicka + "1 level 100000\n2 koniec 100000 3 0 odchod\n")
    zapis("zaznam", "stav-level.replay", hlavicka + "1 nova\n5 stav 12 3 0\n9 koniec 1 3 0 odchod\n")
    zapis("zaznam", "skore-najvyssie.replay",
          hlavicka.replace("skore 0", "skore 2147483647") + po(1900) + "1900 koniec 2 3 2 odchod\n")
    zapis("zaznam", "vela-novych.replay", hlavicka + "1 nova\n" * 60 + "1950 koniec 1 3 0 odchod\n")
    # Broken in each way the reader names.
    zapis("zaznam", "prazdny.replay", "")
    zapis("zaznam", "len-hlavicka.replay", "nauvik-replay 1\n")
    zapis("zaznam", "verzia-2.replay", kratka.replace("nauvik-replay 1", "nauvik-replay 2"))
    zapis("zaznam", "odseknuta-hlavicka.replay", hlavicka[:60])
    zapis("zaznam", "bez-konca.replay", hlavicka + po(300))
    zapis("zaznam", "po-konci.replay", kratka + "1901 keys up\n")
    zapis("zaznam", "zly-koniec.replay", hlavicka + "1 nova\n9 koniec 1 3 0 inak\n")
    zapis("zaznam", "zaporne.replay", hlavicka.replace("skore 0", "skore -1") + "1 koniec 0 3 0 odchod\n")
    zapis("zaznam", "poradie.replay", hlavicka + "9 nova\n8 keys up\n10 koniec 1 3 0 odchod\n")
    zapis("zaznam", "tik-nula.replay", hlavicka + "0 nova\n10 koniec 1 3 0 odchod\n")
    zapis("zaznam", "zle-klavesy.replay", hlavicka + "1 keys up,,down\n10 koniec 0 3 0 odchod\n")
    zapis("zaznam", "riadiace-znaky.replay",
          hlavicka + b"1 ke\x00ys \x1b[2Jup\n10 koniec 0 3 0 odchod\n".decode("latin-1"))
    zapis("zaznam", "dlhe-slovo.replay", hlavicka + "1 " + "a" * 3000 + "\n")
    zapis("zaznam", "utf8.replay", hlavicka + "1 kľúče hore\n")


def skripty():
    for meno in ["demo", "hra", "koniec", "level100", "level1000", "levely"]:
        zapis("skript", meno + ".script", golden(meno + ".script"))
    zapis("skript", "prazdny.script", "")
    zapis("skript", "komentare.script", "# only comments\n\n   # and blanks\n")
    zapis("skript", "crlf.script", golden("koniec.script").replace("\n", "\r\n"))
    zapis("skript", "vsetko.script", "1 nova\n1 keys up,down,left,right,fire,ctrl\n2 keys none\n"
          "3 level 0\n3 level 100000\n4 obtiaznost 1\n4 obtiaznost 3\n5 skryvaju 0\n5 skryvaju 1\n"
          "9223372036854775807 nova\n")
    zapis("skript", "zla-klavesa.script", "1 nova\n2 keys up\n3 keys sideways\n")
    zapis("skript", "prazdna-klavesa.script", "1 keys up,\n")
    zapis("skript", "poradie.script", "9 nova\n8 nova\n")
    zapis("skript", "tik-nula.script", "0 nova\n")
    zapis("skript", "tik-velky.script", "9223372036854775808 nova\n")
    zapis("skript", "level-velky.script", "1 level 100001\n")
    zapis("skript", "bez-argumentu.script", "1 level\n")
    zapis("skript", "navyse.script", "1 nova 2\n1 keys up down\n")
    zapis("skript", "neznamy.script", "1 skoc\n")
    zapis("skript", "riadiace-znaky.script", b"1 ke\x00ys up\n2 \x1b[31mnova\n")
    zapis("skript", "dlhe-slovo.script", "1 keys " + "left," * 500 + "\n")
    zapis("skript", "bez-konca-riadku.script", "1 nova\n2 keys up")


def tabulky():
    # The score target's input: the file on disk, a form feed, the new entry's line, a form
    # feed, the table the game read at its start.
    def riadok(skore, level, obtiaznost, datum, zaznam, meno):
        return f"{skore}\t{level}\t{obtiaznost}\t{datum}\t{zaznam}\t{meno}\n"

    hlava = "nauvik-skore 1\n"
    desat = hlava + "".join(
        riadok(1000 - 90 * i, 10 - i, 1 + i % 3, f"2026-12-{10 + i:02}T08:00:00",
               f"hra-202612{10 + i:02}-080000-000-00.replay" if i % 2 else "-", meno)
        for i, meno in enumerate(["Jana", "Peter", "", "Žofia Čierna", "Eva", "Ján",
                                  "a" * 32, "Ľubo", "Mária", "Ondrej"]))
    jana = hlava + riadok(50, 2, 2, "2026-12-16T08:00:00", "-", "Jana")
    novy = riadok(60, 3, 2, "2026-12-17T10:00:00", "hra-20261217-100000-000-00.replay", "Nový")
    zapis("skore", "desat.txt", desat + "\f" + novy + "\f" + jana)
    zapis("skore", "desat-slabsi.txt", desat + "\f" + riadok(1, 1, 1, "2026-12-17T10:00:00", "-", "x"))
    zapis("skore", "rovnake-skore.txt", desat + "\f" + riadok(550, 5, 2, "2026-12-14T08:00:00", "-", "Eva"))
    zapis("skore", "jana.txt", jana + "\f" + novy)
    zapis("skore", "prazdny.txt", "\f" + novy)
    zapis("skore", "len-hlavicka.txt", hlava + "\f" + novy + "\f" + jana)
    zapis("skore", "odseknuty.txt", jana + "40\t1\t2\t2026-12-16T09:00:00\t-\tPe\f" + novy)
    zapis("skore", "verzia-2.txt", "nauvik-skore 2\n50\t2\t2\tx\t-\tJana\n\f" + novy)
    zapis("skore", "cudzi.txt", "nauvik-replay 1\nsemienko 0\n\f" + novy)
    zapis("skore", "zly-riadok.txt", jana + "not an entry\n30\t1\t1\t2026\t-\tEva\n\f" + novy)
    zapis("skore", "crlf.txt", jana.replace("\n", "\r\n") + "\f" + novy)
    zapis("skore", "rovnaky-zapis.txt", jana + jana[len(hlava):] + "\f" + jana[len(hlava):])
    zapis("skore", "dlhe-meno.txt", hlava + riadok(5, 1, 1, "2026-12-16T08:00:00", "-", "Ľ" * 40)
          + "\f" + riadok(6, 1, 1, "2026-12-16T08:00:00", "-", "tab\tv mene " + "ž" * 30))
    zapis("skore", "cisla.txt", hlava + riadok(2147483647, 2147483647, 3, "9", "-", "max")
          + riadok(2147483648, 1, 1, "d", "-", "over") + riadok(-1, 1, 1, "d", "-", "minus")
          + riadok(1, 1, 4, "d", "-", "obtiaznost") + riadok(1, 1, 1, "", "-", "bez datumu")
          + "\f" + riadok(0, 0, 0, "", "-", ""))
    zapis("skore", "riadiace-znaky.txt", jana + "\x1b[2J\x00\t1\n" + riadok(7, 1, 1, "d\r", "\x01", "\x07")
          + "\f" + novy)


def nastavenia():
    zapis("nastavenia", "okno-test.conf",
          "[obrazovka]\nmierka=1\noznamy=false\n\n[cudzi]\nkluc=ponechaj ma\n")
    zapis("nastavenia", "vsetky.conf",
          "[General]\njazyk=en\n\n[hra]\nobtiaznost=3\nprekazkySkryvaju=true\n\n"
          "[obrazovka]\nceláObrazovka=false\ncelaObrazovka=true\nmierka=8\noznamy=true\n"
          "pauzaKedNeaktivne=false\nukazFPS=true\n\n[okno]\nx=-120\ny=1000000\n\n"
          "[zvuk]\nhlasitost=80\nzapnuty=false\n")
    zapis("nastavenia", "zle-hodnoty.conf",
          "[hra]\nobtiaznost=5\nprekazkySkryvaju=snad\n[obrazovka]\nukazFPS=1\nmierka=12\n"
          "celaObrazovka=ano\noznamy=nie\npauzaKedNeaktivne=2\n[General]\njazyk=de\n"
          "[okno]\nx=1000001\n")
    zapis("nastavenia", "pol-polohy.conf", "[okno]\nx=10\n")
    zapis("nastavenia", "poskodeny.conf", b"[obrazovka]\nmierka=1\n\x89PNG\x00\x01zle\n")
    zapis("nastavenia", "bez-rovnasa.conf", "[hra]\nobtiaznost=3\nzle\n")
    zapis("nastavenia", "prazdny.conf", "")
    zapis("nastavenia", "komentare.conf", "; a comment\n# another\n  [hra]  \n  obtiaznost = 2  \r\n")
    zapis("nastavenia", "uvodzovky.conf",
          '[hra]\nobtiaznost="3"\n[General]\njazyk="s,k"\n[cudzi]\nzoznam=a, b, c\n'
          'escape="\\n\\t\\x41\\x1b"\n%C5%BE=percento\nkluc\\s\\s=lomka\n')
    zapis("nastavenia", "riadiace-znaky.conf", "[hra]\nobtiaznost=\x1b[2J\x07\n[General]\njazyk=\x7f\n")
    zapis("nastavenia", "kluc-bez-sekcie.conf", "jazyk=en\nobtiaznost=1\nhra/obtiaznost=2\n")
    zapis("nastavenia", "dlhy-riadok.conf", "[cudzi]\nkluc=" + "x" * 3000 + "\n")


def main():
    zaznamy()
    skripty()
    tabulky()
    nastavenia()


if __name__ == "__main__":
    main()
