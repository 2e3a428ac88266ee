#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, plus
# any named as arguments (tools that only some scripts use, e.g. xvfb).
# Idempotent: asks apt only for packages that are not installed yet, and
# runs apt-get update at most once per call.
set -euo pipefail

PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libssl-dev
  libcurl4-openssl-dev libboost-dev libutf8proc-dev libzip-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
