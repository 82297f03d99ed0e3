#!/usr/bin/env bash
# Installs every Debian package that building and testing the unit needs.
# Safe to run again: packages already present are left as they are.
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

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
