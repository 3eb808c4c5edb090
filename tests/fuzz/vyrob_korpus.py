#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus: small valid bitmaps of every kind the loader meets, small
JPEGs (baseline, progressive, grey, subsampled, with restart markers, arithmetic-coded), and
cut-short, damaged and oversized variants of them.

    tests/fuzz/vyrob_korpus.py        # rewrites tests/fuzz/corpus/{bmp,jpeg}/seed-*

The JPEGs are made with cjpeg (libjpeg-turbo-progs); the bitmaps are written byte by byte.
Inputs kept from findings (files not named seed-*) are left alone.
"""
import os
import struct
import subprocess
import tempfile

KOREN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def bod(x, y):
    return ((x * 37) % 256, (y * 53) % 256, ((x + y) * 19) % 256)


def bmp(sirka, vyska, bity, kompresia=0, os2=False, zhora=False, pixely=None, paleta=None,
        masky=None):
    """A bitmap; pixely is the already packed pixel data when given."""
    if pixely is None:
        riadky = []
        for y in range(vyska):
            r = bytearray()
            if bity == 24:
                for x in range(sirka):
                    b = bod(x, y)
                    r += bytes((b[2], b[1], b[0]))
            elif bity == 32:
                for x in range(sirka):
                    b = bod(x, y)
                    r += bytes((b[2], b[1], b[0], 0))
            elif bity == 16:
                for x in range(sirka):
                    b = bod(x, y)
                    r += struct.pack("<H", ((b[0] >> 3) << 10) | ((b[1] >> 3) << 5) | (b[2] >> 3))
            elif bity == 8:
                r += bytes((x * 3 + y) % 16 for x in range(sirka))
            elif bity == 4:
                for x in range(0, sirka, 2):
                    r.append((((x + y) % 16) << 4) | ((x + y + 1) % 16))
            elif bity == 1:
                for x in range(0, sirka, 8):
                    r.append(0b10110010 ^ (y * 17 & 0xFF))
            while len(r) % 4:
                r.append(0)
            riadky.append(bytes(r))
        if not zhora:
            riadky.reverse()
        pixely = b"".join(riadky)
    if paleta is None and bity <= 8:
        # the old OS/2 header has no colour count: its table is always full
        paleta = [bod(i * 3, i * 5) for i in range(1 << bity if os2 else min(1 << bity, 16))]
    tabulka = b""
    for (r, g, b) in paleta or []:
        tabulka += bytes((b, g, r)) if os2 else bytes((b, g, r, 0))
    if os2:
        info = struct.pack("<IHHHH", 12, sirka, vyska, 1, bity)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, sirka, -vyska if zhora else vyska, 1, bity,
                           kompresia, len(pixely), 2835, 2835, len(paleta or []), 0)
    if masky:
        tabulka = struct.pack("<III", *masky) + tabulka
    zaciatok = 14 + len(info) + len(tabulka)
    hlavicka = b"BM" + struct.pack("<IHHI", zaciatok + len(pixely), 0, 0, zaciatok)
    return hlavicka + info + tabulka + pixely


def rle8(sirka, vyska):
    d = bytearray()
    for y in range(vyska):
        d += bytes((sirka, y % 16, 0, 0))  # one run per row, then end of line
    d += b"\x00\x01"
    return bmp(sirka, vyska, 8, kompresia=1, pixely=bytes(d))


def rle4(sirka, vyska):
    d = bytearray()
    for y in range(vyska):
        d += bytes((sirka, (y % 16) << 4 | 3, 0, 0))
    d += b"\x00\x01"
    return bmp(sirka, vyska, 4, kompresia=2, pixely=bytes(d))


def s_rozmerom(data, sirka, vyska):
    d = bytearray(data)
    d[18:26] = struct.pack("<ii", sirka, vyska)
    return bytes(d)


def ppm(sirka, vyska, sivy=False):
    if sivy:
        return b"P5 %d %d 255\n" % (sirka, vyska) + bytes(
            (x * 11 + y * 7) % 256 for y in range(vyska) for x in range(sirka))
    return b"P6 %d %d 255\n" % (sirka, vyska) + b"".join(
        bytes(bod(x, y)) for y in range(vyska) for x in range(sirka))


def jpeg(sirka, vyska, *volby, sivy=False):
    with tempfile.NamedTemporaryFile(suffix=".ppm") as f:
        f.write(ppm(sirka, vyska, sivy))
        f.flush()
        return subprocess.run(["cjpeg", *volby, f.name], check=True,
                              capture_output=True).stdout


def jpeg_s_rozmerom(data, sirka, vyska):
    d = bytearray(data)
    for sof in (b"\xff\xc0", b"\xff\xc1", b"\xff\xc2", b"\xff\xc9", b"\xff\xca"):
        i = d.find(sof)
        if i >= 0:
            d[i + 5:i + 9] = struct.pack(">HH", vyska, sirka)
            return bytes(d)
    raise ValueError("no frame header")


def zapis(format, meno, data):
    with open(os.path.join(KOREN, format, "seed-" + meno), "wb") as f:
        f.write(data)


def main():
    for format in ("bmp", "jpeg"):
        os.makedirs(os.path.join(KOREN, format), exist_ok=True)
        for meno in os.listdir(os.path.join(KOREN, format)):
            if meno.startswith("seed-"):
                os.remove(os.path.join(KOREN, format, meno))

    bitmapy = {
        "24bit.bmp": bmp(7, 5, 24),
        "32bit.bmp": bmp(4, 3, 32),
        "16bit.bmp": bmp(5, 4, 16),
        "8bit.bmp": bmp(6, 4, 8),
        "4bit.bmp": bmp(6, 3, 4),
        "1bit.bmp": bmp(9, 4, 1, paleta=[(0, 0, 0), (250, 250, 250)]),
        "top-down.bmp": bmp(5, 4, 24, zhora=True),
        "os2.bmp": bmp(5, 3, 24, os2=True),
        "os2-8bit.bmp": bmp(4, 2, 8, os2=True),
        "bitfields.bmp": bmp(3, 3, 32, kompresia=3, masky=(0xFF0000, 0xFF00, 0xFF)),
        "bitfields565.bmp": bmp(4, 2, 16, kompresia=3, pixely=b"\x1f\xf8\xe0\x07" * 4,
                                masky=(0xF800, 0x07E0, 0x001F)),
        "rle8.bmp": rle8(8, 4),
        "rle4.bmp": rle4(8, 4),
    }
    for meno, data in bitmapy.items():
        zapis("bmp", meno, data)
    zaklad = bitmapy["24bit.bmp"]
    zapis("bmp", "cut-pixels.bmp", zaklad[:-20])
    zapis("bmp", "cut-header.bmp", zaklad[:30])
    zapis("bmp", "oversized.bmp", s_rozmerom(zaklad, 9000, 5))
    zapis("bmp", "oversized-rle8.bmp", s_rozmerom(bitmapy["rle8.bmp"], 8, 8193))
    zapis("bmp", "largest-rle8.bmp", s_rozmerom(bitmapy["rle8.bmp"], 8192, 8192))
    zapis("bmp", "no-size.bmp", s_rozmerom(zaklad, 0, 5))
    zapis("bmp", "bad-offset.bmp", zaklad[:10] + struct.pack("<I", 0xFFFFFF00) + zaklad[14:])
    zapis("bmp", "rle8-runaway.bmp", bitmapy["rle8.bmp"][:-2] + b"\x00\x02\xff\xff" * 3)

    jpegy = {
        "baseline.jpg": jpeg(16, 16, "-quality", "60"),
        "odd-size.jpg": jpeg(13, 7, "-quality", "40"),
        "grey.jpg": jpeg(8, 8, "-grayscale", "-quality", "50"),
        "grey-input.jpg": jpeg(9, 9, "-quality", "50", sivy=True),
        "progressive.jpg": jpeg(16, 16, "-progressive", "-quality", "50"),
        "restart.jpg": jpeg(24, 16, "-restart", "1B", "-quality", "50"),
        "arithmetic.jpg": jpeg(16, 8, "-arithmetic", "-quality", "50"),
        "444.jpg": jpeg(8, 8, "-sample", "1x1", "-quality", "50"),
        "411.jpg": jpeg(32, 8, "-sample", "4x1", "-quality", "50"),
        "rgb.jpg": jpeg(8, 8, "-rgb", "-quality", "50"),
        "optimized.jpg": jpeg(16, 16, "-optimize", "-quality", "30"),
    }
    for meno, data in jpegy.items():
        zapis("jpeg", meno, data)
    zaklad = jpegy["baseline.jpg"]
    zapis("jpeg", "cut-half.jpg", zaklad[:len(zaklad) // 2])
    zapis("jpeg", "cut-header.jpg", zaklad[:40])
    zapis("jpeg", "no-eoi.jpg", zaklad[:-2])
    poskodeny = bytearray(zaklad)
    for i in range(len(poskodeny) - 40, len(poskodeny) - 2):
        poskodeny[i] ^= 0x5A
    zapis("jpeg", "corrupt-data.jpg", bytes(poskodeny))
    zapis("jpeg", "oversized.jpg", jpeg_s_rozmerom(zaklad, 9000, 16))
    zapis("jpeg", "oversized-tall.jpg", jpeg_s_rozmerom(zaklad, 16, 8193))
    zapis("jpeg", "oversized-progressive.jpg",
          jpeg_s_rozmerom(jpegy["progressive.jpg"], 65000, 65000))
    zapis("jpeg", "largest-progressive.jpg",
          jpeg_s_rozmerom(jpegy["progressive.jpg"], 8192, 8192))
    zapis("jpeg", "zero-size.jpg", jpeg_s_rozmerom(zaklad, 0, 16))
    zapis("jpeg", "bitmap-inside.jpg", bitmapy["24bit.bmp"])


if __name__ == "__main__":
    main()
