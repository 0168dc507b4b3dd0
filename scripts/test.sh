#!/usr/bin/env bash
# Builds everything (programs, tests, benchmarks) and runs every test.
# With SANITIZE=1 the tests of the graph library, the calculator core and
# the command-line front end also run in a second tree built with
# AddressSanitizer and UndefinedBehaviorSanitizer (the window tests are left
# out there to keep the run short).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
BUILD_DIR=$build_dir "$root/scripts/build.sh" -DOMVIK_BUILD_TESTS=ON -DOMVIK_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
if [ "${SANITIZE:-0}" = 1 ]; then
  BUILD_DIR=$root/build-asan BUILD_TYPE=Debug "$root/scripts/build.sh" \
    -DOMVIK_BUILD_TESTS=ON -DOMVIK_BUILD_BENCH=OFF -DOMVIK_SANITIZE=ON -DOMVIK_BUILD_GUI=OFF
  ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$root/build-asan" --output-on-failure -j "$(nproc)"
fi
