#!/usr/bin/env bash
# Sets up the machine, builds the unit, packages it as build/fmu/Zolmar5.fmu
# and runs it with the command-line importer: first the small decay test
# model (build/results/decay.csv), to show the importer and the runtime at
# work, then the vehicle's manoeuvre (build/results/Zolmar5.csv). When the
# vehicle does not run, the importer's errors are printed and the script
# exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
stop_time=${STOP_TIME:-10}
step=${STEP:-0.01}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs" --target Zolmar5_fmu unit_decay_fmu qel_import
echo "Packaged unit: $build/fmu/Zolmar5.fmu"

importer="$build/tools/qel_import"
results="$build/results"
mkdir -p "$results"

# The decay test model: its state x (value reference 14) and y = 2 x (16).
"$importer" "$build/fmu/unit_decay.fmu" --stop-time 1 --step 0.01 \
  --output 14 --output 16 --csv "$results/decay.csv" 2> "$results/decay.log"
echo "Test model results: $results/decay.csv"

# The vehicle's acceleration manoeuvre. ZOLMAR5_OUTPUTS lists further
# variables to write (names or value references, separated by blanks).
outputs=()
for o in ${ZOLMAR5_OUTPUTS:-}; do outputs+=(--output "$o"); done
if ! "$importer" "$build/fmu/Zolmar5.fmu" --stop-time "$stop_time" --step "$step" \
     "${outputs[@]}" --csv "$results/Zolmar5.csv" 2> "$results/Zolmar5.log"; then
  echo "run: the vehicle model did not run to its stop time; the importer reported:" >&2
  grep -E '^\[(Error|Fatal|Warning)\]|^qel_import:' "$results/Zolmar5.log" | tail -n 40 >&2 || true
  echo "run: the whole log is in $results/Zolmar5.log" >&2
  exit 1
fi
echo "Vehicle results: $results/Zolmar5.csv"
