#!/usr/bin/env bash
# Installs what is missing, builds and starts Remisfuchs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BIN="${BUILD_DIR:-build}/src/app/remisfuchs"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kein Bildschirm gefunden: starte unter Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$BIN"
fi
exec "$BIN"
