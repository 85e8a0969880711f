#!/usr/bin/env bash
# Renders the window and program icons from their SVG sources into the PNGs
# the window loads (1x and @2x for high-density screens), and the Windows
# program's icon file with the sizes Windows asks for (full colour with
# alpha), and the web page's app icons at the two sizes a browser asks for
# before it offers to install the page. They are kept in the repository so that the program needs no SVG
# support at run time and its build no renderer; run this after changing an
# SVG and commit them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" packaging
cd "$root/ui/styles/resources"
for icon in velarion-window velarion; do
  rsvg-convert -w 32 -h 32 "$icon.svg" -o "$icon.png"
  rsvg-convert -w 64 -h 64 "$icon.svg" -o "$icon@2x.png"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ico_images=()
for size in 16 24 32 48 64; do
  rsvg-convert -w "$size" -h "$size" velarion.svg -o "$work/$size.png"
  ico_images+=("$work/$size.png")
done
# The 256-pixel image is stored PNG-compressed, as Windows expects.
rsvg-convert -w 256 -h 256 velarion.svg -o "$work/256.png"
icotool -c -b 32 -o "$root/ui/app/windows/velarion.ico" "${ico_images[@]}" -r "$work/256.png"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" velarion.svg -o "$root/web/icons/velarion-$size.png"
done
ls -l ./*.png "$root/ui/app/windows/velarion.ico" "$root"/web/icons/*.png
