#!/usr/bin/env bash
# Signs Windows executables in place with the publisher's certificate (Authenticode, SHA-256),
# and checks each signed file before it counts as signed: its digest and its signature with the
# signer's certificate always, its chain to a trusted root when that chain can be built here.
#   package/sign.sh --check    the certificate opens with its password and is valid now
#   package/sign.sh FILE...    signs each FILE
# LUMIVAST_SIGN_PKCS12 is the PKCS#12 file with the certificate and its key (and often its chain),
# and LUMIVAST_SIGN_PASSWORD_FILE the file whose first line is its password; optional are
# LUMIVAST_SIGN_CA_FILE, the publisher's intermediate and root certificates (PEM): with the
# system's roots the only ones trusted, since a root that the PKCS#12 file carries proves nothing,
# LUMIVAST_SIGN_URL, a URL that the signature names, and
# LUMIVAST_SIGN_TIMESTAMP_URL, an RFC 3161 server.
# The signing time is SOURCE_DATE_EPOCH, else the commit time of HEAD, so that the same files and
# certificate give the same bytes (with a timestamp server the token holds its own time).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
product="Lumivast export plug-in"
work=$(mktemp -d)
# The options that name the roots trusted here (chain_built).
trusted=()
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
  [ -z "${LUMIVAST_SIGN_CA_FILE:-}" ] || openssl x509 -in "$LUMIVAST_SIGN_CA_FILE" -noout 2>/dev/null ||
    fail "cannot read a PEM certificate from LUMIVAST_SIGN_CA_FILE=$LUMIVAST_SIGN_CA_FILE"
  signer_certificate
  openssl x509 -in "$work/signer.pem" -noout -checkend 0 >/dev/null ||
    fail "the certificate in $LUMIVAST_SIGN_PKCS12 has expired ($(openssl x509 -in "$work/signer.pem" -noout -enddate))"
  local start
  start=$(openssl x509 -in "$work/signer.pem" -noout -startdate)
  [ "$(date -d "${start#notBefore=}" +%s)" -le "$(date +%s)" ] ||
    fail "the certificate in $LUMIVAST_SIGN_PKCS12 is not yet valid ($start)"
}

signer_certificate() {
  certificates "$work/signer.pem" -clcerts ||
    fail "cannot open $LUMIVAST_SIGN_PKCS12 with the password in $LUMIVAST_SIGN_PASSWORD_FILE: wrong password or not a PKCS#12 file"
  [ -s "$work/signer.pem" ] || fail "$LUMIVAST_SIGN_PKCS12 holds no certificate for its key"
}

signing_time() {
  local time=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)}
  [ -n "$time" ] || fail "no signing time: set SOURCE_DATE_EPOCH outside a git checkout"
  echo "$time"
}

# Trust as a verifier has it: the roots are the given ones and the system's, and the PKCS#12
# file's certificates are intermediates only, so that neither a certificate that signs itself
# nor a root that only the file carries passes as trusted. Succeeds when the signer's chain is
# built to a trusted root and verifies, and refuses one that is built but does not; when it ends
# at an untrusted root or an issuer is missing, warns and fails, so that only what needs no
# chain is checked.
chain_built() {
  certificates "$work/untrusted.pem" || fail "cannot open $LUMIVAST_SIGN_PKCS12 with its password"
  : >"$work/trusted.pem"
  [ -z "${LUMIVAST_SIGN_CA_FILE:-}" ] || cat "$LUMIVAST_SIGN_CA_FILE" >>"$work/trusted.pem"
  [ ! -r /etc/ssl/certs/ca-certificates.crt ] || cat /etc/ssl/certs/ca-certificates.crt >>"$work/trusted.pem"
  # An empty file is no store: then the tools' own defaults, which are the system's.
  [ ! -s "$work/trusted.pem" ] || trusted=(-CAfile "$work/trusted.pem")
  openssl verify "${trusted[@]}" -untrusted "$work/untrusted.pem" "$work/signer.pem" >"$work/log" 2>&1 && return 0
  # 2 and 20: an issuer missing; 18 and 19: a root that signs itself but is not trusted here.
  grep -q '^error \(2\|18\|19\|20\) at' "$work/log" ||
    fail "the certificate in $LUMIVAST_SIGN_PKCS12 does not verify: $(grep -m1 '^error' "$work/log")"
  echo "signing: warning: the chain of the certificate in $LUMIVAST_SIGN_PKCS12 to a trusted root cannot be" \
    "built here ($(grep -m1 '^error' "$work/log" | cut -d: -f2- | sed 's/^ //')), so it is not checked;" \
    "set LUMIVAST_SIGN_CA_FILE to the publisher's intermediate and root certificates (PEM) to check it" >&2
  return 1
}

