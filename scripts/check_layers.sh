#!/usr/bin/env bash
# Fails when a file includes a header of a folder above its own: data flow
# from the platform up to the sheets and editors, never back.
set -euo pipefail
cd "$(dirname "$0")/.."
# Level of each folder; a file may include headers of its own level or below.
# The national-annex pages sit right above the store: the store's print
# dispatchers are theirs, and the listing prints the EC6 page. The two editors
# share a level: the verifications' work lists are filled from the load
# structure, and the actions editor asks for the verification count.
declare -A level=(
  [platform]=0 [common]=1 [nad]=2 [nad_pages]=3 [material]=4 [model]=5 [calc]=6
  [frame]=7 [actions]=7 [nachweise]=7
)
status=0
while IFS=: read -r file line include; do
  from=${file%%/*}
  to=${include#*\"}; to=${to%%/*}
  [[ -n ${level[$to]:-} ]] || continue
  if (( ${level[$to]} > ${level[$from]} )); then
    echo "$file:$line: includes ${include#*#include } above its folder ($from < $to)" >&2
    status=1
  fi
done < <(grep -rnH --include='*.cpp' --include='*.h' '^#include "' "${!level[@]}")
exit $status
