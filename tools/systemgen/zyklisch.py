#!/usr/bin/env python3
"""Cyclic groups with a multiplier for the Kramer-Mesner search of C(v, RG, GA) (command km).

    zyklisch.py [COUNT] POS:V:RG ... > liste

prints, per position, up to COUNT (default 5) groups "POS GROUP": Z_n (n = V, V-1, V-2, the rest
fixed points) with the multipliers x -> m x of one order, whose number of orbits on RG-sets
lies between 2,500 and 16,000, nearest to 8,000 first. That range is where CBC still solves
the orbit program of GA 3 to optimality within a minute; these groups gave the tables of
positions 399-412. Run the list with

    while read -r pos g; do tools/out/systemgen km "$pos" "$g" 50; done < liste
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from km_lauf import einheiten_ordnungen  # noqa: E402


def kandidaten(v, k):
    out = []
    for f in (0, 1, 2):
        n = v - f
        for r, m in [(1, None)] + einheiten_ordnungen(n):
            orbits = math.comb(v, k) / (n * r)
            if 2500 <= orbits <= 16000:
                name = f"cyc:{n}" + (f":{m}" if m else "") + (f"+fix:{f}" if f else "")
                out.append((abs(math.log(orbits / 8000)), name))
    return [g for _, g in sorted(out)]


if __name__ == "__main__":
    args = sys.argv[1:]
    anzahl = int(args.pop(0)) if args and ":" not in args[0] else 5
    for a in args:
        pos, v, k = (int(x) for x in a.split(":"))
        for g in kandidaten(v, k)[:anzahl]:
            print(pos, g)
