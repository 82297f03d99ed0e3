#!/usr/bin/env bash
# Measures the vehicle unit on this machine and prints, in one run:
#   1. one derivative evaluation now and before the speed work, side by side:
#      the unit of revision BASELINE built with today's benchmark tool, and
#      today's unit, run in turn (AB_RUNS times each, the manoeuvre from 0 to
#      AB_TIME s); the mean time per evaluation of every run, the ratio of
#      the fastest runs, and the instructions each evaluation executes
#      (callgrind, free of the machine's noise);
#   2. the evaluation's executed floating-point operations (counted by
#      callgrind) next to its time: its Gflop/s, the Gflop/s of a
#      straight-line reference kernel on the same machine (the torn block's
#      3,670 generated assignments) and their ratio;
#   3. instantiate plus initialize time and memory per instance (ten
#      initialized instances);
#   4. the runtime options a user may choose for speed, each with its
#      real-time factor, its counts (derivative evaluations, integrator
#      steps, floating-point operations) and the largest differences of the
#      speed and of a wheel load to a run at _cs_rel_tol = 1e-8, over the
#      manoeuvre from 0 to STOP_TIME s.
# This is a measurement, not a test: it exits non-zero only when the unit
# fails at its default options, with the unit's messages; a failing option
# is reported in its row.
#
# STOP_TIME (default 25), AB_TIME (5), AB_RUNS (3), FLOP_TIME (0.1 s
# counted by callgrind), BASELINE (default the revision before the speed
# work; empty skips the comparison), BUILD_DIR, JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
stop_time=${STOP_TIME:-25}
ab_time=${AB_TIME:-5}
ab_runs=${AB_RUNS:-3}
flop_time=${FLOP_TIME:-0.1}
baseline=${BASELINE-791427116a3fd3ea4b5a755202394ffc948c6480}
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" > /dev/null
cmake --build "$build" -j "$jobs" --target torn_block_benchmark unit_benchmark > /dev/null
now="$build/tools/unit_benchmark"
work="$build/bench"
mkdir -p "$work"

# The unit of the baseline revision with today's benchmark tool, built once
# into $build/baseline-<revision>.
before=""
if [ -n "$baseline" ]; then
  if git rev-parse --verify -q "$baseline^{commit}" > /dev/null; then
    base="$build/baseline-${baseline:0:12}"
    if [ ! -x "$base/build/tools/unit_benchmark" ]; then
      echo "Building the unit of revision ${baseline:0:12} for the comparison (once)..."
      rm -rf "$base/src"
      mkdir -p "$base/src"
      git archive "$baseline" | tar -x -C "$base/src"
      # Its unit benchmark is today's, which counts integrator steps through
      # the wrapped completed-step operation and finds the sequences' tables
      # under either name of their header (Zolmar5_pieces.h in revisions
      # before 72b0473).
      cp tools/unit_benchmark/unit_benchmark.cpp "$base/src/tools/unit_benchmark/"
      echo 'target_link_options(unit_benchmark PRIVATE -Wl,--wrap=_Z29qel_completed_integrator_stepP5qel_tPd)' \
        >> "$base/src/tools/CMakeLists.txt"
      cmake -S "$base/src" -B "$base/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
        > /dev/null
      cmake --build "$base/build" -j "$jobs" --target unit_benchmark > /dev/null
    fi
    before="$base/build/tools/unit_benchmark"
  else
    echo "bench: revision $baseline is not in this repository; no comparison" >&2
  fi
fi

echo
echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Build: $(grep -m1 CMAKE_BUILD_TYPE "$build/CMakeCache.txt" | cut -d= -f2)"

# Fields of a unit_benchmark report.
field() { # report pattern -> the first number after the pattern
  sed -n "s/.*$2 *\([-0-9.e+]*\).*/\1/p" <<< "$1" | head -n 1
}
mean_us() { sed -n 's/.*mean \([0-9.]*\) us each.*/\1/p' <<< "$1"; }
evaluations() { sed -n 's/^derivative evaluations: *\([0-9]*\),.*/\1/p' <<< "$1"; }

run_unit() { # binary args... -> its report; exits on failure
  local out
  if ! out=$("$@" --resources Zolmar5/resources 2> "$work/unit.log"); then
    echo "bench: the unit failed ($*); its messages:" >&2
    tail -n 40 "$work/unit.log" >&2
    exit 1
  fi
  echo "$out"
}

# Per call of the derivative evaluation: "instructions flops", counted by
# callgrind over FLOP_TIME s of the manoeuvre.
count_evaluation() { # binary
  valgrind --tool=callgrind --dump-instr=yes --dump-line=no --compress-pos=no \
    --toggle-collect='model_ode_derivatives(*' --callgrind-out-file="$work/callgrind.out" \
    "$1" --resources Zolmar5/resources --run-only --stop-time "$flop_time" > /dev/null 2>&1
  python3 tools/callgrind_flops.py "$work/callgrind.out" 'model_ode_derivatives(qel_t*)' |
    awk '{print $4, $6}'
}

