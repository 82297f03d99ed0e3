#!/usr/bin/env bash
# Builds the unit and every test with the address and undefined-behaviour
# sanitizers (CMake option QEL_SANITIZE) and runs the whole suite, but for
# ten tests such a build leaves out (the valgrind tests and the checks of
# the packaged units: docs/testing.md). Any finding stops the program that
# made it and fails its tests: out-of-bounds or freed memory, leaks, and
# undefined behaviour (null arguments, overflow, out-of-range conversions,
# misaligned access).
#
# Not part of CI: on four cores of a busy machine the build takes about 20
# minutes and the tests about 40, nearly all of it the vehicle's unit checks
# (`-E manoeuvre` leaves out the manoeuvre and its checks: about 10).
# Run it before merging changes to the runtime, the support code or the
# compiled functions; a clean run ends with "100% tests passed".
#
#   BUILD_DIR  build folder (default build-sanitize)
#   JOBS       parallel build and test jobs (default: the number of cores)
#   Extra arguments go to ctest, for example -R runtime_ to run a part.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build-sanitize}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_SANITIZE=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
