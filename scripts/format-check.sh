#!/usr/bin/env bash
# Fails when a C++ source or header in the repository is not formatted by clang-format with the
# repository's .clang-format (generated data tables, *.inc, are not checked).
#   scripts/format-check.sh          # check
#   scripts/format-check.sh --fix    # format the files in place
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=${CLANG_FORMAT:-clang-format}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t dateien < <(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
fi
if [ "${1:-}" = "--fix" ]; then
  "$FORMAT" -i "${dateien[@]}"
  exit 0
fi
falsch=()
for d in "${dateien[@]}"; do
  "$FORMAT" --dry-run --Werror "$d" >/dev/null 2>&1 || falsch+=("$d")
done
if [ ${#falsch[@]} -gt 0 ]; then
  echo "Nicht mit clang-format formatiert (scripts/format-check.sh --fix formatiert sie):" >&2
  printf '  %s\n' "${falsch[@]}" >&2
  exit 1
fi
echo "Format: ${#dateien[@]} Dateien in Ordnung."