echo
echo "== 1. One derivative evaluation, before and now (manoeuvre 0 to $ab_time s)"
if [ -n "$before" ]; then
  best_before=""; best_now=""
  printf '%-10s %12s  %s\n' "unit" "evaluations" "mean time per evaluation, each run (us)"
  means_before=(); means_now=()
  for i in $(seq "$ab_runs"); do
    r=$(run_unit "$before" --run-only --stop-time "$ab_time"); means_before+=("$(mean_us "$r")")
    n_before=$(evaluations "$r")
    r=$(run_unit "$now" --run-only --stop-time "$ab_time"); means_now+=("$(mean_us "$r")")
    n_now=$(evaluations "$r")
  done
  best_before=$(printf '%s\n' "${means_before[@]}" | sort -g | head -n 1)
  best_now=$(printf '%s\n' "${means_now[@]}" | sort -g | head -n 1)
  printf '%-10s %12s  %s\n' "before" "$n_before" "${means_before[*]}"
  printf '%-10s %12s  %s\n' "now" "$n_now" "${means_now[*]}"
  [ "$n_before" = "$n_now" ] || echo "(the evaluation counts differ: the two units do not compute the same results)"
  read -r ins_before flops_before <<< "$(count_evaluation "$before")"
  read -r ins_now flops_now <<< "$(count_evaluation "$now")"
  awk -v b="$best_before" -v n="$best_now" -v ib="$ins_before" -v in_="$ins_now" \
      -v fb="$flops_before" -v fn="$flops_now" 'BEGIN {
    printf "fastest runs: %.1f us before, %.1f us now: %.2f times as fast\n", b, n, b / n
    printf "executed per evaluation: %d instructions before, %d now (%.2f times fewer);\n", ib, in_, ib / in_
    printf "  floating-point operations %d before, %d now\n", fb, fn }'
else
  r=$(run_unit "$now" --run-only --stop-time "$ab_time")
  best_now=$(mean_us "$r")
  echo "now: $(evaluations "$r") evaluations, mean $best_now us (no comparison)"
  read -r ins_now flops_now <<< "$(count_evaluation "$now")"
fi

echo
echo "== 2. Floating-point work of one evaluation against a straight-line kernel"
tb=$("$build/tools/torn_block_benchmark" 20000)
tb_us=$(sed -n '0,/time per evaluation/s/^time per evaluation: *\([0-9.]*\) us/\1/p' <<< "$tb")
valgrind --tool=callgrind --dump-instr=yes --dump-line=no --compress-pos=no \
  --toggle-collect='dae_block_0(*' --callgrind-out-file="$work/callgrind-kernel.out" \
  "$build/tools/torn_block_benchmark" 200 > /dev/null 2>&1
kernel_flops=$(python3 tools/callgrind_flops.py "$work/callgrind-kernel.out" \
  'dae_block_0(qel_t*, double*, double*, int)' | awk '{print $6}')
awk -v f="$flops_now" -v t="$best_now" -v kf="$kernel_flops" -v kt="$tb_us" 'BEGIN {
  g = f / t / 1e3; kg = kf / kt / 1e3
  printf "derivative evaluation: %d flops in %.1f us: %.2f Gflop/s\n", f, t, g
  printf "reference kernel (the torn block'"'"'s 3,670 straight-line assignments): %d flops in %.2f us: %.2f Gflop/s\n", kf, kt, kg
  printf "ratio: %.2f\n", g / kg }'

echo
echo "== 3. Instantiation and memory"
run_unit "$now" --stop-time 0.01 | grep -E '^(instantiate|memory)'

echo
echo "== 4. Runtime options for speed (manoeuvre 0 to $stop_time s; differences to _cs_rel_tol = 1e-8)"
ref=$(run_unit "$now" --run-only --stop-time "$stop_time" --rel-tol 1e-8 --record "$work/reference.txt")
printf '| %-40s | %9s | %11s | %9s | %8s | %13s | %15s |\n' "option" "real time" "evaluations" "steps" "Gflop" \
  "speed (m/s)" "wheel load (N)"
printf '|%s|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..42})" "-----------" "-------------" \
  "-----------" "----------" "---------------" "-----------------"
row() { # label, report
  local rtf n steps speed load
  rtf=$(field "$2" "real-time factor"); n=$(evaluations "$2"); steps=$(field "$2" "integrator steps:")
  speed=$(field "$2" "reference: speed"); load=$(field "$2" "wheel load")
  awk -v l="$1" -v r="$rtf" -v n="$n" -v s="$steps" -v f="$flops_now" -v sp="$speed" -v ld="$load" 'BEGIN {
    printf "| %-40s | %9.2f | %11d | %9d | %8.1f | %13s | %15s |\n", l, r, n, s, n * f / 1e9, sp, ld }'
}
row "CVODE, _cs_rel_tol 1e-8 (the reference)" "$ref"
options=("CVODE, _cs_rel_tol 1e-6 (default)|"
         "CVODE, _cs_rel_tol 1e-5|--rel-tol 1e-5"
         "CVODE, _cs_rel_tol 1e-4|--rel-tol 1e-4"
         "RK2, _cs_step_size 2 ms|--rk2 0.002"
         "RK2, _cs_step_size 5 ms|--rk2 0.005"
         "CVODE 1e-6, communication step 0.1 s|--step 0.1")
for o in "${options[@]}"; do
  label=${o%%|*}; args=${o#*|}
  # shellcheck disable=SC2086
  if out=$("$now" --resources Zolmar5/resources --run-only --stop-time "$stop_time" $args \
            --reference "$work/reference.txt" 2> "$work/option.log"); then
    row "$label" "$out"
  else
    printf '| %-40s | failed: %s |\n' "$label" "$(grep -m1 -v '^\[' "$work/option.log" || true)"
  fi
done
echo "(Gflop: evaluations times the $flops_now floating-point operations of one evaluation;" \
     "differences at the communication points both runs have, 0.01 s apart or 0.1 s for the last row)"
