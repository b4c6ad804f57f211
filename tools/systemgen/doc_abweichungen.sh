#!/usr/bin/env bash
# Replaces the deviation table in docs/systems.md with tools/out/abweichungen.md (written by pack)
# and the table of constructions with the records in tools/out/herkunft.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 - <<'PY'
doc = open('docs/systems.md', encoding='utf-8').read()
start = doc.index('<!-- abweichungen -->') + len('<!-- abweichungen -->\n')
ende = doc.index('<!-- /abweichungen -->')
tabelle = open('tools/out/abweichungen.md', encoding='utf-8').read()
doc = doc[:start] + tabelle + doc[ende:]
n = sum(1 for z in tabelle.splitlines() if z.startswith('| ') and z[2].isdigit())
start = doc.index('<!-- zahl -->') + len('<!-- zahl -->\n')
ende = doc.index('<!-- /zahl -->')
zeile = (f'As shipped, {421 - n} of the 421 tables have the stated row count and {n} have more rows:\n')
open('docs/systems.md', 'w', encoding='utf-8').write(doc[:start] + zeile + doc[ende:])
PY
# The tables this generator made since the shipped data was unpacked (tools/out/herkunft.txt,
# one line per saved table), per position the last (smallest) one, and the auxiliary coverings.
python3 - <<'PY'
import os, re, subprocess
angegeben = {}
for z in subprocess.run(['tools/out/systemgen', 'status'], capture_output=True, text=True).stdout.splitlines():
    m = re.match(r"\s*(\d+) v\s*\d+ k\d t\d stated\s+(\d+)", z)
    if m:
        angegeben[int(m[1])] = int(m[2])
gedruckt = {0, 1, 220, 252, 347, 349, 350, 351, 353, 354, 356}
zeilen = {}
if os.path.exists('tools/out/herkunft.txt'):
    for z in open('tools/out/herkunft.txt', encoding='utf-8'):
        pos, v, k, t, n, h = z.rstrip('\n').split('\t', 5)
        pos = int(pos)
        if h == 'shipped table' or pos in gedruckt:
            continue
        key = pos if pos >= 0 else (int(v), int(k), int(t))
        if h.startswith('descent') and key in zeilen:  # keep the construction it started from
            h = zeilen[key][4] if zeilen[key][4].startswith('descent') else f'descent (annealing) from {zeilen[key][3]} rows: {zeilen[key][4]}'
        zeilen[key] = (v, k, t, int(n), h)
def aktuell(key):
    v, k, t = zeilen[key][:3]
    name = f'tools/out/p{key:03d}.txt' if isinstance(key, int) else f'tools/out/hilf_v{v}_k{k}_t{t}.txt'
    return int(open(name).readline().split()[3]) if os.path.exists(name) else None
out = ['| position | RG | WZ | GA | rows | construction |', '|---|---|---|---|---|---|']
for key in sorted(k for k in zeilen if isinstance(k, int)):
    v, k, t, n, h = zeilen[key]
    if aktuell(key) == n:
        if n < angegeben[key]:
            h += f'; filled up to the stated {angegeben[key]} rows'
        out.append(f'| {key} | {k} | {v} | {t} | {n} | {h} |')
out += ['', 'Auxiliary coverings C(v, k, t) used by the constructions above (not catalogue entries):', '',
        '| v | k | t | rows | construction |', '|---|---|---|---|---|']
for key in sorted(k for k in zeilen if not isinstance(k, int)):
    v, k, t, n, h = zeilen[key]
    if aktuell(key) == n:
        out.append(f'| {v} | {k} | {t} | {n} | {h} |')
doc = open('docs/systems.md', encoding='utf-8').read()
a = doc.index('<!-- konstruktionen -->') + len('<!-- konstruktionen -->\n')
e = doc.index('<!-- /konstruktionen -->')
open('docs/systems.md', 'w', encoding='utf-8').write(doc[:a] + '\n'.join(out) + '\n' + doc[e:])
PY
