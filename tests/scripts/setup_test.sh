#!/usr/bin/env bash
# scripts/setup.sh installs the packages that are missing with apt-get: as
# root directly, as another user through sudo. A user who is not root and
# has no sudo is told which packages are missing and that installing them
# needs root or sudo, and the script fails there; so does an install that
# fails. Nothing is installed where nothing is missing, and a package held
# at its version, or installed and selected for removal, is not missing.
# Root is told by the user ID, not the group's. Every program it starts is
# a stand-in here: dpkg-query knows nothing of the packages named in
# MISSING and gives the others the status STATUSES names for them (else
# "install ok installed"), id answers the user and group IDs in AS_USER,
# and apt-get and sudo leave a mark (apt-get fails where FAIL_INSTALL is
# set). PATH holds the stand-ins and links to the few real programs the
# script needs, so that no sudo of the machine's is found.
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
# dpkg-query -W -f=FORMAT PACKAGE: FORMAT with ${Status} replaced, once
# for each status STATUSES gives the package (NAME=STATUS, ',' between),
# as dpkg-query gives one for each architecture.
echo "#!$real_bash" > "$work/bin/dpkg-query"
cat >> "$work/bin/dpkg-query" <<'STUB'
format=
for a; do
  case $a in -f=* | --showformat=*) format=${a#*=} ;; esac
done
p=$a
case " $MISSING " in *" $p "*)
  echo "dpkg-query: no packages found matching $p" >&2
  exit 1
  ;;
esac
statuses=()
IFS=, read -ra entries <<< "$STATUSES"
for entry in "${entries[@]}"; do
  [ "${entry%%=*}" != "$p" ] || statuses+=("${entry#*=}")
done
[ ${#statuses[@]} -gt 0 ] || statuses=('install ok installed')
for status in "${statuses[@]}"; do
  printf '%b' "${format//'${Status}'/$status}"
done
STUB
# id -u and id -g: AS_USER is UID, or UID/GID where the group differs.
cat > "$work/bin/id" <<'STUB'
#!/bin/sh
case "$*" in
  -u) echo "${AS_USER%/*}" ;;
  -g) echo "${AS_USER#*/}" ;;
  *) echo "id $*: not answered by this stand-in" >&2; exit 1 ;;
esac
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
chmod +x "$work/bin/dpkg-query" "$work/bin/id" "$work/bin/apt-get" "$work/sudo/sudo"

# Runs setup.sh as the user AS_USER with the packages MISSING unknown to
# dpkg and the others' STATUSES, with sudo on PATH where WITH_SUDO is set.
run_setup() {
  local path=$work/bin
  [ -z "${WITH_SUDO:-}" ] || path=$work/sudo:$path
  rm -f "$work/started"
  PATH=$path MISSING=$MISSING STATUSES=$STATUSES AS_USER=$AS_USER FAIL_INSTALL=${FAIL_INSTALL:-} \
    "$real_timeout" 10 "$real_bash" "$script" > "$work/out" 2> "$work/err"
  status=$?
  started=$(cat "$work/started" 2> /dev/null)
}

