#!/usr/bin/env bash
# scripts/run.sh --help and -h print the settings it takes and exit 0 at
# once; any other argument is refused with exit status 2. Neither sets the
# machine up or builds: every program the script would start for that is a
# stand-in here that leaves a mark.
#
#     run_help_test.sh PATH/TO/run.sh
set -uo pipefail
run=$1
real_bash=$BASH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir "$work/bin"
for program in bash sh cmake ctest make ninja gnuplot sudo apt-get dpkg-query; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\nexit 1\n' "$program" "$work/started" > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done

# Runs run.sh with the given arguments, the stand-ins first on PATH and
# BUILD_DIR a folder that must not come to be.
run_script() {
  PATH="$work/bin:$PATH" BUILD_DIR="$work/build" timeout 10 "$real_bash" "$run" "$@" \
    > "$work/out" 2> "$work/err"
  status=$?
}
nothing_started() {
  [ ! -e "$work/started" ] || fail "$1: started $(tr '\n' ';' < "$work/started")"
  [ ! -e "$work/build" ] || fail "$1: made the build folder"
  rm -rf "$work/started" "$work/build"
}

for option in --help -h; do
  run_script "$option"
  [ "$status" -eq 0 ] || fail "$option: exit status $status, not 0"
  for variable in JOBS BUILD_DIR STOP_TIME STEP ZOLMAR5_OUTPUTS; do
    grep -qw "$variable" "$work/out" || fail "$option: does not name $variable"
  done
  [ ! -s "$work/err" ] || fail "$option: wrote on standard error: $(cat "$work/err")"
  nothing_started "$option"
done

for args in "--build" "x" "--help x"; do
  read -ra words <<< "$args"
  run_script "${words[@]}"
  [ "$status" -eq 2 ] || fail "'$args': exit status $status, not 2"
  grep -q '^usage: ' "$work/err" || fail "'$args': no usage message on standard error"
  [ ! -s "$work/out" ] || fail "'$args': wrote on standard output"
  nothing_started "'$args'"
done
exit $failed
