#!/usr/bin/env python3
"""Kramer-Mesner over many prescribed groups for the given positions (resumable).

    km_lauf.py SECONDS MINORBITS MAXORBITS MAXGROUPS POS...

For each position it lists groups from gruppen.py whose number of orbits on RG-sets is about
at most MAXORBITS (PSL/PGL/PGammaL(2,q), AGL/AGammaL(1,q) with multiplier subgroups, Z_n with
multipliers, the same action on several copies, each with fixed points added) with about
MINORBITS to MAXORBITS orbits on RG-sets, at most MAXGROUPS of them spread over that range
(finest first), and runs `systemgen km POS GROUP SECONDS` for each. A group once tried for a position is
recorded in tools/out/km_versucht.txt and skipped in later runs. systemgen keeps a table only
when it beats the stored one, after its exhaustive check.
"""
import math
import os
import re
import subprocess
import sys

from sympy.combinatorics import Permutation, PermutationGroup

WURZEL = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUS = os.path.join(WURZEL, "tools", "out")
sys.path.insert(0, os.path.dirname(__file__))
import gruppen  # noqa: E402


def primpotenz(q):
    return q >= 2 and gruppen.prime_power(q) is not None


def einheiten_ordnungen(n):
    """One multiplier per order r > 1 of the unit group of Z_n: (r, m) with m of order r."""
    gesehen = {}
    for m in range(2, n):
        if math.gcd(m, n) != 1:
            continue
        x, r = m, 1
        while x != 1:
            x = x * m % n
            r += 1
        gesehen.setdefault(r, m)
    return sorted(gesehen.items())


def basisgruppen(n):
    """Transitive (or nearly) groups on n points, as gruppen.py factors."""
    out = []
    if primpotenz(n - 1):
        q = n - 1
        out.append(f"psl:{q}")
        if q % 2:
            out.append(f"pgl:{q}")
        if gruppen.prime_power(q)[1] > 1:
            out.append(f"pgaml:{q}")
    if primpotenz(n) and n > 2:
        p, e = gruppen.prime_power(n)
        for d in range(1, n):
            if (n - 1) % d == 0:
                out.append(f"agl:{n}:{d}")
                if e > 1:
                    out.append(f"agaml:{n}:{d}")
    out.append(f"cyc:{n}")
    for r, m in einheiten_ordnungen(n):
        out.append(f"cyc:{n}:{m}")
    return out


def kandidaten(v):
    out = set()
    for f in range(0, 5):
        n = v - f
        if n < 5:
            continue
        rest = f"+fix:{f}" if f else ""
        for g in basisgruppen(n):
            out.add(g + rest)
        for c in (2, 3, 4):
            if n % c or n // c < 5:
                continue
            for g in basisgruppen(n // c):
                out.add(f"copies:{c}:{g}" + rest)
                out.add(f"rcopies:{c}:{g}" + rest)
    return sorted(out)


_cache = None


def ordnung(spec):
    """(degree, order) of the group SPEC; cached in tools/out/gruppen_ordnung.txt."""
    global _cache
    datei = os.path.join(AUS, "gruppen_ordnung.txt")
    if _cache is None:
        _cache = {}
        if os.path.exists(datei):
            for z in open(datei):
                s, v, o = z.split()
                _cache[s] = (int(v), int(o))
    if spec not in _cache:
        _cache[spec] = _ordnung(spec)
        with open(datei, "a") as f:
            f.write(f"{spec} {_cache[spec][0]} {_cache[spec][1]}\n")
    return _cache[spec]


def _ordnung(spec):
    txt = subprocess.run(["python3", os.path.join(os.path.dirname(__file__), "gruppen.py"), spec],
                         capture_output=True, text=True, check=True).stdout.split("\n")
    v = int(txt[0])
    gens = [Permutation([int(x) for x in z.split()]) for z in txt[1:] if z.strip()]
    if not gens:
        return v, 1
    return v, PermutationGroup(gens).order()


def parameter():
    out = subprocess.run([os.path.join(AUS, "systemgen"), "status"], capture_output=True, text=True,
                         cwd=WURZEL).stdout
    ps = {}
    for z in out.splitlines():
        m = re.match(r"\s*(\d+) v\s*(\d+) k(\d) t(\d) stated\s+(\d+) best (\S+)", z)
        if m:
            ps[int(m[1])] = (int(m[2]), int(m[3]), int(m[4]), int(m[5]), m[6])
    return ps


def main():
    sekunden, minbahnen, maxbahnen, maxgruppen = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    positionen = sys.argv[5:]  # catalogue positions or V,K,T for auxiliary coverings
    versucht_datei = os.path.join(AUS, "km_versucht.txt")
    versucht = set()
    if os.path.exists(versucht_datei):
        versucht = set(open(versucht_datei).read().split("\n"))
    ps = parameter()
    for pos in positionen:
        if "," in pos:
            v, k, t = (int(x) for x in pos.split(","))
            b, best = "-", "-"
        else:
            v, k, t, b, best = ps[int(pos)]
        liste = []
        for spec in kandidaten(v):
            if f"{pos} {spec}" in versucht:
                continue
            try:
                grad, o = ordnung(spec)
            except subprocess.CalledProcessError:
                continue
            if grad != v or o < 2:
                continue
            bahnen = math.comb(v, k) / o
            if minbahnen <= bahnen <= maxbahnen and math.comb(v, t) / o >= 2:
                liste.append((bahnen, spec))
        liste.sort(reverse=True)
        if len(liste) > maxgruppen:  # evenly spread over the range
            liste = [liste[i * len(liste) // maxgruppen] for i in range(maxgruppen)]
        print(f"pos {pos}: v{v} k{k} t{t} stated {b} best {best}: {len(liste)} groups", flush=True)
        for bahnen, spec in liste:
            r = subprocess.run([os.path.join(AUS, "systemgen"), "km", str(pos), spec, sekunden],
                               capture_output=True, text=True, cwd=WURZEL)
            zeilen = [z for z in (r.stdout + r.stderr).splitlines() if z.strip()]
            print(f"  {spec} (~{bahnen:.0f} orbits): " + " | ".join(zeilen[-2:]), flush=True)
            with open(versucht_datei, "a") as f:
                f.write(f"{pos} {spec}\n")


if __name__ == "__main__":
    main()
