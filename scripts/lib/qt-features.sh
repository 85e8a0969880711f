# shellcheck shell=bash disable=SC2034  # read by the scripts that source this one
# The parts of Qt that every build of Qt from source leaves out or takes
# from Qt's own source, for Windows (windows-qt.sh) and WebAssembly
# (wasm-qt.sh). Each build's configure line puts them among its own options;
# the order of the words is part of the name of each build's cache folder.

# Qt's examples and tests, and the modules the program does not use.
qt_unused_modules=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
)

# Image formats and libraries the program does not use, and those it does
# use from Qt's own source: the bundled zlib, PCRE2, libpng, HarfBuzz,
# FreeType, double-conversion and md4c of the Debian source, since neither
# target has Debian builds of them.
qt_bundled_libraries=(
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_sql_sqlite=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
)
