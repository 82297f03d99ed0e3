#!/usr/bin/env bash
# Sets up the machine, builds everything and runs all tests. Arguments go
# to ctest after its usual options, for example -R ArchiveRun to run only
# the tests whose names match. Only the ctest options that choose, repeat
# and show tests are taken, each checked before anything is set up or
# built: ctest itself passes over an option it does not know and runs
# every test, which takes a quarter of an hour. For the same reason a
# filter that selects no test fails the command (ctest --no-tests=error):
# a mistyped -R would otherwise pass, having run nothing. --help (or -h)
# prints the usage and exits.
#
# The tests run with a TMPDIR of their own, as a CI job has one (mode
# 0755, made in the caller's TMPDIR or /tmp): a test that needs another
# user to write there fails here as it would in CI, and whatever the tests
# leave in it fails the command, listed, before it is removed (on a
# machine that keeps its temporary files they would gather run after run).
# A CI job's own made by mktemp -d has mode 0700, which another user may
# not even enter: the tests then give that user folders in /tmp, /var/tmp
# or /dev/shm. A caller's TMPDIR of mode 0700 puts the folder made here
# out of that user's reach as well, as CI has it.
#
# ctest marks a test that skipped only "***Skipped"; the reason each gave
# (a test that needs root, run as another user) is read from ctest's log
# of the run and listed after its summary.
set -euo pipefail

