#!/usr/bin/env bash
# Installs every Debian package that building and testing the unit needs.
# Safe to run again: packages already present are left as they are.
# Installing needs root: a user who is not root installs through sudo, and
# without sudo is told which packages are missing; either failure ends the
# script with a non-zero status.
set -euo pipefail

packages=(
  build-essential cmake pkg-config zip unzip
  libgtest-dev
  libsundials-dev
  libcminpack-dev
  libmatio-dev zlib1g-dev
  libzip-dev libexpat1-dev
  liblapack-dev libblas-dev gfortran
  valgrind
  gnuplot-nox
  libxml2-utils
  locales
  python3
  openjdk-17-jdk-headless
)

# A package is there where dpkg has it installed, whatever is selected for
# it: held at its version (apt-mark hold: "hold ok installed"), or to be
# removed ("deinstall ok installed", "purge ok installed": a removal
# selected with dpkg --set-selections, or one that was interrupted, leaves
# it installed). It is no reason to run apt-get, nor for a user who is not
# root to fail. One that dpkg marks broken ("reinstreq") is missing: its
# install is to be done again.
# dpkg-query gives a line for each architecture the package is known in;
# one installed is enough. grep reads them all: one that stopped at the
# first would leave dpkg-query writing to a closed pipe, and pipefail
# would take that for a package not there.
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -E '^[a-z]+ ok installed$' > /dev/null ||
    missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null 2>&1; then
      echo "setup: these packages are missing: ${missing[*]}" >&2
      echo "setup: installing them needs root or sudo, and this user is not root and has no sudo:" \
        "run scripts/setup.sh as root, or have root install them" \
        "(apt-get install ${missing[*]})" >&2
      exit 1
    fi
    as_root=(sudo)
    echo "setup: installing the missing packages with sudo: ${missing[*]}" >&2
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${as_root[@]}" apt-get update -qq ||
    ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "setup: these packages could not be installed: ${missing[*]}" >&2
    exit 1
  fi
fi

# The unit must run on the reference BLAS and LAPACK; an optimised
# implementation would change rounding and with it the results.
for lib in libblas.so.3 liblapack.so.3; do
  target=$(readlink -f "/usr/lib/$(gcc -print-multiarch)/$lib" || true)
  case "$target" in
    */blas/*|*/lapack/*) ;;
    *) echo "setup: $lib resolves to $target, not the reference implementation" >&2; exit 1 ;;
  esac
done
