#!/usr/bin/env bash
# Builds everything (programs, tests, benchmarks) and runs every test.
# With SANITIZE=1 every test also runs in a second tree built with
# AddressSanitizer and UndefinedBehaviorSanitizer, the window tests included
# (offscreen), with leak checking on; the leaks Qt and the libraries under it
# keep to the end of the process are suppressed by name in scripts/lsan.supp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
BUILD_DIR=$build_dir "$root/scripts/build.sh" -DOMVIK_BUILD_TESTS=ON -DOMVIK_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
if [ "${SANITIZE:-0}" = 1 ]; then
  BUILD_DIR=$root/build-asan BUILD_TYPE=Debug "$root/scripts/build.sh" \
    -DOMVIK_BUILD_TESTS=ON -DOMVIK_BUILD_BENCH=OFF -DOMVIK_SANITIZE=ON -DOMVIK_BUILD_GUI=ON
  ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$(nproc)"
fi
