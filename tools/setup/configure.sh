#!/usr/bin/env bash
# configure.sh BUILD_DIR BUILD_TYPE [cmake options...]
# Configures a CMake + Ninja build directory once; later calls only re-run
# CMake when the options changed.
set -euo pipefail
dir="$1"; type="$2"; shift 2
stamp="$dir/.configured-with"
want="$type $*"
if [ -f "$dir/build.ninja" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
echo "$want" > "$stamp"
