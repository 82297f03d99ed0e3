#!/usr/bin/env bash
# scripts/setup.sh installs the packages that are missing with apt-get: as
# root directly, as another user through sudo. A user who is not root and
# has no sudo is told which packages are missing and that installing them
# needs root or sudo, and the script fails; so does an install that fails.
# Nothing is installed where nothing is missing. Every program it starts is
# a stand-in here: dpkg-query finds every package but those named in
# MISSING, id answers the user ID in AS_USER, and apt-get and sudo leave a
# mark (apt-get fails where FAIL_INSTALL is set). PATH holds the stand-ins
# and links to the few real programs the script needs, so that no sudo of
# the machine's is found.
#
#     setup_test.sh PATH/TO/setup.sh
set -uo pipefail
script=$1
real_bash=$BASH
real_timeout=$(command -v timeout)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir "$work/bin" "$work/sudo"
for program in grep readlink gcc; do
  ln -s "$(command -v "$program")" "$work/bin/$program"
done
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for p; do :; done
case " $MISSING " in *" $p "*) exit 1 ;; esac
echo 'install ok installed'
STUB
cat > "$work/bin/id" <<'STUB'
#!/bin/sh
echo "$AS_USER"
STUB
cat > "$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >> "$work/started"
[ -z "\$FAIL_INSTALL" ]
STUB
cat > "$work/sudo/sudo" <<STUB
#!/bin/sh
echo "sudo \$1" >> "$work/started"
exec "\$@"
STUB
chmod +x "$work/bin/"* "$work/sudo/sudo"

# Runs setup.sh as the user AS_USER with the packages MISSING missing,
# with sudo on PATH where WITH_SUDO is set.
run_setup() {
  local path=$work/bin
  [ -z "${WITH_SUDO:-}" ] || path=$work/sudo:$path
  rm -f "$work/started"
  PATH=$path MISSING=$MISSING AS_USER=$AS_USER FAIL_INSTALL=${FAIL_INSTALL:-} \
    "$real_timeout" 10 "$real_bash" "$script" > "$work/out" 2> "$work/err"
  status=$?
  started=$(cat "$work/started" 2> /dev/null)
}

# Each case: the user ID, the packages missing, sudo there (1) or not,
# apt-get failing (1) or not, the exit status, what was started (each
# line's first words, joined by ';'), and a text standard error holds.
installs="apt-get update;apt-get install"
with_sudo="sudo apt-get;apt-get update;sudo apt-get;apt-get install"
cases=(
  "0|||||0||"
  "1000|||||0||"
  "0|cmake||||0|$installs|"
  "0|cmake valgrind||||0|$installs|"
  "1000|cmake valgrind|1|||0|$with_sudo|installing the missing packages with sudo: cmake valgrind"
  "1000|cmake valgrind||||1||these packages are missing: cmake valgrind"
  "1000|libgtest-dev||||1||installing them needs root or sudo"
  "0|cmake||1||1|apt-get update|these packages could not be installed: cmake"
  "1000|cmake|1|1||1|sudo apt-get;apt-get update|these packages could not be installed: cmake"
)
for case in "${cases[@]}"; do
  IFS='|' read -r AS_USER MISSING WITH_SUDO FAIL_INSTALL _ want_status want_started want_err <<< "$case"
  run_setup
  what="user $AS_USER, missing '$MISSING'${WITH_SUDO:+, sudo}${FAIL_INSTALL:+, the install failing}"
  [ "$status" -eq "$want_status" ] || fail "$what: exit status $status, not $want_status: $(cat "$work/err")"
  got=$(printf '%s\n' "$started" | awk 'NF { print $1, $2 }' | paste -sd ';')
  [ "$got" = "$want_started" ] || fail "$what: started '$got', not '$want_started'"
  if [ -n "$want_err" ]; then
    grep -qF -- "setup: $want_err" "$work/err" || fail "$what: standard error does not say '$want_err': $(cat "$work/err")"
  fi
  # What was installed is what was missing.
  if [ -n "$MISSING" ] && [[ $started == *"apt-get install"* ]]; then
    grep -qF -- "--no-install-recommends $MISSING" "$work/started" ||
      fail "$what: not these packages installed: $(cat "$work/started")"
  fi
  [ ! -s "$work/out" ] || fail "$what: wrote on standard output: $(cat "$work/out")"
done
exit $failed
