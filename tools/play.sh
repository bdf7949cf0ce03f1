#!/usr/bin/env bash
# Builds the game and starts it in this terminal. Extra arguments go to the program (--help lists
# its flags and keys).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD_DIR:-build}
start=$(date +%s)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf 'Configuring the build...'
if ! cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
  printf '\n'
  cat "$log"
  exit 1
fi
# The build's own progress, as one line rewritten in place: "[ 45%]" (make) or "[12/345]" (ninja).
set +e
cmake --build "$BUILD" -j"$(nproc)" --target game_app 2>&1 | tee "$log" | while IFS= read -r line; do
  if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
    printf '\rBuilding the game: %3d%%' "${BASH_REMATCH[1]}"
  elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
    printf '\rBuilding the game: %3d%%' $((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
  fi
done
status=${PIPESTATUS[0]}
set -e
printf '\r\033[K'
if [ "$status" -ne 0 ]; then
  echo "The build failed:"
  grep -E -A3 "error|Error" "$log" | head -60
  exit "$status"
fi
echo "Built in $(($(date +%s) - start)) s."
exec "$BUILD/app/game_app" "$@"
