#!/usr/bin/env bash
# scripts/test.sh runs ctest with a TMPDIR of the tests' own, as a CI job
# has one: a new folder of mode 0755 in the caller's TMPDIR (in /tmp where
# that is unset or relative). Whatever the tests leave in it fails the
# command, each entry named, also when ctest itself failed (its status then
# kept), and the folder is gone afterwards; ctest's output is shown.
# Every program the script starts is a stand-in here; the one for ctest
# notes its TMPDIR and leaves there what QEL_STUB_LEAVE names.
#
#     test_tmpdir_test.sh PATH/TO/test.sh
set -uo pipefail
script=$1
real_bash=$BASH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir "$work/bin" "$work/callers_tmp"
for program in bash sh cmake make ninja sudo apt-get dpkg-query; do
  printf '#!/bin/sh\nexit 0\n' > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done
cat > "$work/bin/ctest" <<EOF
#!/bin/sh
echo "\$TMPDIR" > "$work/ctest_tmpdir"
stat -c %a "\$TMPDIR" > "$work/ctest_mode"
for name in \${QEL_STUB_LEAVE:-}; do
  case \$name in
    */) mkdir "\$TMPDIR/\$name" && touch "\$TMPDIR/\$name/inside" ;;
    *) touch "\$TMPDIR/\$name" ;;
  esac
done
echo "the output of the tests"
exit \${QEL_STUB_STATUS:-0}
EOF
chmod +x "$work/bin/ctest"

# Runs test.sh with the caller's TMPDIR `$1` (unset where it is "-"), ctest
# leaving `$2` and ending with status `$3`.
run_script() {
  rm -f "$work/ctest_tmpdir" "$work/ctest_mode"
  local -a tmpdir=(env -u TMPDIR)
  [ "$1" = - ] || tmpdir=(env "TMPDIR=$1")
  "${tmpdir[@]}" PATH="$work/bin:$PATH" BUILD_DIR="$work/build" JOBS=3 QEL_STUB_LEAVE="$2" \
    QEL_STUB_STATUS="$3" timeout 10 "$real_bash" "$script" > "$work/out" 2> "$work/err"
  status=$?
  given=$(cat "$work/ctest_tmpdir" 2> /dev/null)
}

# What ctest was given: a new folder of mode 0755 in `$2`, gone now.
check_given() {
  [ -n "$given" ] || { fail "$1: ctest was not run"; return; }
  [ "$(dirname "$given")" = "$2" ] || fail "$1: ctest's TMPDIR $given is not in $2"
  [ "$given" != "$2" ] || fail "$1: ctest was given the caller's TMPDIR itself"
  [ "$(cat "$work/ctest_mode")" = 755 ] || fail "$1: ctest's TMPDIR has mode $(cat "$work/ctest_mode")"
  [ ! -e "$given" ] || fail "$1: ctest's TMPDIR $given is left"
  grep -qx "the output of the tests" "$work/out" || fail "$1: ctest's output is not shown"
}

# Nothing left: ctest's status.
for ctest_status in 0 8; do
  run_script "$work/callers_tmp" "" "$ctest_status"
  check_given "nothing left, ctest $ctest_status" "$work/callers_tmp"
  [ "$status" -eq "$ctest_status" ] || fail "nothing left, ctest $ctest_status: exit status $status"
  [ ! -s "$work/err" ] || fail "nothing left, ctest $ctest_status: said $(cat "$work/err")"
done

# Entries left: each named, and the command fails, with ctest's status
# where ctest failed.
for ctest_status in 0 8; do
  run_script "$work/callers_tmp" "a_file a_folder/ .hidden" "$ctest_status"
  what="entries left, ctest $ctest_status"
  check_given "$what" "$work/callers_tmp"
  expected=$((ctest_status == 0 ? 1 : ctest_status))
  [ "$status" -eq "$expected" ] || fail "$what: exit status $status, not $expected"
  grep -q "left these in their TMPDIR" "$work/err" || fail "$what: not said: $(cat "$work/err")"
  for name in a_file a_folder .hidden; do
    grep -qx "  $name" "$work/err" || fail "$what: $name is not named: $(cat "$work/err")"
  done
done
[ -z "$(ls -A "$work/callers_tmp")" ] || fail "the caller's TMPDIR holds $(ls -A "$work/callers_tmp")"

# Without a TMPDIR of the caller's, or with a relative one: in /tmp.
for tmpdir in - relative/tmp; do
  run_script "$tmpdir" "" 0
  check_given "TMPDIR $tmpdir" /tmp
  [ "$status" -eq 0 ] || fail "TMPDIR $tmpdir: exit status $status"
done
exit $failed