# Each case: the user ID (UID/GID where the group differs), the packages
# dpkg knows nothing of, the statuses of others (NAME=STATUS, ',' between;
# twice for a package of two architectures), sudo there (1) or not, apt-get
# failing (1) or not, the exit status, what was started (each line's first
# words, joined by ';'), the packages taken for missing, and a text
# standard error holds.
installs="apt-get update;apt-get install"
with_sudo="sudo apt-get;apt-get update;sudo apt-get;apt-get install"
held="cmake=hold ok installed"
not_installed="cmake=deinstall ok config-files,zip=install ok unpacked,valgrind=hold reinstreq installed"
two_architectures="cmake=deinstall ok config-files,cmake=install ok installed"
to_be_removed="cmake=deinstall ok installed,zip=purge ok installed"
cases=(
  "0|||||0|||"
  "1000|||||0|||"
  "0|cmake||||0|$installs|cmake|"
  "0|cmake valgrind||||0|$installs|cmake valgrind|"
  "1000|cmake valgrind||1||0|$with_sudo|cmake valgrind|installing the missing packages with sudo: cmake valgrind"
  "1000|cmake valgrind||||1||cmake valgrind|these packages are missing: cmake valgrind"
  "1000|libgtest-dev||||1||libgtest-dev|installing them needs root or sudo"
  "0|cmake|||1|1|apt-get update|cmake|these packages could not be installed: cmake"
  "1000|cmake||1|1|1|sudo apt-get;apt-get update|cmake|these packages could not be installed: cmake"
  # A package held at its version is there, as root and as another user.
  "0||$held|||0|||"
  "1000||$held|||0|||"
  "0|valgrind|$held|||0|$installs|valgrind|"
  "1000|valgrind|$held|||1||valgrind|these packages are missing: valgrind"
  # One removed but for its configuration, one unpacked only, one held
  # but broken: missing. One installed of two architectures: there.
  "0||$not_installed|||0|$installs|cmake zip valgrind|"
  "1000||$two_architectures|||0|||"
  # Installed, its removal selected or interrupted: there, as root and as
  # another user without sudo.
  "0||$to_be_removed|||0|||"
  "1000||$to_be_removed|||0|||"
  "1000|valgrind|$to_be_removed|||1||valgrind|these packages are missing: valgrind"
  # Root is user ID 0, whatever the group.
  "1000/0|cmake||||1||cmake|these packages are missing: cmake"
  "0/1000|cmake||||0|$installs|cmake|"
  # Every message that names the missing packages names them all.
  "1000|cmake zip valgrind||||1||cmake zip valgrind|these packages are missing: cmake zip valgrind"
  "1000|cmake zip valgrind||1||0|$with_sudo|cmake zip valgrind|"
  "0|cmake zip valgrind|||1|1|apt-get update|cmake zip valgrind|these packages could not be installed"
  "1000|cmake zip valgrind||1|1|1|sudo apt-get;apt-get update|cmake zip valgrind|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r AS_USER MISSING STATUSES WITH_SUDO FAIL_INSTALL want_status want_started want_missing \
    want_err <<< "$case"
  run_setup
  what="user $AS_USER, missing '$MISSING'${STATUSES:+, $STATUSES}${WITH_SUDO:+, sudo}${FAIL_INSTALL:+, the install failing}"
  [ "$status" -eq "$want_status" ] || fail "$what: exit status $status, not $want_status: $(cat "$work/err")"
  got=$(printf '%s\n' "$started" | awk 'NF { print $1, $2 }' | paste -sd ';')
  [ "$got" = "$want_started" ] || fail "$what: started '$got', not '$want_started'"
  if [ -n "$want_err" ]; then
    grep -qF -- "setup: $want_err" "$work/err" || fail "$what: standard error does not say '$want_err': $(cat "$work/err")"
  fi
  # Standard error holds the script's own words alone, none of a program
  # it could not start (sudo where there is none).
  if grep -qv '^setup: ' "$work/err"; then
    fail "$what: standard error holds more than the script's words: $(cat "$work/err")"
  fi
  # A line that names one of the missing packages names them all.
  read -ra names <<< "$want_missing"
  for name in "${names[@]}"; do
    while IFS= read -r line; do
      [[ $line == *"$want_missing"* ]] || fail "$what: '$line' does not name all of $want_missing"
    done < <(grep -w -- "$name" "$work/err")
  done
  # What was installed is what was missing.
  if [[ $started == *"apt-get install"* ]]; then
    grep -q -- "--no-install-recommends $want_missing\$" "$work/started" ||
      fail "$what: not these packages installed: $(cat "$work/started")"
  fi
  [ ! -s "$work/out" ] || fail "$what: wrote on standard output: $(cat "$work/out")"
done
exit $failed
