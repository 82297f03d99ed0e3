#!/usr/bin/env bash
# Sets up the machine, builds the unit and packages it as build/fmu/Zolmar5.fmu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs" --target Zolmar5_fmu
echo "Packaged unit: $build/fmu/Zolmar5.fmu"
