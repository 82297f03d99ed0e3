#!/usr/bin/env bash
# scripts/plot.sh's failures and a picture of a small CSV.
#
#     plot_test.sh PATH/TO/plot.sh
#
# Every failure exits 1 with one message on standard error, nothing on
# standard output and no picture left behind; a good run writes a PNG.
set -uo pipefail
plot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

speed=vehicle.chassis.summary_v_x
desired=desiredVelocity.y
loads=()
for k in 1 2 3 4; do loads+=("vehicle.chassis.wheel_$k.forces.fz_nonplanar"); done

# A CSV of three rows with the given columns after the time's; every value
# is the row's number.
write_csv() {
  local file=$1 row
  shift
  (IFS=,; echo "time,$*") > "$file"
  for row in 0 1 2; do
    (IFS=,; printf '%s\n' "$row$(printf ",$row%.0s" "$@")") >> "$file"
  done
}
write_csv "$work/good.csv" "$speed" "$desired" "${loads[@]}"
write_csv "$work/partial.csv" "$speed" "$desired" "${loads[0]}" "${loads[1]}" "${loads[3]}"
mkdir "$work/folder"

# Runs plot.sh CSV PNG with gnuplot found on PATH; its status, standard
# output and standard error go to $status, $work/out and $work/err.
run_plot() {
  local path=$1
  shift
  PATH=$path timeout 30 bash "$plot" "$@" > "$work/out" 2> "$work/err"
  status=$?
}

# Name | CSV | picture | the message, whole.
cases=(
  "missing CSV|$work/missing.csv|$work/a.png|plot: cannot read $work/missing.csv: No such file or directory"
  "CSV is a folder|$work/folder|$work/a.png|plot: cannot read $work/folder: Is a directory"
  "picture in a missing folder|$work/good.csv|$work/nowhere/a.png|plot: cannot write $work/nowhere/a.png: No such file or directory"
  "picture is a folder|$work/good.csv|$work/folder|plot: cannot write $work/folder: Is a directory"
  "CSV without a column|$work/partial.csv|$work/a.png|plot: $work/partial.csv has no column ${loads[2]}; cannot draw the picture"
)
# Permissions hold back every user but root.
if [ "$(id -u)" -ne 0 ]; then
  install -m 000 /dev/null "$work/unreadable.csv"
  install -d -m 555 "$work/read-only"
  cases+=(
    "unreadable CSV|$work/unreadable.csv|$work/a.png|plot: cannot read $work/unreadable.csv: Permission denied"
    "picture in a read-only folder|$work/good.csv|$work/read-only/a.png|plot: cannot write $work/read-only/a.png: Permission denied"
  )
fi
for c in "${cases[@]}"; do
  IFS='|' read -r name csv png message <<< "$c"
  run_plot "$PATH" "$csv" "$png"
  [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
  [ "$(cat "$work/err")" = "$message" ] || fail "$name: said '$(cat "$work/err")', not '$message'"
  [ ! -s "$work/out" ] || fail "$name: wrote $(wc -c < "$work/out") bytes on standard output"
  [ -d "$png" ] || [ ! -e "$png" ] || fail "$name: left $png behind"
done

# A gnuplot that fails anyway, after drawing on its standard output.
mkdir "$work/bin"
cat > "$work/bin/gnuplot" <<'STUB'
#!/bin/sh
cat > /dev/null
printf '\211PNG\r\n\032\n'
echo "gnuplot: broken" >&2
exit 1
STUB
chmod +x "$work/bin/gnuplot"
run_plot "$work/bin:$PATH" "$work/good.csv" "$work/b.png"
[ "$status" -eq 1 ] || fail "failing gnuplot: exit status $status, not 1"
[ ! -s "$work/out" ] || fail "failing gnuplot: its picture reached standard output"
expected="plot: gnuplot could not draw $work/b.png:
gnuplot: broken"
[ "$(cat "$work/err")" = "$expected" ] || fail "failing gnuplot: said '$(cat "$work/err")'"

# The real gnuplot draws the good CSV.
if ! command -v gnuplot > /dev/null; then
  fail "gnuplot is missing (scripts/setup.sh installs gnuplot-nox)"
else
  run_plot "$PATH" "$work/good.csv" "$work/good.png"
  [ "$status" -eq 0 ] || fail "good CSV: exit status $status: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "good CSV: wrote on standard output"
  if ! cmp -s <(head -c 8 "$work/good.png" 2> /dev/null) <(printf '\211PNG\r\n\032\n'); then
    fail "good CSV: $work/good.png is no PNG"
  fi
fi
exit $failed
