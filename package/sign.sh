#!/usr/bin/env bash
# Signs Windows executables in place with the publisher's certificate (Authenticode, SHA-256),
# and checks each signature against the certificate's chain before the file counts as signed.
#   package/sign.sh --check    the certificate opens with its password and has not expired
#   package/sign.sh FILE...    signs each FILE
# LUMIVAST_SIGN_PKCS12 is the PKCS#12 file with the certificate, its chain and its key, and
# LUMIVAST_SIGN_PASSWORD_FILE the file whose first line is its password; LUMIVAST_SIGN_URL, a
# URL that the signature names, and LUMIVAST_SIGN_TIMESTAMP_URL, an RFC 3161 server, are optional.
# The signing time is SOURCE_DATE_EPOCH, else the commit time of HEAD, so that the same files and
# certificate give the same bytes (with a timestamp server the token holds its own time).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
product="Lumivast export plug-in"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "signing: $*" >&2
  exit 1
}

# The certificates of the PKCS#12 file into the file $1, all or those that the options after it
# pick; files that older tools wrote need OpenSSL's legacy ciphers.
certificates() {
  local p12=(pkcs12 -in "$LUMIVAST_SIGN_PKCS12" -passin "file:$LUMIVAST_SIGN_PASSWORD_FILE" -nokeys "${@:2}" -out "$1")
  openssl "${p12[@]}" 2>/dev/null || openssl "${p12[@]}" -legacy 2>/dev/null
}

check() {
  command -v osslsigncode >/dev/null || fail "osslsigncode is not installed (Debian package osslsigncode)"
  [ -r "$LUMIVAST_SIGN_PKCS12" ] || fail "cannot read the certificate LUMIVAST_SIGN_PKCS12=$LUMIVAST_SIGN_PKCS12"
  [ -r "${LUMIVAST_SIGN_PASSWORD_FILE:-}" ] ||
    fail "cannot read the password file LUMIVAST_SIGN_PASSWORD_FILE=${LUMIVAST_SIGN_PASSWORD_FILE:-(not set)}"
  certificates "$work/signer.pem" -clcerts ||
    fail "cannot open $LUMIVAST_SIGN_PKCS12 with the password in $LUMIVAST_SIGN_PASSWORD_FILE: wrong password or not a PKCS#12 file"
  [ -s "$work/signer.pem" ] || fail "$LUMIVAST_SIGN_PKCS12 holds no certificate for its key"
  openssl x509 -in "$work/signer.pem" -noout -checkend 0 >/dev/null ||
    fail "the certificate in $LUMIVAST_SIGN_PKCS12 has expired ($(openssl x509 -in "$work/signer.pem" -noout -enddate))"
}

signing_time() {
  local time=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)}
  [ -n "$time" ] || fail "no signing time: set SOURCE_DATE_EPOCH outside a git checkout"
  echo "$time"
}

sign() {
  local time options=() checks=()
  time=$(signing_time)
  [ -z "${LUMIVAST_SIGN_URL:-}" ] || options+=(-i "$LUMIVAST_SIGN_URL")
  [ -z "${LUMIVAST_SIGN_TIMESTAMP_URL:-}" ] || options+=(-ts "$LUMIVAST_SIGN_TIMESTAMP_URL")
  # The check is of the signature and its chain; revocation lists would need the network
  # (osslsigncode before 2.6 reads none and knows no such option).
  [[ $(osslsigncode verify --help 2>&1) != *-ignore-cdp* ]] || checks+=(-ignore-cdp)
  # The certificate's chain as the PKCS#12 file and the system's authorities give it.
  certificates "$work/chain.pem" || fail "cannot open $LUMIVAST_SIGN_PKCS12 with its password"
  [ ! -r /etc/ssl/certs/ca-certificates.crt ] || cat /etc/ssl/certs/ca-certificates.crt >>"$work/chain.pem"
  for file in "$@"; do
    rm -f "$work/signed"
    osslsigncode sign -pkcs12 "$LUMIVAST_SIGN_PKCS12" -readpass "$LUMIVAST_SIGN_PASSWORD_FILE" -h sha256 \
      -n "$product" "${options[@]}" -time "$time" -in "$file" -out "$work/signed" >"$work/log" 2>&1 ||
      fail "osslsigncode could not sign $file: $(tail -n 3 "$work/log")"
    osslsigncode verify -CAfile "$work/chain.pem" "${checks[@]}" -in "$work/signed" >"$work/log" 2>&1 ||
      fail "the signature of $file does not verify: $(grep -m1 -i 'error\|failed' "$work/log")"
    cp "$work/signed" "$file.signed"
    mv "$file.signed" "$file"
  done
}

if [ "${1:-}" = --check ]; then
  check
else
  sign "$@"
fi
