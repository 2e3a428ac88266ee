#!/usr/bin/env bash
# Makes a certificate authority and a server certificate signed by it, for
# tests that need a wss:// server: make_test_cert.sh DIR [NAME...]
#
# Writes DIR/ca.pem and DIR/ca.key (the authority a test client trusts),
# DIR/cert.pem and DIR/key.pem (for the server's tls.cert and tls.key). An
# authority already in DIR is used again, so that a second call with other
# names gives a certificate that is trusted but made out for another host.
# The NAMEs go into the certificate's subject alternative names: addresses as
# IP entries, the rest as DNS entries; without any, "localhost" and
# 127.0.0.1. Test use only: every key is written unencrypted.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 DIR [NAME...]" >&2
  exit 2
fi
out="$1"
shift
names=("$@")
if [ ${#names[@]} -eq 0 ]; then names=(localhost 127.0.0.1); fi

san=""
for n in "${names[@]}"; do
  if [[ "$n" =~ ^[0-9.]+$ || "$n" == *:* ]]; then san+="IP:$n,"; else san+="DNS:$n,"; fi
done
san="${san%,}"

mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ ! -f "$out/ca.key" ] || [ ! -f "$out/ca.pem" ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Test CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout "$out/ca.key" -out "$out/ca.pem" 2>/dev/null
fi
openssl req -newkey rsa:2048 -nodes -subj "/CN=${names[0]}" \
  -keyout "$out/key.pem" -out "$work/server.csr" 2>/dev/null
printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$san" > "$work/ext.cnf"
openssl x509 -req -in "$work/server.csr" -CA "$out/ca.pem" -CAkey "$out/ca.key" -set_serial "0x$(openssl rand -hex 8)" \
  -days 2 -extfile "$work/ext.cnf" -out "$out/cert.pem" 2>/dev/null
