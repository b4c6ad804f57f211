#!/usr/bin/env bash
# Replaces the deviation table in docs/systems.md with tools/out/abweichungen.md (written by pack)
# and brings the table of constructions up to date with the records in tools/out/herkunft.txt.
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
# The table of constructions: the rows already in docs/systems.md stay; a table this generator
# made since the shipped data was unpacked (tools/out/herkunft.txt, one line per saved table)
# replaces its row, a descent naming the construction it started from.
python3 - <<'PY'
import os, re, subprocess
angegeben = {}
for z in subprocess.run(['tools/out/systemgen', 'status'], capture_output=True, text=True).stdout.splitlines():
    m = re.match(r"\s*(\d+) v\s*\d+ k\d t\d stated\s+(\d+)", z)
    if m:
        angegeben[int(m[1])] = int(m[2])
gedruckt = {0, 1, 220, 252, 347, 349, 350, 351, 353, 354, 356}
doc = open('docs/systems.md', encoding='utf-8').read()
a = doc.index('<!-- konstruktionen -->') + len('<!-- konstruktionen -->\n')
e = doc.index('<!-- /konstruktionen -->')
zeilen = {}  # key -> (v, k, t, rows, construction) as documented so far
for z in doc[a:e].splitlines():
    f = [x.strip() for x in z.strip('|').split('|')]
    if len(f) == 6 and f[0].isdigit():
        zeilen[int(f[0])] = (f[2], f[1], f[3], int(f[4]), re.sub(r'; filled up to the stated \d+ rows$', '', f[5]))
    elif len(f) == 5 and f[0].isdigit():
        zeilen[(int(f[0]), int(f[1]), int(f[2]))] = (f[0], f[1], f[2], int(f[3]), f[4])
def basis(key):
    n, h = zeilen[key][3], zeilen[key][4]
    h = re.sub(r'^descent \([^)]*\) from \d+ rows: ', '', h)
    return f'from {n} rows: {h}'
neu = set()
if os.path.exists('tools/out/herkunft.txt'):
    for z in open('tools/out/herkunft.txt', encoding='utf-8'):
        pos, v, k, t, n, h = z.rstrip('\n').split('\t', 5)
        pos = int(pos)
        if h == 'shipped table' or pos in gedruckt:
            continue
        key = pos if pos >= 0 else (int(v), int(k), int(t))
        if key in zeilen and key not in neu and int(n) >= zeilen[key][3]:
            continue  # documented already (a record of an earlier run)
        if h == 'same parameters' and key in zeilen and zeilen[key][4].endswith('(same parameters)'):
            h = zeilen[key][4]  # names the position it shares with
        elif h.startswith('descent') and key in neu and zeilen[key][4].startswith('descent'):
            h = zeilen[key][4]  # a further step of the same descent
        elif h.startswith('descent') and key in zeilen:  # keep the construction it started from
            h = f'{h} {basis(key)}'
        elif h.endswith('from the saved table') and key in zeilen:  # kmt: the table it started from
            h = f'{h} from {zeilen[key][3]} rows: {zeilen[key][4]}'
        elif h.startswith('descent'):
            h = f'{h} from the shipped table'
        zeilen[key] = (v, k, t, int(n), h)
        neu.add(key)
def aktuell(key):
    v, k, t = zeilen[key][:3]
    name = f'tools/out/p{key:03d}.txt' if isinstance(key, int) else f'tools/out/hilf_v{v}_k{k}_t{t}.txt'
    return int(open(name).readline().split()[3]) if os.path.exists(name) else None
out = ['| position | RG | WZ | GA | rows | construction |', '|---|---|---|---|---|---|']
for key in sorted(neu, key=str):  # positions and auxiliary coverings
    if aktuell(key) != zeilen[key][3]:
        print(f'warning: {key}: the stored table does not have the {zeilen[key][3]} rows recorded last')
for key in sorted(k for k in zeilen if isinstance(k, int)):
    v, k, t, n, h = zeilen[key]
    if n < angegeben[key]:
        h += f'; filled up to the stated {angegeben[key]} rows'
    out.append(f'| {key} | {k} | {v} | {t} | {n} | {h} |')
out += ['', 'Auxiliary coverings C(v, k, t) used by the constructions above (not catalogue entries):', '',
        '| v | k | t | rows | construction |', '|---|---|---|---|---|']
for key in sorted(k for k in zeilen if not isinstance(k, int)):
    v, k, t, n, h = zeilen[key]
    out.append(f'| {v} | {k} | {t} | {n} | {h} |')
open('docs/systems.md', 'w', encoding='utf-8').write(doc[:a] + '\n'.join(out) + '\n' + doc[e:])
PY
