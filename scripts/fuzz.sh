#!/usr/bin/env bash
# Builds the fuzz targets with clang (tree build-fuzz/) and runs each, one
# process at a time, niced.
#
#   scripts/fuzz.sh [-r RUNS | -t SECONDS] [-x] [-j PROCESSES] [TARGET...]
#
# -r: executions per target; -t: seconds per target (default: -t 15); with
# both, whichever comes first. -x: look for leaks only when the run ends,
# not after every input that keeps memory (Qt's caches make that a scan of
# the whole heap per input, ten times the cost of the input): for long runs.
# -j: that many fuzzing processes at once on the target's corpus, sharing
# RUNS between them (the logs go to build-fuzz/findings/<target>-<n>.log).
# TARGET: read_number, data_file, property_file, render_json (default: all).
# Each target first replays its kept regression inputs (fuzz/regressions/),
# then fuzzes from its seeds in a working corpus under build-fuzz/corpus/.
# A finding is written to build-fuzz/findings/ and the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
limit=()
leaks=1
runs=
processes=1
while getopts "r:t:xj:" opt; do
  case $opt in
    r) runs=$OPTARG ;;
    t) limit+=(-max_total_time="$OPTARG") ;;
    x) leaks=0 ;;
    j) processes=$OPTARG ;;
    *) echo "usage: $0 [-r RUNS | -t SECONDS] [-x] [-j PROCESSES] [TARGET...]" >&2; exit 2 ;;
  esac
done
[[ $processes =~ ^[1-9][0-9]*$ ]] || { echo "$0: -j takes a number of processes" >&2; exit 2; }
[ -z "$runs" ] || limit+=(-runs=$(( (runs + processes - 1) / processes )))
shift $((OPTIND - 1))
[ ${#limit[@]} -gt 0 ] || limit=(-max_total_time=15)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(read_number data_file property_file render_json)

"$root/scripts/deps.sh"
# -O1 with line tables: quick to build, and stack traces that name the line.
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
  -DOMVIK_BUILD_FUZZ=ON -DOMVIK_BUILD_TESTS=OFF -DOMVIK_BUILD_BENCH=OFF -DOMVIK_BUILD_GUI=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"

# Where each target's seeds come from: the shipped data files and examples.
seeds_for() {
  case $1 in
    read_number) echo "$root/fuzz/seeds/read_number" ;;
    data_file) echo "$root/omvik/share/UNIT.TXT $root/omvik/share/CONT.TXT $root/omvik/share/DEFAULT.TXT" ;;
    property_file) echo "$root/fuzz/seeds/property_file" ;;
    render_json) echo "$root/docs/plotwell-render/co2-day.json $root/docs/plotwell-render/ventilation-bars.json $root/docs/plotwell-render/ventilation-works.json $root/docs/plotwell-render/filter-change.json $root/fuzz/seeds/render_json" ;;
  esac
}

# The scheduler shares the processor between sessions before it looks at nice:
# started in a session of its own (setsid), a run lowers that session instead.
if [ "$(ps -o sid= -p $$ | tr -d ' ')" = "$$" ]; then
  echo 19 >/proc/self/autogroup 2>/dev/null || true
fi

export QT_QPA_PLATFORM=offscreen
# Leaks are findings too; the one Qt leaves at exit is suppressed by name.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
findings=$build_dir/findings
mkdir -p "$findings"
for t in "${targets[@]}"; do
  exe=$build_dir/fuzz/${t}_fuzzer
  corpus=$build_dir/corpus/$t
  mkdir -p "$corpus"
  for s in $(seeds_for "$t"); do
    if [ -d "$s" ]; then cp -n "$s"/* "$corpus"/ 2>/dev/null || true; else cp -n "$s" "$corpus"/; fi
  done
  regressions=$root/fuzz/regressions/$t
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    echo "== $t: replaying $(ls "$regressions" | wc -l) kept inputs"
    nice -n 19 "$exe" -runs=1 "$regressions"/* >"$findings/$t-replay.log" 2>&1 || {
      cat "$findings/$t-replay.log"; exit 1; }
  fi
  echo "== $t: fuzzing (${limit[*]})"
  # The example graph file is longer than the default 4096 bytes.
  max_len=4096
  [ "$t" != render_json ] || max_len=8192
  # libFuzzer runs at most half the cores' worth of jobs unless told.
  jobs=()
  [ "$processes" = 1 ] || jobs=(-jobs="$processes" -workers="$processes")
  rm -f "$findings"/fuzz-*.log
  status=0
  (cd "$findings" && nice -n 19 "$exe" "${limit[@]}" "${jobs[@]}" -detect_leaks=$leaks -timeout=10 -rss_limit_mb=2048 \
    -max_len=$max_len -print_final_stats=1 -artifact_prefix="$findings/$t-" "$corpus") >"$findings/$t.log" 2>&1 ||
    status=$?
  if [ "$status" != 0 ]; then
    # Stopped by a signal and no input written out: an interrupted run, not a finding.
    ran=("$findings/$t.log")
    [ "$processes" = 1 ] || ran=("$findings"/fuzz-*.log)
    if grep -qs "libFuzzer: run interrupted" "${ran[@]}" && ! grep -qs "Test unit written" "$findings/$t.log" "${ran[@]}"; then
      grep -hs "stat::number_of_executed_units" "${ran[@]}" || true
      echo "== $t: interrupted" >&2
      exit 130
    fi
    tail -n 60 "$findings/$t.log"; echo "== $t: FINDING, input in $findings" >&2; exit 1
  fi
  logs=("$findings/$t.log")
  if [ "$processes" != 1 ]; then
    logs=()
    for ((n = 0; n < processes; n++)); do
      mv "$findings/fuzz-$n.log" "$findings/$t-$n.log"
      logs+=("$findings/$t-$n.log")
    done
  fi
  for log in "${logs[@]}"; do
    grep -E "stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb" "$log" | tr '\n' ' '
    echo
  done
done
