"""Paints the 640 x 480 background: sky above the surface row, water shading
darker with depth, light rays, seaweed and a sandy bottom with stones.

namaluj() returns rows of (R, G, B) tuples. Everything is deterministic (fixed
seed), so regenerating gives the same picture. Tune the constants below.
"""

import math
import random

SIRKA, VYSKA = 640, 480
HLADINA = 100  # the game draws its white surface line on this row

OBLOHA_HORE = (46, 104, 186)    # top of the sky, deep enough for the white status texts
OBLOHA_DOLE = (150, 200, 238)   # sky at the horizon
VODA_HORE = (52, 140, 196)      # water just under the surface
VODA_DOLE = (8, 30, 78)         # deepest water
PIESOK = (178, 152, 104)        # sand at the bottom
PIESOK_TIEN = (112, 92, 62)

# Soft clouds: (centre x, centre y, half-width, half-height), kept away from the status texts.
OBLAKY = [(300, 78, 46, 9), (330, 72, 30, 8), (272, 82, 26, 6),
          (470, 62, 38, 8), (495, 57, 24, 7), (448, 66, 20, 5),
          (600, 86, 30, 6)]

# Light rays from the surface: (x at the surface, width, slant in x per row, strength).
LUCE = [(60, 26, -0.35, 0.10), (190, 40, -0.35, 0.08), (330, 22, -0.35, 0.09),
        (450, 34, -0.35, 0.07), (580, 28, -0.35, 0.08)]

# Seaweed: (x at the root, height, phase, colour).
RIASY = [(28, 70, 0.0, (36, 86, 44)), (40, 48, 1.7, (46, 100, 50)),
         (214, 58, 2.4, (58, 92, 40)), (398, 84, 0.9, (36, 86, 44)),
         (410, 52, 3.1, (58, 92, 40)), (566, 64, 1.2, (46, 100, 50))]

# Stones lying on the sand: (centre x, half-width, height, shade).
KAMENE = [(96, 16, 11, 0.55), (118, 8, 6, 0.48), (262, 12, 8, 0.50),
          (352, 20, 12, 0.58), (500, 14, 9, 0.52), (622, 18, 10, 0.56)]


def zmiesaj(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def dno(x):
    """The top row of the sand at column x."""
    return 454 + 5 * math.sin(x / 41.0) + 3 * math.sin(x / 13.0 + 1.3) + 2 * math.sin(x / 97.0 + 0.4)


def namaluj():
    nahoda = random.Random(1705)
    obraz = [[(0.0, 0.0, 0.0)] * SIRKA for _ in range(VYSKA)]

    # Sky with soft clouds.
    for y in range(HLADINA):
        zaklad = zmiesaj(OBLOHA_HORE, OBLOHA_DOLE, (y / (HLADINA - 1)) ** 1.3)
        rad = obraz[y]
        for x in range(SIRKA):
            hustota = 0.0
            for cx, cy, rx, ry in OBLAKY:
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d < 4.0:
                    hustota += math.exp(-d * 1.2)
            rad[x] = zmiesaj(zaklad, (246, 248, 252), min(0.75, hustota * 0.8))

    # Water: lighter near the surface, darker deep, with a faint shimmer and light rays.
    for y in range(HLADINA, VYSKA):
        hlbka = (y - HLADINA) / (VYSKA - HLADINA)
        zaklad = zmiesaj(VODA_HORE, VODA_DOLE, hlbka ** 0.8)
        rad = obraz[y]
        for x in range(SIRKA):
            svetlo = 0.0
            if y < HLADINA + 14:
                vlna = math.sin(x / 9.0 + y * 0.9) * math.sin(x / 23.0 - y * 0.4)
                svetlo += max(0.0, vlna) * 0.18 * (1 - (y - HLADINA) / 14)
            for sx, sirka, sklon, sila in LUCE:
                stred = sx + sklon * (y - HLADINA)
                d = abs(x - stred) / (sirka / 2)
                if d < 1.0:
                    svetlo += sila * (1 - d * d) * max(0.0, 1 - hlbka * 1.25)
            rad[x] = zmiesaj(zaklad, (200, 235, 250), svetlo)

    # Seaweed: a wavy strand, thinner at the top, with a lighter edge on one side.
    for rx, vyska, faza, farba in RIASY:
        koren = int(dno(rx)) + 2
        for i in range(vyska):
            y = koren - i
            t = i / vyska
            stred = rx + 4 * math.sin(i / 9.0 + faza) * t ** 0.7
            hrubka = 2.6 * (1 - t) + 0.8
            for x in range(int(stred - hrubka), int(stred + hrubka) + 1):
                if 0 <= x < SIRKA and abs(x - stred) <= hrubka:
                    svetla = x > stred + hrubka * 0.3
                    obraz[y][x] = zmiesaj(farba, (150, 190, 110), 0.35 if svetla else 0.0)

    # Sand with grain, darker where it meets the deep water.
    for x in range(SIRKA):
        vrch = dno(x)
        for y in range(int(vrch), VYSKA):
            if y < vrch:
                continue
            t = (y - vrch) / (VYSKA - vrch + 1)
            farba = zmiesaj(PIESOK_TIEN, PIESOK, 0.45 + t * 0.6)
            zrno = nahoda.uniform(-0.10, 0.10)
            if nahoda.random() < 0.04:
                zrno -= 0.18
            farba = tuple(c * (1 + zrno) for c in farba)
            if y - vrch < 1.5:  # the edge catches light from above
                farba = zmiesaj(farba, (215, 195, 150), 0.45)
            obraz[y][x] = farba

    # Stones half buried in the sand, lit from the top left.
    for cx, rx, vyska, tien in KAMENE:
        zaklad = dno(cx) + 4
        for y in range(int(zaklad - vyska), int(zaklad) + 1):
            for x in range(cx - rx, cx + rx + 1):
                if not 0 <= x < SIRKA or y >= VYSKA:
                    continue
                dx = (x - cx) / rx
                dy = (y - zaklad) / vyska
                if dx * dx + dy * dy > 1.0:
                    continue
                svetlo = 0.5 - 0.5 * dx - 0.6 * (dy + 0.5)
                sivy = 150 * tien * (0.7 + 0.5 * max(-0.4, min(0.8, svetlo)))
                sivy += nahoda.uniform(-6, 6)
                obraz[y][x] = (sivy * 0.98, sivy * 0.95, sivy * 0.88)

    return [[tuple(max(0, min(255, int(round(c)))) for c in p) for p in rad] for rad in obraz]
