#!/bin/sh
# Signs a Windows program in place (Authenticode, SHA-256) with osslsigncode,
# when a certificate is given:
#
#   VELARION_SIGN_CERT          the certificate (PEM), with its chain; absolute
#                               paths, since makensis signs from its own folder
#   VELARION_SIGN_KEY           its private key (PEM)
#   VELARION_SIGN_KEY_PASSWORD  the key's password, if it has one
#   VELARION_SIGN_TIMESTAMP_URL a time-stamping server (RFC 3161), optional
#
#   sign.sh FILE        signs FILE, or says that it stays unsigned
#   sign.sh --can-sign  exits with 0 when a certificate is given
set -eu
can_sign() { [ -n "${VELARION_SIGN_CERT:-}" ] && [ -n "${VELARION_SIGN_KEY:-}" ]; }
if [ "${1:-}" = --can-sign ]; then
  can_sign
  exit
fi
file=$1
if ! can_sign; then
  echo "unsigned (no VELARION_SIGN_CERT and VELARION_SIGN_KEY): $(basename "$file")"
  exit 0
fi
set -- -certs "$VELARION_SIGN_CERT" -key "$VELARION_SIGN_KEY" -h sha256 -n "Velarion"
[ -n "${VELARION_SIGN_KEY_PASSWORD:-}" ] && set -- "$@" -pass "$VELARION_SIGN_KEY_PASSWORD"
[ -n "${VELARION_SIGN_TIMESTAMP_URL:-}" ] && set -- "$@" -ts "$VELARION_SIGN_TIMESTAMP_URL"
rm -f "$file.signed"
osslsigncode sign "$@" -in "$file" -out "$file.signed" >/dev/null
mv -f "$file.signed" "$file"
echo "signed: $(basename "$file")"
