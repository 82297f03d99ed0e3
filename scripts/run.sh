#!/usr/bin/env bash
# Sets up the machine, builds the unit, packages it as build/fmu/Zolmar5.fmu
# and runs it with the command-line importer: first the small decay test
# model (build/results/decay.csv), to show the importer and the runtime at
# work, then the vehicle's whole manoeuvre, 0 to 25 s
# (build/results/Zolmar5.csv, one column per output of the unit, headed by
# its name), and draws build/results/Zolmar5.png: the speed against the
# desired speed, and the four vertical wheel loads. When the vehicle does
# not run to its stop time, the importer's errors are printed and the
# script exits non-zero; nothing is drawn from a partial run.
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
# lists further variables to write (names or value references, separated
# by blanks).
set -euo pipefail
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
rm -f "$results/Zolmar5.csv" "$results/Zolmar5.png"

# The decay test model: its state x and its output y = 2 x.
"$importer" "$build/fmu/unit_decay.fmu" --stop-time 1 --step 0.01 \
  --output x --output y --csv "$results/decay.csv" 2> "$results/decay.log"
echo "Test model results: $results/decay.csv"

# The vehicle's acceleration manoeuvre: every output of the unit, or, when
# further variables are asked for, the plotted outputs and those (with
# --output given the importer writes only what it is given).
outputs=()
if [ -n "${ZOLMAR5_OUTPUTS:-}" ]; then
  for o in desiredVelocity.y vehicle.chassis.summary_v_x \
           vehicle.chassis.wheel_{1,2,3,4}.forces.fz_nonplanar ${ZOLMAR5_OUTPUTS}; do
    outputs+=(--output "$o")
  done
fi
driver_loop=(--connect 'steeringWheelAngle=driverCommands.steering')
for k in 1 2 3 4; do
  driver_loop+=(--connect "motorTorque[$k]=75*driverCommands.accelerator-0.75*driverCommands.brake*sign(vehicle.chassis.wheel_$k.hubSpinRate,1)")
done
if ! "$importer" "$build/fmu/Zolmar5.fmu" --stop-time "$stop_time" --step "$step" \
     "${driver_loop[@]}" "${outputs[@]}" --csv "$results/Zolmar5.csv" 2> "$results/Zolmar5.log"; then
  echo "run: the vehicle model did not run to its stop time; the importer reported:" >&2
  grep -E '^\[(Error|Fatal|Warning)\]|^qel_import:' "$results/Zolmar5.log" | tail -n 40 >&2 || true
  echo "run: the whole log is in $results/Zolmar5.log" >&2
  mv -f "$results/Zolmar5.csv" "$results/Zolmar5.partial.csv" 2> /dev/null || true
  exit 1
fi
if grep -q '^qel_import: the model stopped the simulation' "$results/Zolmar5.log"; then
  echo "run: the vehicle model stopped before $stop_time s:" >&2
  grep -E '^\[(Error|Warning)\]|^qel_import:' "$results/Zolmar5.log" | tail -n 40 >&2 || true
  mv -f "$results/Zolmar5.csv" "$results/Zolmar5.partial.csv"
  exit 1
fi
echo "Vehicle results: $results/Zolmar5.csv"

bash scripts/plot.sh "$results/Zolmar5.csv" "$results/Zolmar5.png"
echo "Vehicle picture: $results/Zolmar5.png"
