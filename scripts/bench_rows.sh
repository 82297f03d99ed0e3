#!/usr/bin/env bash
# Measures what writing the rows costs the importer: 200,000 rows of the
# decay unit (build/fmu/unit_decay.fmu, --stop-time 200 --step 0.001)
# written to a file by today's qel_import and by the qel_import of
# revision BASELINE, run in turn in one loop, RUNS times each (which of
# the two goes first alternates); prints the median seconds of each, of
# wall clock and of processor time, their ratios, now / before, and the
# median of the ratios of the pairs run one after the other, which a load
# that changes over the minutes moves less. This is a measurement,
# not a test: it exits non-zero only where a build or a run fails.
#
# BASELINE (default the revision before a signal that ends the run waits
# for the row in writing), RUNS (default 101: on a shared machine one run
# takes up to a fifth longer than the next), BUILD_DIR, JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
runs=${RUNS:-101}
baseline=${BASELINE:-c8313f5ec8ff1d4e0d6c70cc985b354297a6d1e6}
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" > /dev/null
cmake --build "$build" -j "$jobs" --target qel_import unit_decay_fmu > /dev/null
now="$build/tools/qel_import"
unit="$build/fmu/unit_decay.fmu"

# The importer of the baseline revision, built once into
# $build/baseline-importer-<revision>.
if ! git rev-parse --verify -q "$baseline^{commit}" > /dev/null; then
  echo "bench_rows: revision $baseline is not in this repository" >&2
  exit 1
fi
base="$build/baseline-importer-${baseline:0:12}"
if [ ! -x "$base/build/tools/qel_import" ]; then
  echo "Building the importer of revision ${baseline:0:12} for the comparison (once)..."
  rm -rf "$base/src"
  mkdir -p "$base/src"
  git archive "$baseline" | tar -x -C "$base/src"
  cmake -S "$base/src" -B "$base/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    > /dev/null
  cmake --build "$base/build" -j "$jobs" --target qel_import > /dev/null
fi
before="$base/build/tools/qel_import"

work="$build/bench-rows"
mkdir -p "$work"
csv="$work/rows.csv"

# The seconds one run of `binary` takes, of wall clock and of processor
# time (user and system, its three processes'), its CSV file made anew.
seconds() { # binary
  rm -f "$csv"
  local TIMEFORMAT='%3R %3U %3S' taken status=0
  taken=$( { time "$1" "$unit" --stop-time 200 --step 0.001 --csv "$csv" 2> "$work/err.txt"; } \
           2>&1 ) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "bench_rows: $1 failed; its messages:" >&2
    cat "$work/err.txt" >&2
    exit 1
  fi
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<< "$taken"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "200,000 rows of unit_decay.fmu to $csv, $runs runs each, in turn"
: > "$work/times.txt"
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    b=$(seconds "$before"); n=$(seconds "$now")
  else
    n=$(seconds "$now"); b=$(seconds "$before")
  fi
  echo "$b $n" >> "$work/times.txt"
done
rows=$(wc -l < "$csv")
rm -f "$csv"
# Each line: wall and processor seconds before, then now.
column() { awk -v c="$1" '{ print $c }' "$work/times.txt" | median; }
pairs() { awk -v b="$1" -v n="$2" '{ print $n / $b }' "$work/times.txt" | median; }
echo "median seconds of $runs runs each ($rows lines each; load average now $(cut -d' ' -f1-3 /proc/loadavg)):"
awk -v wb="$(column 1)" -v wn="$(column 3)" -v cb="$(column 2)" -v cn="$(column 4)" \
    -v pw="$(pairs 1 3)" -v pc="$(pairs 2 4)" -v base="${baseline:0:12}" 'BEGIN {
  printf "  wall clock: %.3f before (%s), %.3f now, ratio now / before %.3f (the median of each pair'"'"'s: %.3f)\n",
         wb, base, wn, wn / wb, pw
  printf "  processor:  %.3f before, %.3f now, ratio %.3f (each pair'"'"'s: %.3f)\n", cb, cn, cn / cb, pc }'
echo "(every run's seconds: $work/times.txt)"
