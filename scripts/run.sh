#!/usr/bin/env bash
# Sets up the machine, builds the unit, packages it as build/fmu/Zolmar5.fmu
# and runs it with the command-line importer: first the small decay test
# model (build/results/decay.csv), to show the importer and the runtime at
# work, then the vehicle's whole manoeuvre, 0 to 25 s
# (build/results/Zolmar5.csv, one column per output of the unit, headed by
# its name), and draws build/results/Zolmar5.png: the speed against the
# desired speed, and the four vertical wheel loads. The vehicle's run shows
# its progress (the simulated time at every tenth of it).
#
# Each run writes into a scratch folder, and its files replace the previous
# results only once it has run to its stop time. When it does not, the
# importer's errors are printed, the previous results stay as they were,
# the failed run's log is kept as NAME.failed.log and what it wrote as
# NAME.partial.csv, nothing is drawn and the script exits non-zero.
#
# The importer closes the driver's loop by the variables' names, as a
# co-simulation master does: the unit's driver model puts out accelerator,
# brake and look-ahead steering commands, and before every step the importer
# sets each motor's torque input to accelerator x 75 N m (the motors' torque
# limit) less a brake torque of brake x 0.75 N m that acts against the
# spin of the motor's wheel (fully above 1 rad/s, about 0.3 m/s, in
# proportion below, so that the brake holds the car at rest instead of
# rocking it), and the steering input to the look-ahead command.
#
# STOP_TIME and STEP change the run (defaults 25 and 0.02); ZOLMAR5_OUTPUTS
# lists further variables to write after the unit's outputs (names or value
# references, separated by blanks). The script takes no arguments but
# --help (or -h), which prints these settings and exits.
set -euo pipefail
usage="usage: scripts/run.sh [--help]"
if [ $# -gt 0 ]; then
  if [ $# -eq 1 ] && { [ "$1" = --help ] || [ "$1" = -h ]; }; then
    cat <<EOF
$usage

Sets up the machine, builds and packages the unit, runs the small decay
test model and the vehicle's manoeuvre with qel_import, and draws the
picture of the manoeuvre. It takes no arguments; the environment sets:

  JOBS             parallel build jobs (default: the number of cores)
  BUILD_DIR        build folder, where the units and results go
                   (default: build)
  STOP_TIME        the manoeuvre's stop time in s (default: 25)
  STEP             the communication step in s (default: 0.02)
  ZOLMAR5_OUTPUTS  further variables to write after the unit's outputs,
                   names or value references separated by blanks
                   (default: none)
EOF
    exit 0
  fi
  echo "run: takes no arguments but --help, got: $*" >&2
  echo "$usage" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
stop_time=${STOP_TIME:-25}
step=${STEP:-0.02}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs" --target Zolmar5_fmu unit_decay_fmu qel_import
echo "Packaged unit: $build/fmu/Zolmar5.fmu"

importer="$build/tools/qel_import"
results="$build/results"
mkdir -p "$results"
scratch=$(mktemp -d "$results/.run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Runs the importer with the given arguments, writing NAME.csv and NAME.log
# into the scratch folder; the importer's progress lines also go to the
# terminal as they come. Returns the importer's exit status. Each run below
# passes --log-all, so that its log holds the unit's information too, not
# only its warnings and errors.
run_importer() {
  local name=$1
  shift
  set +e
  "$importer" "$@" --csv "$scratch/$name.csv" 2>&1 > /dev/null \
    | tee "$scratch/$name.log" | { grep --line-buffered '^qel_import: t = ' >&2 || true; }
  local status=${PIPESTATUS[0]}
  set -e
  return "$status"
}

# Says why NAME's run failed (the headline, then the importer's and the
# unit's errors) and keeps its log and what it wrote beside the results.
report_failure() {
  local name=$1 headline=$2
  echo "run: $headline; the importer reported:" >&2
  grep -E '^\[(Error|Fatal|Warning)\]|^qel_import:' "$scratch/$name.log" \
    | grep -v '^qel_import: t = ' | tail -n 40 >&2 || true
  mv -f "$scratch/$name.log" "$results/$name.failed.log"
  echo "run: the whole log is in $results/$name.failed.log" >&2
  if [ -f "$scratch/$name.csv" ]; then
    mv -f "$scratch/$name.csv" "$results/$name.partial.csv"
    echo "run: what it wrote is in $results/$name.partial.csv" >&2
  fi
  echo "run: the results of an earlier run in $results are left as they were" >&2
}

# The time of the last row NAME's run wrote.
reached() {
  tail -n 1 "$scratch/$1.csv" | cut -d, -f1
}

# Moves NAME's results into place, in place of an earlier failure's.
keep_results() {
  rm -f "$results/$1.failed.log" "$results/$1.partial.csv"
  mv -f "$scratch/$1.csv" "$results/$1.csv"
  mv -f "$scratch/$1.log" "$results/$1.log"
}

# The decay test model: its state x and its output y = 2 x.
if ! run_importer decay "$build/fmu/unit_decay.fmu" --stop-time 1 --step 0.01 --log-all \
     --output x --output y; then
  report_failure decay "the decay test model did not run"
  exit 1
fi
keep_results decay
echo "Test model results: $results/decay.csv"

# The vehicle's acceleration manoeuvre: every output of the unit, and after
# them the variables asked for.
outputs=()
if [ -n "${ZOLMAR5_OUTPUTS:-}" ]; then
  outputs+=(--all-outputs)
  for o in ${ZOLMAR5_OUTPUTS}; do
    outputs+=(--output "$o")
  done
fi
driver_loop=(--connect 'steeringWheelAngle=driverCommands.steering')
for k in 1 2 3 4; do
  driver_loop+=(--connect "motorTorque[$k]=75*driverCommands.accelerator-0.75*driverCommands.brake*sign(vehicle.chassis.wheel_$k.hubSpinRate,1)")
done
vehicle_run=("$build/fmu/Zolmar5.fmu" --stop-time "$stop_time" --step "$step" --log-all
             "${driver_loop[@]}" "${outputs[@]}" --progress)
# The whole command, quoted for the shell, so that it can be run by hand:
# words with characters the shell would read go in single quotes.
shell_words() {
  local word out=""
  for word in "$@"; do
    if [[ $word =~ ^[A-Za-z0-9_./=:,+-]+$ ]]; then
      out+="$word "
    else
      out+="'${word//\'/\'\\\'\'}' "
    fi
  done
  echo "${out% }"
}
echo "The vehicle's run, to repeat it by hand: $(shell_words "$importer" "${vehicle_run[@]}" --csv "$results/Zolmar5.csv")"
if ! run_importer Zolmar5 "${vehicle_run[@]}"; then
  if [ -f "$scratch/Zolmar5.csv" ]; then
    report_failure Zolmar5 "the vehicle model did not run to its stop time (it reached t = $(reached Zolmar5) s)"
  else
    report_failure Zolmar5 "the vehicle's run could not start"
  fi
  exit 1
fi
if grep -q '^qel_import: the model stopped the simulation' "$scratch/Zolmar5.log"; then
  report_failure Zolmar5 "the vehicle model stopped at t = $(reached Zolmar5) s, before $stop_time s"
  exit 1
fi
keep_results Zolmar5
echo "Vehicle results: $results/Zolmar5.csv"

rm -f "$results/Zolmar5.png"
bash scripts/plot.sh "$results/Zolmar5.csv" "$scratch/Zolmar5.png"
mv -f "$scratch/Zolmar5.png" "$results/Zolmar5.png"
echo "Vehicle picture: $results/Zolmar5.png"
