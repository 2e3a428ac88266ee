#!/usr/bin/env bash
# Installs the npm packages of the tests' Node.js peers (the Socket.IO server
# the online tests talk to) from their committed lock files. Node.js and npm
# come from Debian when the machine has none. Idempotent: npm ci runs only
# when a lock file is newer than what is installed.
set -euo pipefail
cd "$(dirname "$0")/../.."

PEERS=(tests/online/peer)

if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  tools/setup/install-deps.sh nodejs npm
fi

for dir in "${PEERS[@]}"; do
  installed="$dir/node_modules/.package-lock.json"
  if [ -f "$installed" ] && [ "$installed" -nt "$dir/package-lock.json" ]; then
    continue
  fi
  echo "setup: npm ci in $dir"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
done
