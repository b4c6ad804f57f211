#!/usr/bin/env bash
# Replaces the deviation table in docs/systems.md with tools/out/abweichungen.md (written by pack).
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 - <<'PY'
doc = open('docs/systems.md', encoding='utf-8').read()
start = doc.index('<!-- abweichungen -->') + len('<!-- abweichungen -->\n')
ende = doc.index('<!-- /abweichungen -->')
tabelle = open('tools/out/abweichungen.md', encoding='utf-8').read()
open('docs/systems.md', 'w', encoding='utf-8').write(doc[:start] + tabelle + doc[ende:])
PY
