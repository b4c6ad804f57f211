#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the core, the CLI and the fuzz targets
# (the windows need the Qt build: TIDY_GUI=1 includes them). Not part of CI: a full run takes
# several minutes on two cores. Exit status 1 when clang-tidy reports a warning.
#   scripts/tidy.sh [FILE_REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TIDY_BUILD_DIR:-build-tidy}
GUI=OFF
[ "${TIDY_GUI:-0}" = 1 ] && GUI=ON
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREMIS_BUILD_GUI="$GUI" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# Generated sources (Qt's moc) must exist before they can be checked.
[ "$GUI" = ON ] && cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target remis_gui_autogen
MUSTER=${1:-'/(src/(core|cli)|fuzz)/.*\.cpp$'}
log="$BUILD_DIR/tidy.log"
run-clang-tidy -quiet -p "$BUILD_DIR" -j "$(nproc)" "$MUSTER" >"$log" 2>&1 || true
if grep -E '(warning|error): ' "$log"; then
  echo "clang-tidy: Befunde oben (ganzes Protokoll: $log)" >&2
  exit 1
fi
echo "clang-tidy: keine Befunde."
