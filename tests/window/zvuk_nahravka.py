#!/usr/bin/env python3
"""Records a PulseAudio source with parec and finds when sounds began, on the game's clock.

    zvuk_nahravka.py nahraj SOURCE PREFIX
        Records SOURCE (mono, 16 bit, 44100 Hz) into PREFIX.raw until stopped (SIGTERM), and
        writes PREFIX.casy: for every block read, the bytes recorded so far and the moment it
        arrived (CLOCK_MONOTONIC ns, the clock the game prints its ticks on).

    zvuk_nahravka.py vyrez PREFIX FROM_NS TO_NS OUT.raw
        Writes the samples recorded between the two moments into OUT.raw (for sox).

    zvuk_nahravka.py nastup PREFIX MOMENT_NS [WINDOW_MS]
        Prints the delay in ms from MOMENT_NS to the first sample louder than -40 dBFS within
        WINDOW_MS (default 300), "ticho" when there is none, or "rusene" when the 100 ms
        before MOMENT_NS were not silent (another sound would pass for this one's start).

A sample's moment is the arrival of its block less the samples after it in the block. That
moment is late by whatever the server and parec held the sound back, so a delay measured this
way is an upper bound of the real one.
"""

import bisect
import os
import signal
import subprocess
import sys
import time

VZORKOVANIE = 44100
PRAH = int(32768 * 10 ** (-40 / 20))  # -40 dBFS


def nahraj(zdroj, predpona):
    parec = subprocess.Popen(
        ["parec", "-d", zdroj, "--raw", "--format=s16le", "--rate=%d" % VZORKOVANIE,
         "--channels=1", "--latency-msec=5"], stdout=subprocess.PIPE)
    koniec = False

    def stop(*_):
        nonlocal koniec
        koniec = True

    signal.signal(signal.SIGTERM, stop)
    spolu = 0
    with open(predpona + ".raw", "wb") as zvuk, open(predpona + ".casy", "w") as casy:
        while not koniec:
            try:
                blok = os.read(parec.stdout.fileno(), 4096)
            except InterruptedError:
                continue
            if not blok:
                break
            t = time.monotonic_ns()
            zvuk.write(blok)
            spolu += len(blok)
            casy.write(f"{spolu} {t}\n")
    parec.terminate()
    parec.wait()


class Nahravka:
    def __init__(self, predpona):
        self.bajty, self.casy = [], []
        with open(predpona + ".casy") as f:
            for riadok in f:
                b, t = riadok.split()
                self.bajty.append(int(b))
                self.casy.append(int(t))
        with open(predpona + ".raw", "rb") as f:
            self.data = f.read()
        self.n = len(self.data) // 2

    def cas_vzorky(self, i):
        k = bisect.bisect_right(self.bajty, 2 * i)
        if k >= len(self.bajty):
            return None
        return self.casy[k] - (self.bajty[k] // 2 - i) * 1_000_000_000 // VZORKOVANIE

    def vzorka_od(self, moment):
        """The first sample whose moment is not before MOMENT."""
        lo, hi = 0, self.n
        while lo < hi:
            mid = (lo + hi) // 2
            t = self.cas_vzorky(mid)
            if t is not None and t < moment:
                lo = mid + 1
            else:
                hi = mid
        return lo


def vyrez(predpona, od, do, ciel):
    z = Nahravka(predpona)
    with open(ciel, "wb") as f:
        f.write(z.data[2 * z.vzorka_od(od):2 * z.vzorka_od(do)])


def nastup(predpona, moment, okno_ms):
    z = Nahravka(predpona)
    data, n, cas_vzorky = z.data, z.n, z.cas_vzorky
    lo = z.vzorka_od(moment)
    def hlasna(i):
        return abs(int.from_bytes(data[2 * i:2 * i + 2], "little", signed=True)) >= PRAH

    # Another sound still ringing at the moment would pass for this one's start.
    if any(hlasna(i) for i in range(max(0, lo - VZORKOVANIE // 10), lo)):
        print("rusene")
        return
    koniec = min(n, lo + okno_ms * VZORKOVANIE // 1000)
    for i in range(lo, koniec):
        if hlasna(i):
            print(f"{(cas_vzorky(i) - moment) / 1e6:.1f}")
            return
    print("ticho")


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "nahraj":
        nahraj(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 6 and sys.argv[1] == "vyrez":
        vyrez(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5])
    elif len(sys.argv) >= 4 and sys.argv[1] == "nastup":
        okno = int(sys.argv[4]) if len(sys.argv) > 4 else 300
        nastup(sys.argv[2], int(sys.argv[3]), okno)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
