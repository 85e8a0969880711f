# shellcheck shell=bash
# The Czech locale of the C library, generated once where it is missing (a
# fresh Debian system has only C and C.UTF-8); it is also enabled in
# /etc/locale.gen, so that a later run of locale-gen keeps it. Sourced by the
# test scripts, which run tests in it; needs the `locales` package group.
czech=cs_CZ.UTF-8

ensure_czech_locale() {
  # Read whole first: grep -q in a pipe may cut locale off, which pipefail
  # would take for a failure.
  local installed
  installed=$(locale -a 2>/dev/null || true)
  grep -qix 'cs_CZ\.utf-\?8' <<<"$installed" && return 0
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Generating the locale $czech"
  if [ -f /etc/locale.gen ] && ! grep -q "^$czech UTF-8" /etc/locale.gen; then
    echo "$czech UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" localedef -i cs_CZ -c -f UTF-8 -A /usr/share/locale/locale.alias "$czech"
}
