#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test (core,
# windows and the replay of the fuzz seeds and findings).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/format-check.sh
bash scripts/build.sh
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "$(nproc)"
