#!/usr/bin/env bash
# scripts/test.sh --help and -h print its usage and exit 0 at once; an
# argument that is not one of the ctest options it takes, spelt whole (not
# the beginning of one, nor a pattern that matches one), is refused with
# exit status 2, before anything is set up or built (ctest would pass over
# it and run every test), and so is a number of jobs that is not a whole
# number; the options it takes, with their values, reach ctest as given,
# after --no-tests=error, which fails a run of no test.
# Every program the script starts is a stand-in here: it leaves a mark,
# and the one for ctest notes its arguments.
#
#     test_args_test.sh PATH/TO/test.sh
set -uo pipefail
script=$1
real_bash=$BASH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir "$work/bin"
for program in bash sh cmake ctest make ninja sudo apt-get dpkg-query; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\nexit 0\n' "$program" "$work/started" > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done

run_script() {
  PATH="$work/bin:$PATH" BUILD_DIR="$work/build" JOBS=3 timeout 10 "$real_bash" "$script" "$@" \
    > "$work/out" 2> "$work/err"
  status=$?
}
nothing_started() {
  [ ! -e "$work/started" ] || fail "$1: started $(tr '\n' ';' < "$work/started")"
  rm -f "$work/started"
}

for option in --help -h; do
  run_script "$option"
  [ "$status" -eq 0 ] || fail "$option: exit status $status, not 0"
  grep -q '^usage: scripts/test.sh' "$work/out" || fail "$option: no usage on standard output"
  grep -q -- '--tests-regex' "$work/out" || fail "$option: does not list the options it takes"
  [ ! -s "$work/err" ] || fail "$option: wrote on standard error: $(cat "$work/err")"
  nothing_started "$option"
done

# Arguments ctest 3.25 passes over (it then runs every test), and ones
# without their value. Among the first, the beginnings of options it takes
# (ctest takes no abbreviation), a value joined to a short option, and
# words that as patterns would match one.
for args in "--bogus" "-r Importer" "Importer" "-R" "-j" "-jfour" "--tests-regex" \
            "--bogus=1" "--verbose=2" "-R x --frobnicate" "-x" "--help-full" \
            "--test X" "--tests X" "--tests=X" "--test-output-size 10" "--verb" "--par 3" \
            "--time 100" "--stop" "--rerun" "--repeat-until 2" "--output x" "--label x" "-Rx" \
            "--tests.regex x" "-. x" "--te.*=x" "-[RE] x" "--.* x"; do
  read -ra words <<< "$args"
  run_script "${words[@]}"
  [ "$status" -eq 2 ] || fail "'$args': exit status $status, not 2"
  grep -q '^usage: ' "$work/err" || fail "'$args': no usage message on standard error"
  [ ! -s "$work/out" ] || fail "'$args': wrote on standard output"
  nothing_started "'$args'"
done
# The unknown option is named.
run_script -R x --bogus
grep -q 'unknown option --bogus' "$work/err" || fail "--bogus is not named: $(cat "$work/err")"
rm -f "$work/started"

# A number of jobs that is not a whole number is refused in each form the
# option takes, naming the option: ctest would run the tests with one of
# its own. Each case is the option and, after '|', a word of its own (which
# may be empty). A number must be the whole word, and the value after '='
# all that follows the first '='.
for case in "-j|x" "-j|" "-j|3x" "-j|x3" "-j3x" "--parallel|x" "--parallel|3x" "--parallel=x" \
            "--parallel=3x" "--parallel=3=4"; do
  words=("${case%%|*}")
  [[ $case != *'|'* ]] || words+=("${case#*|}")
  option=${words[0]%%=*}
  [[ $option != -j* ]] || option=-j
  run_script "${words[@]}"
  [ "$status" -eq 2 ] || fail "'$case': exit status $status, not 2"
  grep -qF -- "test: $option takes a whole number of jobs, got" "$work/err" ||
    fail "'$case': not refused as a number of jobs: $(cat "$work/err")"
  grep -q '^usage: ' "$work/err" || fail "'$case': no usage message on standard error"
  [ ! -s "$work/out" ] || fail "'$case': wrote on standard output"
  nothing_started "'$case'"
done

# What it takes goes to ctest after the script's own options, unchanged.
for args in "" "-R Importer" "-R ^ImporterTool\.Runs -E Signal" "-j4" "-j 2 --output-on-failure" \
            "--parallel 3" "--parallel=12" \
            "-N" "--tests-regex=Archive --repeat until-fail:3" "-L x -LE y -U" "--rerun-failed -V" \
            "--timeout 100 --stop-on-failure -Q" "-R -starts-with-a-dash" "--show-only=json-v1" \
            "-I 1,10 --schedule-random --output-junit out.xml" "--tests-regex=^Importer.*Run -E [RE]"; do
  read -ra words <<< "$args"
  run_script "${words[@]}"
  [ "$status" -eq 0 ] || fail "'$args': exit status $status, not 0: $(cat "$work/err")"
  expected="ctest --test-dir $work/build --output-on-failure --no-tests=error -j 3${args:+ $args}"
  grep -qxF "$expected" "$work/started" || fail "'$args': ctest was not run as '$expected': $(cat "$work/started")"
  rm -f "$work/started"
done
exit $failed
