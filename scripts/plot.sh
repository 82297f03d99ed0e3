#!/usr/bin/env bash
# Draws the vehicle's manoeuvre from the importer's CSV: the speed against
# the desired speed, and the four vertical wheel loads.
#
#     scripts/plot.sh RESULTS.csv PICTURE.png
#
# The columns are found by the variables' names in the CSV header.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: plot.sh RESULTS.csv PICTURE.png" >&2
  exit 2
fi
csv=$1
png=$2
speed=vehicle.chassis.summary_v_x
desired=desiredVelocity.y
loads=()
for k in 1 2 3 4; do loads+=("vehicle.chassis.wheel_$k.forces.fz_nonplanar"); done

# The CSV must be a file that can be read and the picture one that can be
# written, and both are tried here: gnuplot would take a CSV it cannot read
# for one without the columns, and draw a picture it cannot write on its
# standard output. The reason is the system's, as the shell words it
# ("...: No such file or directory").
reason() { echo "${1##*: }"; }
if [ -d "$csv" ]; then
  echo "plot: cannot read $csv: Is a directory" >&2
  exit 1
fi
if ! err=$( { : < "$csv"; } 2>&1 ); then
  echo "plot: cannot read $csv: $(reason "$err")" >&2
  exit 1
fi
if [ -d "$png" ]; then
  echo "plot: cannot write $png: Is a directory" >&2
  exit 1
fi
existed=0
if [ -e "$png" ]; then existed=1; fi
if ! err=$( { : >> "$png"; } 2>&1 ); then
  echo "plot: cannot write $png: $(reason "$err")" >&2
  exit 1
fi
if [ $existed -eq 0 ]; then rm -f "$png"; fi

# The column of a variable in the CSV header (1-based), or nothing. A
# header cell holding a comma is quoted, its quotes doubled.
column_of() {
  local header cell="" quoted=0 n=1 ch i
  header=$(head -n 1 "$csv")
  for ((i = 0; i <= ${#header}; i++)); do
    ch=${header:i:1}
    if [ $quoted -eq 1 ]; then
      if [ "$ch" = '"' ] && [ "${header:i+1:1}" = '"' ]; then cell+='"'; i=$((i + 1))
      elif [ "$ch" = '"' ]; then quoted=0
      else cell+=$ch; fi
    elif [ "$ch" = '"' ]; then quoted=1
    elif [ "$ch" = ',' ] || [ $i -eq ${#header} ]; then
      if [ "$cell" = "$1" ]; then echo $n; return; fi
      cell=""; n=$((n + 1))
    else cell+=$ch; fi
  done
}
declare -A col
for name in "$speed" "$desired" "${loads[@]}"; do
  col[$name]=$(column_of "$name")
  if [ -z "${col[$name]}" ]; then
    echo "plot: $csv has no column $name; cannot draw the picture" >&2
    exit 1
  fi
done

# gnuplot's standard output goes nowhere, should it draw there after all;
# its messages are passed on, and when it fails they follow this script's.
if ! msgs=$(gnuplot 2>&1 > /dev/null <<EOF
set terminal pngcairo size 1000,800 font ",10"
set output "$png"
set datafile separator ","
set multiplot layout 2,1 title "Zolmar5: acceleration manoeuvre"
set grid
set key top right
set xlabel "time (s)"
set ylabel "speed (m/s)"
plot "$csv" skip 1 using 1:${col[$desired]} with lines lw 2 title "desired speed", \
     "" skip 1 using 1:${col[$speed]} with lines lw 2 title "speed"
set ylabel "vertical wheel load (N)"
plot "$csv" skip 1 using 1:${col[${loads[0]}]} with lines title "front left", \
     "" skip 1 using 1:${col[${loads[1]}]} with lines title "front right", \
     "" skip 1 using 1:${col[${loads[2]}]} with lines title "rear left", \
     "" skip 1 using 1:${col[${loads[3]}]} with lines title "rear right"
unset multiplot
EOF
); then
  echo "plot: gnuplot could not draw $png:" >&2
  printf '%s\n' "$msgs" >&2
  exit 1
fi
if [ -n "$msgs" ]; then printf '%s\n' "$msgs" >&2; fi
