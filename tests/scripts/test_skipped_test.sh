#!/usr/bin/env bash
# scripts/test.sh lists, after ctest's summary, each test that skipped with
# the reason it printed, as GoogleTest prints it in ctest's log of the run
# (ctest itself shows only "***Skipped"): every line of it, a test run
# more than once listed once, a test that passed or failed not at all. A
# log an earlier run left names nothing, -Q and --quiet leave the list
# out, and ctest's exit status stays the command's. Every program the
# script starts is a stand-in here; the one for ctest writes the log that
# QEL_STUB_LOG names, as ctest writes it, and ends with QEL_STUB_STATUS.
#
#     test_skipped_test.sh PATH/TO/test.sh
set -uo pipefail
script=$1
real_bash=$BASH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir "$work/bin"
for program in bash sh cmake make ninja sudo apt-get dpkg-query; do
  printf '#!/bin/sh\nexit 0\n' > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done
cat > "$work/bin/ctest" <<EOF
#!/bin/sh
if [ -n "\${QEL_STUB_LOG:-}" ]; then
  mkdir -p "$work/build/Testing/Temporary"
  cp "\$QEL_STUB_LOG" "$work/build/Testing/Temporary/LastTest.log"
fi
echo "the output of the tests"
exit \${QEL_STUB_STATUS:-0}
EOF
chmod +x "$work/bin/ctest"

# One test's part of ctest's log: its number and name, its output (the
# rest of the arguments, a line each), and ctest's verdict.
part() {
  local name=$1 verdict=$2
  shift 2
  printf '%s\n' "3/9 Testing: $name" "3/9 Test: $name" "Command: \"prog\" \"--gtest_filter=$name\"" \
    "Output:" "----------------------------------------------------------" \
    "[ RUN      ] $name" "$@" "<end of output>" "Test time =   0.01 sec" \
    "----------------------------------------------------------" "$verdict" \
    "\"$name\" end time: Dec 29 04:25 UTC" "----------------------------------------------------------" ""
}
skipped="Test Pass Reason:
Skip regular expression found in output. Regex=[\[  SKIPPED \]]"
{
  echo "Start testing: Dec 29 04:25 UTC"
  part Suite.NeedsRoot "$skipped" "/src/a_test.cpp:12: Skipped" "a folder of another user's needs root" \
    "[  SKIPPED ] Suite.NeedsRoot (0 ms)"
  part Suite.Passes "Test Passed." "[       OK ] Suite.Passes (3 ms)"
  part Table/Suite.Case/Two "$skipped" "/src/b_test.cpp:40: Skipped" "no tmpfs to be had:" "" \
    "Operation not permitted" "" "[  SKIPPED ] Table/Suite.Case/Two (0 ms)"
  part Suite.Fails "Test Failed." "/src/c_test.cpp:7: Failure" "Skipped" "[  FAILED  ] Suite.Fails (1 ms)"
  part Suite.NeedsRoot "$skipped" "/src/a_test.cpp:12: Skipped" "a folder of another user's needs root" \
    "[  SKIPPED ] Suite.NeedsRoot (0 ms)"
  part Suite.SaysNothing "$skipped" "/src/d_test.cpp:3: Skipped" "" "[  SKIPPED ] Suite.SaysNothing (0 ms)"
  echo "End testing: Dec 29 04:26 UTC"
} > "$work/log"
listed="test: these tests skipped, each with the reason it printed:
  Suite.NeedsRoot: a folder of another user's needs root
  Table/Suite.Case/Two: no tmpfs to be had:

    Operation not permitted
  Suite.SaysNothing: (it printed no reason)"

# Runs test.sh with `$@`, ctest writing the log `$log` (none where it is
# empty) and ending with status `$ctest_status`.
run_script() {
  PATH="$work/bin:$PATH" BUILD_DIR="$work/build" JOBS=3 TMPDIR="$work" QEL_STUB_LOG="$log" \
    QEL_STUB_STATUS="$ctest_status" timeout 10 "$real_bash" "$script" "$@" > "$work/out" 2> "$work/err"
  status=$?
}

log=$work/log
for ctest_status in 0 8; do
  run_script -R Suite
  what="skipped tests, ctest $ctest_status"
  [ "$status" -eq "$ctest_status" ] || fail "$what: exit status $status"
  [ "$(cat "$work/out")" = "the output of the tests
$listed" ] || fail "$what: listed $(cat "$work/out")"
done

ctest_status=0
for quiet in -Q --quiet; do
  run_script -R Suite "$quiet"
  [ "$(cat "$work/out")" = "the output of the tests" ] || fail "$quiet: listed $(cat "$work/out")"
done

# A log of an earlier run is there; this run writes none.
mkdir -p "$work/build/Testing/Temporary"
cp "$work/log" "$work/build/Testing/Temporary/LastTest.log"
log=
run_script -R Suite
[ "$(cat "$work/out")" = "the output of the tests" ] || fail "an earlier run's log: listed $(cat "$work/out")"

# Nothing skipped: no list, not even its heading.
{
  echo "Start testing: Dec 29 04:25 UTC"
  part Suite.Passes "Test Passed." "[       OK ] Suite.Passes (3 ms)"
} > "$work/passed.log"
log=$work/passed.log
run_script
[ "$(cat "$work/out")" = "the output of the tests" ] || fail "nothing skipped: listed $(cat "$work/out")"
exit $failed
