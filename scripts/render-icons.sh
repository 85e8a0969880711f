#!/usr/bin/env bash
# Renders the window and program icons from their SVG sources into the PNGs
# the window loads (1x and @2x for high-density screens). The PNGs are kept in
# the repository so that the program needs no SVG support at run time; run
# this after changing an SVG and commit both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" packaging
cd "$root/ui/resources"
for icon in velarion-window velarion; do
  rsvg-convert -w 32 -h 32 "$icon.svg" -o "$icon.png"
  rsvg-convert -w 64 -h 64 "$icon.svg" -o "$icon@2x.png"
done
ls -l ./*.png
