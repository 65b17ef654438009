#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang (build/fuzz,
# CMake option TORVA_FUZZ) and runs each for the given number of seconds:
#
#     scripts/fuzz.sh [seconds]          # default 60 s per target
#
# Each target starts from its seeds in fuzz/corpus/<target>/ and the inputs
# it found before in build/fuzz/corpus/<target>/, where it adds what reaches
# new code; the seeds stay as they are. An input that crashes, trips a
# sanitizer or fails a round trip is kept in build/fuzz/crashes/<target>/
# and the target's log in build/fuzz/logs/<target>.log. At the end one line
# per target gives its executions and coverage; the exit code is 1 when a
# target failed.
#
# FUZZ_JOBS targets run at once (default: JOBS or all cores, at most 6);
# a FUZZ_JOBS given is taken as it stands, up to one job per target;
# FUZZ_TARGETS="wall_model listing" runs only those. FUZZ_SEED=<n> makes a
# repeatable run, as the test script's short pass is: that seed, and only the
# seeds of fuzz/corpus to start from (what it finds goes to a fresh folder).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [seconds]" >&2
  exit 2
fi
jobs=${JOBS:-$(nproc)}
fuzz_jobs=${FUZZ_JOBS:-$jobs}
if [ -z "${FUZZ_JOBS:-}" ] && [ "$fuzz_jobs" -gt 6 ]; then fuzz_jobs=6; fi
if [ "$fuzz_jobs" -lt 1 ]; then fuzz_jobs=1; fi

scripts/setup.sh
dir=build/fuzz
cmake -S . -B "$dir" -DTORVA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j "$jobs"

targets=${FUZZ_TARGETS:-$(cd fuzz/targets && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||')}
mkdir -p "$dir/logs"

run_target() {
  local target=$1 dir=$2 seconds=$3 seed=$4
  local corpus="$dir/corpus/$target" crashes="$dir/crashes/$target"
  local options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
                 -close_fd_mask=3 -artifact_prefix="$crashes/")
  if [ -n "$seed" ]; then
    corpus="$dir/seeded-corpus/$target"
    rm -rf "$corpus"
    options+=(-seed="$seed")
  fi
  mkdir -p "$corpus" "$crashes"
  if [ -f "fuzz/dict/$target.dict" ]; then options+=(-dict="fuzz/dict/$target.dict"); fi
  "$dir/fuzz/fuzz_$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" \
    >"$dir/logs/$target.log" 2>&1
}
export -f run_target

status=0
printf '%s\n' $targets |
  xargs -P "$fuzz_jobs" -I{} bash -c 'run_target "$@"' _ {} "$dir" "$seconds" "${FUZZ_SEED:-}" || status=1

# One line per target from its log: libFuzzer's final statistics and its
# last status line (cov: edges reached, ft: features).
for target in $targets; do
  log="$dir/logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  coverage=$(grep -a -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
  if grep -a -q -E 'ERROR: (libFuzzer|AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer)|SUMMARY: |runtime error:|^\*\*\* [a-z]' "$log"; then
    found=$(sed -n 's/^Test unit written to //p; s/^artifact_prefix=.*; Test unit written to //p' "$log" | tail -1)
    printf '%-20s FAILED  %s runs  %s  %s (log %s)\n' "$target" "${runs:-?}" "$coverage" "${found:-}" "$log"
    status=1
  else
    printf '%-20s ok      %s runs (%s/s)  %s\n' "$target" "${runs:-?}" "${rate:-?}" "$coverage"
  fi
done
exit $status