usage() {
  cat <<'EOF'
usage: scripts/test.sh [CTEST-OPTION...]

Sets up the machine (scripts/setup.sh), configures and builds everything in
BUILD_DIR (default: build) with JOBS parallel jobs (default: the number of
cores), and runs the tests with ctest --output-on-failure --no-tests=error
-j JOBS, followed by the options given, with TMPDIR a new folder of their
own (mode 0755, in TMPDIR or /tmp): options that select no test to run
fail the command. What the tests leave in that folder fails the command
(exit status 1, or ctest's own where a test failed), listed, and the
folder is removed. Each test that skipped is then listed with the reason
it printed (unless -Q or --quiet is given). These ctest options are taken:

  choosing tests   -R REGEX, -E REGEX, -L REGEX, -LE REGEX, -I SPEC, -U,
                   --rerun-failed, -N (list them, run none), and their long
                   forms (--tests-regex, --exclude-regex, --label-regex,
                   --label-exclude, --tests-information, --union,
                   --show-only[=FORMAT])
  running them     -j JOBS (also -jJOBS), --parallel JOBS, --timeout SECONDS,
                   --repeat MODE:N, --repeat-until-fail N, --stop-on-failure,
                   --schedule-random, --stop-time TIME
  showing them     -V, -VV, -Q, --verbose, --extra-verbose, --quiet,
                   --output-on-failure (given already),
                   --progress, --output-junit FILE, -O FILE, --output-log FILE,
                   --test-output-size-passed BYTES,
                   --test-output-size-failed BYTES, --max-width WIDTH,
                   --no-label-summary, --print-labels

Any other argument is refused (exit status 2) before anything is set up or
built, the beginning of an option too (--test X), and so is a number of
jobs after -j or --parallel that is not a whole number. A value may also
follow its long option after '=' (--tests-regex=X).
EOF
}

# The ctest options above: those that take a value, and those that take none.
with_value=" -R -E -L -LE -I -j -O --tests-regex --exclude-regex --label-regex --label-exclude
  --tests-information --parallel --timeout --repeat --repeat-until-fail --stop-time --output-junit
  --output-log --test-output-size-passed --test-output-size-failed --max-width "
without_value=" -U -N -V -VV -Q --union --rerun-failed --show-only --stop-on-failure --schedule-random
  --verbose --extra-verbose --quiet --progress --no-label-summary --print-labels --output-on-failure "
# A whole word of the list, taken as it is written: an argument such as
# --tests.regex or -. is no pattern that matches an option.
is_in() { [[ $2 =~ [[:space:]]"$1"[[:space:]] ]]; }
# The number of jobs, in each of its forms, is digits alone: ctest takes
# anything else there without a word, and after -j x runs the tests one at
# a time.
whole_number() { [[ $1 =~ ^[0-9]+$ ]]; }

refuse() {
  echo "test: $1" >&2
  echo "usage: scripts/test.sh [CTEST-OPTION...] (scripts/test.sh --help lists them)" >&2
  exit 2
}

args=("$@")
quiet=false
for ((i = 0; i < ${#args[@]}; i++)); do
  arg=${args[i]}
  case $arg in
    --help | -h)
      usage
      exit 0
      ;;
    -j[0-9]*)
      [[ $arg =~ ^-j[0-9]+$ ]] || refuse "-j takes a whole number of jobs, got $arg"
      ;;
    --parallel=*)
      whole_number "${arg#*=}" || refuse "--parallel takes a whole number of jobs, got $arg"
      ;;
    --show-only=*) ;;
    --*=*)
      is_in "${arg%%=*}" "$with_value" || refuse "ctest option ${arg%%=*} is not taken here, or takes no value"
      ;;
    *)
      if is_in "$arg" "$with_value"; then
        ((i + 1 < ${#args[@]})) || refuse "option $arg needs a value"
        ((i += 1))
        if [[ $arg == -j || $arg == --parallel ]]; then
          whole_number "${args[i]}" || refuse "$arg takes a whole number of jobs, got '${args[i]}'"
        fi
      elif ! is_in "$arg" "$without_value"; then
        if [[ $arg == -* ]]; then
          refuse "unknown option $arg"
        fi
        refuse "an argument that is no option: $arg"
      elif [[ $arg == -Q || $arg == --quiet ]]; then
        quiet=true
      fi
      ;;
  esac
done

cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"

# A relative TMPDIR would name another folder in each test's working
# directory.
parent=/tmp
if [[ ${TMPDIR:-} == /* ]]; then
  parent=$TMPDIR
fi
tests_tmp=$(mktemp -d "$parent/qel_tests.XXXXXX")
trap 'rm -rf "$tests_tmp"' EXIT
chmod 0755 "$tests_tmp"
status=0
# ctest's log of this run alone: one left by an earlier run would name its
# skipped tests.
log=$build/Testing/Temporary/LastTest.log
rm -f "$log"
TMPDIR=$tests_tmp ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@" ||
  status=$?
if ! $quiet && [[ -f $log ]]; then
  # Each test's part of the log names it ("3/40 Testing: NAME"), holds its
  # output, where GoogleTest puts its reason between "FILE:LINE: Skipped"
  # and "[  SKIPPED ]", and ends with ctest's verdict, which for a skipped
  # test is the reason ctest took it as skipped. A test run more than
  # once (--repeat) is listed once.
  skipped=$(awk '
    /^[0-9]+\/[0-9]+ Testing: / {
      name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); reason = ""; taking = 0; next
    }
    /^\[  SKIPPED \] / || /^<end of output>$/ { taking = 0; next }
    taking { reason = reason "\n" $0; next }
    /: Skipped$/ { taking = 1; next }
    /^(Skip regular expression found in output|SKIP_RETURN_CODE=)/ {
      if (name != "" && !(name in seen)) {
        seen[name] = 1
        sub(/^\n+/, "", reason); sub(/\n+$/, "", reason)
        gsub(/\n/, "\n    ", reason); gsub(/ +\n/, "\n", reason)
        printf "  %s: %s\n", name, (reason == "" ? "(it printed no reason)" : reason)
      }
      name = ""
    }' "$log") || true
  if [[ -n $skipped ]]; then
    echo "test: these tests skipped, each with the reason it printed:"
    echo "$skipped"
  fi
fi
left=$(cd "$tests_tmp" && ls -A)
if [[ -n $left ]]; then
  echo "test: the tests left these in their TMPDIR ($tests_tmp), which is removed now:" >&2
  while IFS= read -r name; do
    echo "  $name" >&2
  done <<< "$left"
  ((status != 0)) || status=1
fi
exit "$status"
