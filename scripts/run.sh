#!/usr/bin/env bash
# Builds Omvik Tools and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
BUILD_DIR=$build_dir "$root/scripts/build.sh" -DOMVIK_BUILD_TESTS=OFF -DOMVIK_BUILD_BENCH=OFF
exec "$build_dir/bin/omvik" "$@"
