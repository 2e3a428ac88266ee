#!/usr/bin/env bash
# Makes server/ ready to run and test: Node.js and npm (Debian's packages on
# a machine that has none), then the server's npm packages with `npm ci` from
# the committed lock file, again only when the lock file or Node changed.
# better-sqlite3 compiles its addon here, so node-gyp's make, Python and C++
# compiler are needed too, and Node's headers when Node comes from Debian.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
server="$root/server"

need=()
if ! command -v node >/dev/null; then need+=(nodejs libnode-dev); fi
if ! command -v npm >/dev/null; then need+=(npm); fi
command -v make >/dev/null || need+=(make)
command -v python3 >/dev/null || need+=(python3)
command -v g++ >/dev/null || need+=(g++)
if [ ${#need[@]} -gt 0 ]; then
  "$root/tools/setup/install-deps.sh" "${need[@]}"
fi

major="$(node -p 'process.versions.node.split(".")[0]')"
if [ "$major" -lt 20 ]; then
  echo "setup: the server is made for Node.js 20 (found $(node --version)); trying anyway" >&2
fi

stamp="$server/node_modules/.setup-stamp"
want="$(sha256sum "$server/package-lock.json" | cut -d' ' -f1) $(node --version)"
if [ "$(cat "$stamp" 2>/dev/null || true)" != "$want" ]; then
  echo "setup: installing the server's npm packages (npm ci)"
  (cd "$server" && JOBS=max npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  echo "$want" > "$stamp"
fi
