#!/usr/bin/env bash
# Measures the vehicle unit on this machine and prints, in one run:
#   - one evaluation of the torn multibody block, one evaluation of its
#     sparse Jacobian and one sparse solve, each next to its number of
#     floating-point operations;
#   - instantiate plus initialize time;
#   - memory per instance (ten initialized instances);
#   - the whole manoeuvre (0 to 25 s): its real-time factor (simulated
#     seconds per wall-clock second) and the number and mean cost of the
#     derivative evaluations.
# Targets: at least 200 times real time, instantiate plus initialize under
# 50 ms, under 5 MB per instance. This is a measurement, not a test: it
# exits non-zero only when the unit fails, with the unit's messages.
#
# STOP_TIME and STEP change the manoeuvre (defaults 25 and 0.01).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
stop_time=${STOP_TIME:-25}
step=${STEP:-0.01}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j "$jobs" --target torn_block_benchmark unit_benchmark > /dev/null

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores"
echo "Build: $(grep -m1 CMAKE_BUILD_TYPE "$build/CMakeCache.txt" | cut -d= -f2)"
echo
echo "== Torn multibody block"
if ! "$build/tools/torn_block_benchmark"; then
  echo "bench: the torn block benchmark failed" >&2
  exit 1
fi
echo
echo "== The unit through its FMI functions"
if ! "$build/tools/unit_benchmark" Zolmar5/resources "$stop_time" "$step"; then
  echo "bench: the unit failed; see its messages above" >&2
  exit 1
fi
