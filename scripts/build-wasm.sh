#!/usr/bin/env bash
# Builds Velarion for WebAssembly, on Debian alone, with Debian's emscripten
# and nothing downloaded but Debian's sources:
#
#   1. Qt (Core, Gui, Widgets and the wasm platform) from Debian's qt6-base
#      source, and MPFR (on GMP's mini-gmp), double-conversion and
#      googletest from Debian's sources, each built once and kept outside the
#      source tree, in $VELARION_CACHE (default ~/.cache/velarion), under a
#      name made of its version and options, as the Windows build keeps its
#      own, so that a later build on the same machine reuses it.
#
#   2. The program and, as its measure, a Qt program of one label, both
#      linked the same way, each into a page: build/wasm/site/ holds the
#      program's page (index.html, the .js and .wasm files, Qt's loader and
#      the icon), and build/wasm/site/baseline/ the label's. A static web
#      server serves the folder as it is (scripts/serve-wasm.sh).
#
#   ./scripts/build-wasm.sh [--prerequisites]
#     --prerequisites: step 1 alone
#
# Prints the bytes of both pages side by side: as they are, with gzip -9
# and with brotli, as a server sends them.
#
# Prints the time of each step. Other scripts source it with
# VELARION_WASM_SOURCED=1 for its variables and functions alone.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The user's cache folder (~ falls back to the account's home where HOME is unset).
cache=${VELARION_CACHE:-${XDG_CACHE_HOME:-$(cd ~ && pwd)/.cache}/velarion}
sources="$cache/sources"
jobs=$(nproc)
# shellcheck source=lib/from-source.sh
source "$root/scripts/lib/from-source.sh"
# shellcheck source=lib/wasm-qt.sh
source "$root/scripts/lib/wasm-qt.sh"

"$root/scripts/install-deps.sh" wasm

# The calculation's libraries and googletest for WebAssembly, all static.
# MPFR is built on mini-gmp, the small portable GMP that ships in GMP's own
# source: GMP's configure would run emcc hundreds of times, and MPFR rounds
# every result correctly whichever GMP it runs on. MPFR carries mini-gmp in
# its own library; the gmp.h written beside mpfr.h makes mpfr.h take
# mini-gmp's declarations (with the random state type that mini-gmp leaves
# to its user), so that a program includes mpfr.h as it does elsewhere.
wasm_libraries() {
  local prefix=$1 gmp mpfr dc
  gmp=$(debian_source gmp) && mpfr=$(debian_source mpfr4) &&
    dc=$(debian_source double-conversion) || return 1
  configure_wrapper=(emconfigure) make_wrapper=(emmake)
  # MPFR: the library alone (its manual would need makeinfo).
  autotools_library "$prefix" wasm32-unknown-emscripten "$mpfr" \
    --with-mini-gmp="$gmp/mini-gmp" CFLAGS=-O2 -- SUBDIRS=src || return 1
  configure_wrapper=() make_wrapper=()
  # Written only when it changes, so that nothing that includes it is built again.
  cat >"$prefix/include/gmp.h.new" <<'HEADER'
/* GMP of this prefix: mini-gmp, built into libmpfr. */
#ifndef VELARION_MINI_GMP_H
#define VELARION_MINI_GMP_H
#ifndef MPFR_USE_MINI_GMP
#define MPFR_USE_MINI_GMP 1
#endif
#include <mini-gmp.h>
typedef long int gmp_randstate_t[1];
#endif
HEADER
  if cmp -s "$prefix/include/gmp.h.new" "$prefix/include/gmp.h"; then
    rm "$prefix/include/gmp.h.new"
  else
    mv "$prefix/include/gmp.h.new" "$prefix/include/gmp.h"
  fi
  cmake_library "$prefix" "$emscripten_toolchain" "$dc" || return 1
  # No threads in the page, so none in googletest either; and C++ exceptions
  # on, which emscripten leaves off unless asked, so that a test that throws
  # fails instead of ending the test program.
  cmake_library "$prefix" "$emscripten_toolchain" "$googletest_source" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions
}

# The libraries' prefix is named after the compiler, the Debian versions its
# sources come from and the way they are built.
wasm_deps_prefix() {
  local key
  key=$({ dpkg-query -W -f='${Package} ${Version}\n' emscripten googletest \
            "libgmp-dev:$(dpkg --print-architecture)" "libmpfr-dev:$(dpkg --print-architecture)" \
            "libdouble-conversion-dev:$(dpkg --print-architecture)"; declare -f wasm_libraries; } |
          sha256sum | cut -c1-12)
  echo "$cache/wasm-libraries-$key"
}
deps_prefix=$(wasm_deps_prefix)
qt_prefix=$(qt_wasm_prefix)
page_build="$root/build/wasm/program"

# configure_page_build: the build of the programs for a page (preset wasm).
configure_page_build() {
  cmake -S "$root" --preset wasm -DVELARION_DEPS_PREFIX="$deps_prefix;$qt_prefix" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" >/dev/null
}

