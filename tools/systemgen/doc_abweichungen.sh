#!/usr/bin/env bash
# Replaces the deviation table in docs/systems.md with tools/out/abweichungen.md (written by pack).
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
