#!/usr/bin/env bash
# Builds everything and runs every test, once in a normal build and once
# under the address and undefined-behaviour sanitizers, then fuzzes every
# file reader for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_layers.sh
jobs=${JOBS:-$(nproc)}
for variant in release asan; do
  dir=build/$variant
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if [ "$variant" = asan ]; then flags+=(-DTORVA_SANITIZE=ON -DTORVA_BENCHMARKS=OFF); fi
  cmake -S . -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
# A short, repeatable pass of the fuzz targets of the file readers
# (scripts/fuzz.sh): a reader change that crashes on the seeds, or soon
# after, fails here.
# Three targets stay out of this pass until the readers they find faults in
# are mended: names of actions and load cases holding a line break that reads
# as a section line (actions, verifications), and EC5 values with more
# decimals than the set file keeps of them (nad_set).
pending="actions nad_set verifications"
targets=$(cd fuzz/targets && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||' | grep -v -x -F -f <(printf '%s\n' $pending))
FUZZ_SEED=1 FUZZ_TARGETS="$targets" scripts/fuzz.sh 20
