#!/usr/bin/env python3
"""Writes a sample match day and a few tickets for trying the program and the CLI by hand.

    python3 tools/beispiele/beispieldaten.py DATENORDNER

DATENORDNER is the program's data root (~/.local/share/Remisfuchs by default). Fixture lists go
where the program's dialogs look for them, tickets likewise:
  Spielplaene/Beispiel.sp45      45 matches on Saturday 16.03.2024, 15:30, some scores entered
  Spielplaene/Beispiel-alt.sp45  the old 73-byte form
  Spielscheine/Beispiel.n45      ten rows
  Spielscheine/Beispiel.s45      two fields: 007 and 9/12
  gesamt.rmz                     a simulated winning-row history of 150 weekly rounds from 06.01.2018
The byte layout is the one in docs/spieltag.md (the history's in docs/statistik.md).
"""
import datetime
import math
import os
import random
import struct
import sys

MANNSCHAFTEN = [
    "FC Nordstadt", "SV Südhafen", "Eintracht Westend", "TuS Osterfeld", "Borussia Mühlbach",
    "VfB Lindenau", "SC Hafenkante", "FSV Bergheim", "Union Talstadt", "SpVgg Auental",
]


def tage(dt):
    basis = datetime.datetime(1899, 12, 30)
    d = dt - basis
    return d.days + d.seconds / 86400.0


def kurztext(s, slot):
    b = s.encode("cp1252")[:slot]
    return bytes([len(b)]) + b + bytes(slot - len(b))


def spielplan(tore, zu):
    datum = datetime.datetime(2024, 3, 16)
    out = struct.pack("<d", tage(datum))
    for n in range(1, 46):
        anpfiff = tage(datetime.datetime(2024, 3, 16, 15, 30)) if n != 44 else 1.0
        if n == 45:
            anpfiff = 0.0  # verlegt
        out += struct.pack("<d", anpfiff)
    for n in range(1, 46):
        heim = MANNSCHAFTEN[n % 10] + (" II" if n > 10 else "")
        gast = MANNSCHAFTEN[(n + 3) % 10] + (" U23" if n > 20 else "")
        out += kurztext(heim, 30) + kurztext(gast, 30)
    for n in range(1, 46):
        out += kurztext("%d-%d-%d" % (n % 5 + 1, n % 3 + 2, n % 4 + 2), 10)
    for n in range(1, 46):
        h, g = tore.get(n, (10, 10))
        out += struct.pack("<bb", h, g)
    for n in range(1, 46):
        out += bytes([1 if n in zu else 0])
    out += bytes(4)
    assert len(out) == 3792
    return out


def rangliste(tore):
    """The seven ranked matches: draws by score (high first), then goal difference 1, 2, 3 by goal sum."""
    liste = []
    remis = sorted((n for n in range(1, 46) if tore[n][0] == tore[n][1]), key=lambda n: (-tore[n][0], n))
    liste += remis
    for d in (1, 2, 3):
        passt = sorted((n for n in range(1, 46) if abs(tore[n][0] - tore[n][1]) == d and tore[n][0] != tore[n][1]),
                       key=lambda n: (-(tore[n][0] + tore[n][1]), n))
        liste += passt
    return liste[:7]


def poisson(zufall, mittel):
    grenze, k, p = math.exp(-mittel), 0, zufall.random()
    while p > grenze and k < 9:
        k += 1
        p *= zufall.random()
    return k


def historie(runden, saat=1):
    """Simulated rounds (goals per side Poisson with means 1.5 and 1.2), 24-byte records."""
    zufall = random.Random(saat)
    out, tag = b"", tage(datetime.datetime(2018, 1, 6))
    while len(out) < 24 * runden:
        tore = {n: (poisson(zufall, 1.5), poisson(zufall, 1.2)) for n in range(1, 46)}
        rang = rangliste(tore)
        if len(rang) < 7:
            continue
        menge = 0
        for z in rang[:6]:
            menge |= 1 << z
        out += struct.pack("<d", tag) + bytes(rang) + menge.to_bytes(6, "little") + bytes(3)
        tag += 7
    return out


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else "."
    plaene = os.path.join(wurzel, "Spielplaene")
    scheine = os.path.join(wurzel, "Spielscheine")
    os.makedirs(plaene, exist_ok=True)
    os.makedirs(scheine, exist_ok=True)
    tore = {1: (1, 0), 2: (1, 1), 3: (0, 0), 5: (2, 2), 7: (0, 3), 12: (1, 1), 17: (2, 1), 30: (3, 3),
            33: (0, 0), 40: (1, 2)}
    with open(os.path.join(plaene, "Beispiel.sp45"), "wb") as f:
        f.write(spielplan(tore, zu={1, 7, 17}))
    reihen = [(2, 5, 12, 30, 33, 3), (1, 2, 3, 4, 5, 6), (5, 12, 30, 40, 41, 42), (7, 8, 9, 10, 11, 13),
              (2, 3, 5, 12, 30, 6), (20, 21, 22, 23, 24, 25), (2, 5, 30, 12, 4, 9), (6, 14, 15, 16, 18, 19),
              (3, 33, 2, 5, 26, 27), (12, 30, 5, 2, 3, 4)]
    with open(os.path.join(scheine, "Beispiel.n45"), "wb") as f:
        for r in reihen:
            f.write(bytes(r))
    feld1 = bytes([1, 2, 3, 5, 12, 30, 33, 4]) + bytes(38)
    feld2 = bytes([8, 2, 5, 7, 9, 11, 12, 30, 40, 44]) + bytes(36)
    with open(os.path.join(scheine, "Beispiel.s45"), "wb") as f:
        f.write(feld1 + feld2)
    with open(os.path.join(plaene, "Beispiel-alt.sp45"), "wb") as f:
        for n in range(1, 46):
            f.write(kurztext("1-2-%d" % (n % 9), 10) + kurztext(MANNSCHAFTEN[n % 10], 30) +
                    kurztext(MANNSCHAFTEN[(n + 5) % 10], 30))
    with open(os.path.join(wurzel, "gesamt.rmz"), "wb") as f:
        f.write(historie(150))
    print("Spielpläne nach", plaene, ", Spielscheine nach", scheine, "und gesamt.rmz nach", wurzel, "geschrieben")


if __name__ == "__main__":
    main()
