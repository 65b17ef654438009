#!/usr/bin/env bash
# Builds the program and recalculates a shipped wall, as the environment does
# with "-refresh"; the listing is written beside the model and shown as text.
set -euo pipefail
cd "$(dirname "$0")/.."
example=${1:-din_wall}
if [ ! -d examples/"$example" ]; then echo "no example '$example' in examples/" >&2; exit 2; fi
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "${JOBS:-$(nproc)}" --target klw_100 oliview
work=build/example-run/$example
rm -rf "$work" && mkdir -p "$work"
cp -r examples/"$example"/. "$work"/
export DATA="$PWD/data" EXEC="$PWD/data/exec" TEMP="$PWD/$work/temp"
export KAV_PRIVATE_DATAPATH="$PWD/data/private"
# The user's folder (user national-annex sets) of the environment.
export VEVU="$PWD/$work/user"
mkdir -p "$TEMP" "$VEVU"
cd "$work"
set +e
"$OLDPWD"/build/release/klw_100 B12 1 7 5 -refresh
code=$?
set -e
echo "exit code: $code"
if [ -f B12_07.OLI ]; then
  if [ -x "$OLDPWD"/build/release/oliview ]; then
    "$OLDPWD"/build/release/oliview --text B12_07.OLI || true
  else
    cat B12_07.OLI
  fi
fi
