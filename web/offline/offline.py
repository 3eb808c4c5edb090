#!/usr/bin/env python3
"""Writes the page's service worker: every file of the page folder listed, and a hash of all
their contents naming the cache, so that a build that changes any file replaces the cache. The
sounds come in two formats of which a browser plays one: listed by name alone, the worker takes
the format the page names.

    offline.py PAGE_FOLDER sw.js.in
"""
import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: offline.py PAGE_FOLDER sw.js.in')
    koren, vzor = sys.argv[1], sys.argv[2]
    subory = []
    for priecinok, podpriecinky, mena in os.walk(koren):
        podpriecinky.sort()
        for meno in sorted(mena):
            cesta = os.path.relpath(os.path.join(priecinok, meno), koren).replace(os.sep, '/')
            if cesta != 'sw.js' and not cesta.endswith('.tmp'):
                subory.append(cesta)
    odtlacok = hashlib.sha256()
    for cesta in subory:
        odtlacok.update(cesta.encode() + b'\0')
        with open(os.path.join(koren, cesta), 'rb') as f:
            odtlacok.update(f.read())
    with open(vzor, encoding='utf-8') as f:
        js = f.read()
    js = js.replace('@HASH@', odtlacok.hexdigest()[:16])
    zvuky = sorted({os.path.splitext(c)[0] for c in subory if c.startswith('sounds/')})
    ostatne = ['./'] + [c for c in subory if not c.startswith('sounds/')]
    js = js.replace('@SUBORY@', json.dumps(ostatne, indent=1))
    js = js.replace('@ZVUKY@', json.dumps(zvuky, indent=1))
    ciel = os.path.join(koren, 'sw.js')
    with open(ciel + '.tmp', 'w', encoding='utf-8') as f:
        f.write(js)
    os.replace(ciel + '.tmp', ciel)


main()
