#!/usr/bin/env bash
# Renders the program's icon (data/symbole/hicolor/scalable/apps/remisfuchs.svg) into the PNG
# sizes of the hicolor theme beside it. The PNGs are part of the repository, so the build needs
# no SVG renderer; run this after changing the drawing (needs rsvg-convert: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/symbole/hicolor"
for n in 16 22 24 32 48 64 128 256; do
  mkdir -p "${n}x${n}/apps"
  rsvg-convert -w "$n" -h "$n" scalable/apps/remisfuchs.svg -o "${n}x${n}/apps/remisfuchs.png"
done
