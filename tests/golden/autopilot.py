#!/usr/bin/env python3
"""Plays a game through nauvik-sim and writes the keys it pressed as a replay script.

Used to make the played-game golden trace: it dives for a treasure, carries it up to the boat,
charges and uses invisibility, then hunts piranhas with the harpoon. It re-runs the replay for
every decision, so it is slow, but it needs nothing but the simulator.

    tests/golden/autopilot.py build/tools/sim/nauvik-sim 5000 > tests/golden/hra.script
"""
import subprocess
import sys
import tempfile

KROK = 5  # ticks between decisions


def stav(sim, skript, tiky):
    with tempfile.NamedTemporaryFile("w", suffix=".script") as f:
        f.write("".join(skript))
        f.flush()
        out = subprocess.run([sim, "--ticks", str(tiky), "--every", "0", "--script", f.name],
                             check=True, capture_output=True, text=True).stdout
    riadky = out.splitlines()
    posledny = max(i for i, r in enumerate(riadky) if r.startswith("T "))
    t = riadky[posledny].split()
    objekty = [r.split() for r in riadky[posledny + 1:] if r.startswith("O ")]
    h = riadky[-1].split()
    return {
        "level": int(t[2]), "bezi": t[6] == "1",
        "objekty": [(int(o[1]), float(o[2]), float(o[3]), float(o[4]), float(o[5]), int(o[9]))
                    for o in objekty],
        "kyslik": int(h[1]), "zbran": int(h[3]), "neviditelnost": int(h[4]),
        "harpuna": h[8] == "1", "nesie": int(h[9]) >= 0,
    }


def smer(rozdiel, rychlost, pasmo=3.0):
    """Key wanted along one axis: -1, 0 or 1, braking ahead of the target."""
    ziadana = max(-1.0, min(1.0, rozdiel / 25.0))
    if abs(rozdiel) < pasmo and abs(rychlost) < 0.2:
        return 0
    if rychlost < ziadana - 0.05:
        return 1
    if rychlost > ziadana + 0.05:
        return -1
    return 0


def main():
    sim, spolu = sys.argv[1], int(sys.argv[2])
    skript = ["# args: --ticks %d --every 50\n" % spolu,
              "# A played game: pick-up, delivery, invisibility, harpoon.\n", "1 nova\n"]
    t = 1
    posledne = None
    strela_pred = 0
    while t + KROK <= spolu:
        s = stav(sim, skript, t)
        hrac = next(o for o in s["objekty"] if o[0] == 3)
        _, x, y, vx, vy, _ = hrac
        klavesy = set()
        if not s["bezi"]:
            break
        poklady = [o for o in s["objekty"] if o[0] == 5]
        lod = next(o for o in s["objekty"] if o[0] == 6)
        pyrany = [o for o in s["objekty"] if o[0] == 0]
        if s["kyslik"] < 500 and not s["nesie"]:
            ciel = (x, 60)  # up for air
        elif s["level"] == 1 or (s["level"] == 2 and t < 2600):
            if s["nesie"]:
                ciel = (lod[1] + 20 * (1 if lod[3] > 0 else -1), 40)
            else:
                ciel = min(((p[1], p[2]) for p in poklady),
                           key=lambda p: (p[0] - x) ** 2 + (p[1] - y) ** 2)
                if (ciel[0] - x) ** 2 + (ciel[1] - y) ** 2 < 400 and s["zbran"] == 0:
                    klavesy.add("fire")
        else:
            # Weapons: invisibility first, then the harpoon at piranhas in our row.
            if s["zbran"] == 0:
                klavesy.add("ctrl")
            elif s["zbran"] == 1:
                if s["neviditelnost"] >= 200 and t % 2 == 0:
                    klavesy.add("fire")
                if s["neviditelnost"] < 150 and t > 3400:
                    klavesy.add("ctrl")
            ciel = (320, 250)
            if pyrany and s["zbran"] == 2:
                p = min(pyrany, key=lambda p: (p[1] - x) ** 2 + (p[2] - y) ** 2)
                ciel = (x, p[2])
                if abs(p[2] - y) < 6 and not s["harpuna"] and t - strela_pred > 10:
                    # Face the piranha and throw.
                    klavesy.add("right" if p[1] > x else "left")
                    klavesy.add("fire")
                    strela_pred = t
        kx = smer(ciel[0] - x, vx)
        ky = smer(ciel[1] - y, vy)
        if not klavesy & {"left", "right"}:
            if kx > 0: klavesy.add("right")
            if kx < 0: klavesy.add("left")
        if ky > 0: klavesy.add("down")
        if ky < 0: klavesy.add("up")
        zoznam = ",".join(k for k in ("up", "down", "left", "right", "fire", "ctrl") if k in klavesy)
        zoznam = zoznam or "none"
        if zoznam != posledne:
            skript.append("%d keys %s\n" % (t + 1, zoznam))
            posledne = zoznam
        # A press is one action: release the action key at the next decision.
        if "fire" in klavesy or "ctrl" in klavesy:
            uvolni = ",".join(k for k in ("up", "down", "left", "right") if k in klavesy) or "none"
            skript.append("%d keys %s\n" % (t + 2, uvolni))
            posledne = uvolni
        t += KROK
    sys.stdout.write("".join(skript))


if __name__ == "__main__":
    main()
