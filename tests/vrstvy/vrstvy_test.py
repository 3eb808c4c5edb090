#!/usr/bin/env python3
"""vrstvy.py on small trees under HACKING.md's own table: what it reports and what it lets pass."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TU = os.path.dirname(os.path.abspath(__file__))
KOREN = os.path.normpath(os.path.join(TU, "..", ".."))
KONTROLA = os.path.join(TU, "vrstvy.py")


def spusti(subory, hacking=None):
    """Runs the check on a tree of the given files (path: text) beside the real HACKING.md,
    or the given text instead; returns the exit status and what it printed."""
    with tempfile.TemporaryDirectory() as koren:
        if hacking is None:
            shutil.copy(os.path.join(KOREN, "HACKING.md"), koren)
        else:
            with open(os.path.join(koren, "HACKING.md"), "w", encoding="utf-8") as f:
                f.write(hacking)
        for cesta, text in subory.items():
            os.makedirs(os.path.join(koren, os.path.dirname(cesta)), exist_ok=True)
            with open(os.path.join(koren, cesta), "w", encoding="utf-8") as f:
                f.write(text)
        p = subprocess.run([sys.executable, KONTROLA, koren], capture_output=True, text=True)
        return p.returncode, p.stdout + p.stderr


class Vrstvy(unittest.TestCase):
    def test_each_include_against_the_table(self):
        # (what, the file, its text, the report expected or None when it may)
        pripady = [
            ("the rules include each other", "objects/a.h", '#include "scene/b.h"\n', None),
            ("the scene includes the objects", "scene/b.cpp", '#include "objects/a.h"\n', None),
            ("a folder includes itself", "replay/c.cpp", '#include "replay/c.h"\n', None),
            ("the rules do not include what stands on them", "scene/d.cpp",
             '// the grid\n#include "replay/c.h"\n',
             "scene/d.cpp:2: #include \"replay/c.h\": scene/ includes replay/"),
            ("the drawers stand on the rules, not on the replays", "draw/e.cpp",
             '#include "objects/a.h"\n#include "replay/c.h"\n', "draw/e.cpp:2:"),
            ("a relative path is followed", "draw/f.cpp", '#include "../replay/c.h"\n',
             "draw/f.cpp:1: #include \"../replay/c.h\": draw/ includes replay/"),
            ("a file beside it is its own folder", "web/g.cpp", '#include "g.h"\n', None),
            ("the session stands on everything above it", "session/h.cpp",
             '#include "draw/e.h"\n#include "replay/c.h"\n', None),
            ("the window's arithmetic reaches what the session reaches", "okno/i.cpp",
             '#include "objects/a.h"\n', None),
            ("the session does not include the window's arithmetic below it", "session/j.cpp",
             '#include "okno/i.h"\n', "session/j.cpp:1:"),
            ("the platform stands on the window's arithmetic", "platform/k.cpp",
             '#include "okno/i.h"\n#include "session/h.h"\n', None),
            ("the page includes no Qt folder", "web/l.cpp", '#include "platform/k.h"\n',
             "web/l.cpp:1: #include \"platform/k.h\": web/ includes platform/"),
            ("the server includes no desktop program", "server/m.cpp", '#include "app/n.h"\n',
             "server/m.cpp:1:"),
            ("the tools include Qt-free folders", "tools/sim/o.cpp",
             '#include "session/h.h"\n#include "replay/c.h"\n', None),
            ("the tests include anything", "tests/rules/p.cpp",
             '#include "app/n.h"\n#include "platform/k.h"\n', None),
            ("a folder missing from the table", "novy/q.cpp", '#include "objects/a.h"\n',
             "novy/q.cpp: its folder is not in HACKING.md's layout table"),
            ("angle brackets and other libraries are not folders of ours", "scene/r.cpp",
             '#include <vector>\n#include "gtest/gtest.h"\n', None),
        ]
        for co, subor, text, hlasenie in pripady:
            with self.subTest(co):
                stav, vystup = spusti({subor: text})
                if hlasenie is None:
                    self.assertEqual((stav, vystup), (0, ""))
                else:
                    self.assertEqual(stav, 1, vystup)
                    self.assertIn(hlasenie, vystup)
                    self.assertEqual(len(vystup.splitlines()), 1, vystup)

    def test_a_table_it_cannot_read_is_an_error_not_a_pass(self):
        with open(os.path.join(KOREN, "HACKING.md"), encoding="utf-8") as f:
            hacking = f.read()
        pripady = [
            ("a cell it does not know",
             hacking.replace("| the above | no |", "| a few | no |", 1), "cannot read 'a few'"),
            ("a folder outside the table",
             hacking.replace("| `objects/` | no |", "| `nic/` | no |", 1),
             "`nic/` is not a folder of the table"),
            ("no table", "# Hacking\n\n## Layout\n\nNone yet.\n", "no table under '## Layout'"),
        ]
        for co, text, hlasenie in pripady:
            with self.subTest(co):
                self.assertNotEqual(text, hacking)
                stav, vystup = spusti({"objects/a.h": "\n"}, hacking=text)
                self.assertEqual(stav, 2, vystup)
                self.assertIn(hlasenie, vystup)


if __name__ == "__main__":
    unittest.main()