# site_page FOLDER PROGRAM TITLE: the page of one program built in
# $page_build, with Qt's loader, the icons, the app manifest, the licences
# (licences.html) and the service worker that keeps the page's files for an
# offline start. The worker's
# cache is named after the files' contents, so that a new build replaces it.
# licences_page FILE: Velarion's licence and the notices of what the page
# carries, as a page of its own, so that any web server shows them in
# UTF-8.
licences_page() {
  local escape='s/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g'
  {
    printf '<!doctype html>\n<html lang="cs">\n<head><meta charset="utf-8">'
    printf '<title>Velarion – licence</title></head>\n<body>\n<h1>Velarion – licence</h1>\n<pre>\n'
    sed -e "$escape" "$root/LICENSE"
    printf '</pre>\n<h2>Software a písma třetích stran</h2>\n<pre>\n'
    sed -e "$escape" "$root/web/THIRD-PARTY-NOTICES.txt"
    printf '</pre>\n</body>\n</html>\n'
  } >"$1"
}

# source_archive FILE: Velarion's source, which the page's licences ask to
# be offered beside it: the commit checked out, or the tree as it is where
# it is no git checkout.
source_archive() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" archive --format=tar.gz --prefix=velarion/ -o "$1" HEAD
  else
    tar -C "$(dirname "$root")" --exclude="$(basename "$root")/build" -czf "$1" "$(basename "$root")"
  fi
}

site_page() {
  local folder=$1 program=$2 title=$3 dir kept hash
  dir=$(dirname "$(find "$page_build" -name "$program.wasm" -print -quit)")
  mkdir -p "$folder/icons"
  cp "$dir/$program.js" "$dir/$program.wasm" "$qt_prefix/plugins/platforms/qtloader.js" \
    "$root/ui/styles/resources/velarion.svg" "$root/web/manifest.webmanifest" "$folder/"
  cp "$root"/web/icons/*.png "$folder/icons/"
  sed -e "s/@PROGRAM@/$program/g" -e "s/@TITLE@/$title/g" "$root/web/index.html" >"$folder/index.html"
  licences_page "$folder/licences.html"
  source_archive "$folder/velarion-source.tar.gz"
  kept=(index.html qtloader.js "$program.js" "$program.wasm" velarion.svg manifest.webmanifest)
  hash=$(cd "$folder" && cat "${kept[@]}" | sha256sum | cut -c1-16)
  sed -e "s/@SITE_HASH@/$hash/" \
    -e "s|@SITE_FILES@|\"./\", $(printf '"%s", ' "${kept[@]}" | sed 's/, $//')|" \
    "$root/web/service-worker.js" >"$folder/service-worker.js"
}
[ "${VELARION_WASM_SOURCED:-0}" = 1 ] && return 0

prerequisites_only=0
case "${1:-}" in
  --prerequisites) prerequisites_only=1 ;;
  "") ;;
  *) echo "usage: $0 [--prerequisites]" >&2; exit 2 ;;
esac

step_start=$SECONDS
step() { echo "== $1: $((SECONDS - step_start)) s"; step_start=$SECONDS; }

mkdir -p "$cache"
wasm_libraries "$deps_prefix"
step "libraries for WebAssembly (MPFR on mini-gmp, double-conversion, googletest)"
if [ -f "$qt_prefix/.complete" ]; then
  echo "Qt for WebAssembly: $qt_prefix (built before)"
else
  echo "Qt for WebAssembly: building into $qt_prefix"
fi
build_wasm_qt "$qt_prefix"
step "Qt for WebAssembly"
[ "$prerequisites_only" = 1 ] && exit 0

site="$root/build/wasm/site"
configure_page_build
cmake --build "$page_build" -j "$jobs" --target velarion velarion_baseline
step "the program and the one-label baseline for WebAssembly"

rm -rf "$site"
site_page "$site" velarion Velarion
site_page "$site/baseline" velarion_baseline "Velarion – měřítko"
step "the site in $site"

# The bytes of a page's files as a server sends them.
# page_bytes FOLDER: the bytes a page sends to start (its licences and
# source are offered, not sent).
page_bytes() {
  local folder=$1 raw=0 gz=0 br=0 file
  for file in "$folder"/*.*; do
    case ${file##*/} in licences.html | velarion-source.tar.gz) continue ;; esac
    raw=$((raw + $(stat -c %s "$file")))
    gz=$((gz + $(gzip -9 -c "$file" | wc -c)))
    if command -v brotli >/dev/null; then br=$((br + $(brotli -c "$file" | wc -c))); fi
  done
  if command -v brotli >/dev/null; then echo "$raw $gz $br"; else echo "$raw $gz -"; fi
}
read -r p_raw p_gz p_br < <(page_bytes "$site")
read -r b_raw b_gz b_br < <(page_bytes "$site/baseline")
ratio() { if [ "$2" = - ]; then echo -; else awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; fi; }
printf '%-12s %12s %12s %12s\n' "bytes" "program" "baseline" "ratio"
printf '%-12s %12s %12s %12s\n' "raw" "$p_raw" "$b_raw" "$(ratio "$p_raw" "$b_raw")"
printf '%-12s %12s %12s %12s\n' "gzip -9" "$p_gz" "$b_gz" "$(ratio "$p_gz" "$b_gz")"
printf '%-12s %12s %12s %12s\n' "brotli" "$p_br" "$b_br" "$(ratio "$p_br" "$b_br")"