# The digest that the signature holds against the one computed from the file, in osslsigncode's
# report $1.
digest_matches() {
  local current calculated
  current=$(sed -n 's/^Current message digest *: *\([0-9A-Fa-f]*\).*/\1/p' "$1")
  calculated=$(sed -n 's/^Calculated message digest *: *\([0-9A-Fa-f]*\).*/\1/p' "$1")
  [ -n "$current" ] && [ "$current" = "$calculated" ]
}

# The signature of $1 made with the signer's key and carrying the signer's certificate, checked
# without any chain. Authenticode signs the content's value without its tag and length, so that
# value is given as the content.
signature_matches() {
  local der=$work/signature.der line offset header length
  rm -f "$der"
  osslsigncode extract-signature -in "$1" -out "$der" >/dev/null 2>&1 || return 1
  line=$(openssl asn1parse -inform DER -in "$der" | grep -A2 -m1 ':1\.3\.6\.1\.4\.1\.311\.2\.1\.4$' |
    grep -m1 'd=5 .*cons: SEQUENCE') || return 1
  read -r offset header length < <(sed 's/^ *\([0-9]*\):d=5 *hl= *\([0-9]*\) *l= *\([0-9]*\).*/\1 \2 \3/' <<<"$line")
  tail -c +$((offset + header + 1)) "$der" | head -c "$length" >"$work/content"
  openssl smime -verify -inform DER -in "$der" -content "$work/content" -binary -noverify \
    -signer "$work/used.pem" -out /dev/null >/dev/null 2>&1 &&
    cmp -s <(openssl x509 -in "$work/used.pem" -outform DER) <(openssl x509 -in "$work/signer.pem" -outform DER)
}

# $work/signed, the signed copy of $1, refused unless its digest and its signature hold, and with
# a chain ($2 not empty) the whole signature against it.
check_signed() {
  local verified=yes checks=()
  # Revocation lists would need the network (osslsigncode before 2.6 reads none and knows no such option).
  [[ $(osslsigncode verify --help 2>&1) != *-ignore-cdp* ]] || checks+=(-ignore-cdp)
  osslsigncode verify "${trusted[@]}" "${checks[@]}" -in "$work/signed" >"$work/report" 2>&1 || verified=
  digest_matches "$work/report" || fail "the digest in the signature of $1 is not that of the file"
  signature_matches "$work/signed" || fail "the signature of $1 does not verify with the signer's certificate"
  [ -n "$verified" ] || [ -z "$2" ] ||
    fail "the signature of $1 does not verify: $(grep -m1 -i 'error\|failed' "$work/report")"
}

sign() {
  local time chain=yes options=()
  time=$(signing_time)
  [ -z "${LUMIVAST_SIGN_URL:-}" ] || options+=(-i "$LUMIVAST_SIGN_URL")
  [ -z "${LUMIVAST_SIGN_TIMESTAMP_URL:-}" ] || options+=(-ts "$LUMIVAST_SIGN_TIMESTAMP_URL")
  signer_certificate
  chain_built || chain=
  for file in "$@"; do
    rm -f "$work/signed"
    osslsigncode sign -pkcs12 "$LUMIVAST_SIGN_PKCS12" -readpass "$LUMIVAST_SIGN_PASSWORD_FILE" -h sha256 \
      -n "$product" "${options[@]}" -time "$time" -in "$file" -out "$work/signed" >"$work/log" 2>&1 ||
      fail "osslsigncode could not sign $file: $(tail -n 3 "$work/log")"
    check_signed "$file" "$chain"
    cp "$work/signed" "$file.signed"
    mv "$file.signed" "$file"
  done
}

if [ "${1:-}" = --check ]; then
  check
else
  sign "$@"
fi
