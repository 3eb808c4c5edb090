#!/usr/bin/env python3
"""Writes the page's preklady.js from Qt Linguist files: every translated message by its Slovak
source, the desktop's translations first (app/preklady/*.ts), then the page's own
(web/preklady/*.ts) for what the desktop does not say. One source for each text: a page's
file that says again what the desktop's says stops the build.

    preklady.py OUT.js FILE.ts...
"""
import json
import os
import sys
import xml.etree.ElementTree as ET


def citaj(subor, jazyky, odkial):
    koren = ET.parse(subor).getroot()
    jazyk = (koren.get('language') or '').split('_')[0]
    if not jazyk:
        sys.exit(f'{subor}: the TS element names no language')
    texty = jazyky.setdefault(jazyk, {})
    for sprava in koren.iter('message'):
        preklad = sprava.find('translation')
        zdroj = sprava.findtext('source')
        if preklad is None or zdroj is None or preklad.get('type') in ('unfinished', 'vanished', 'obsolete'):
            continue
        # One source for each text: the page's file may not say again what the desktop says.
        predtym = odkial.get((jazyk, zdroj))
        if predtym is not None and predtym != subor:
            sys.exit(f'{subor}: "{zdroj}" is translated in {predtym} already; remove it here')
        odkial[(jazyk, zdroj)] = subor
        if zdroj not in texty and preklad.text:
            texty[zdroj] = preklad.text


def main():
    if len(sys.argv) < 3:
        sys.exit('usage: preklady.py OUT.js FILE.ts...')
    jazyky = {}
    odkial = {}
    for subor in sys.argv[2:]:
        try:
            citaj(subor, jazyky, odkial)
        except (OSError, ET.ParseError) as e:
            sys.exit(f'{subor}: {e}')
    js = ('// Written by the build from the translations (app/preklady/*.ts, web/preklady/*.ts):\n'
          '// change those, not this. Each language\'s texts by their Slovak source.\n'
          'export const PREKLADY = ' + json.dumps(jazyky, ensure_ascii=False, indent=1, sort_keys=True) +
          ';\n')
    docasny = sys.argv[1] + '.tmp'
    with open(docasny, 'w', encoding='utf-8') as f:
        f.write(js)
    os.replace(docasny, sys.argv[1])


main()
