#!/usr/bin/env bash
# Sets up the machine, builds everything and runs all tests. Extra
# arguments go to ctest after its usual options, for example -R ArchiveRun
# to run only the tests whose names match.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
