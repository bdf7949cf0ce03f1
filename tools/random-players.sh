#!/usr/bin/env bash
# The long random-player run: builds the random player and plays SEEDS seeds (default 1000) of
# FRAMES frames (default 3000, 150 s of game time) over the demo's starting scenes, NPROC seeds at
# a time. FIRST=N starts at seed N. A failing seed replays alone with its own output:
#   build/tests/game/random_player/random_player --content "$PWD/content" --data /tmp/rp \
#       --scenes tests/game/random_player/starting_scenes.txt --seed N --frames F --verbose
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
JOBS=${NPROC:-$(nproc)}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target random_player
# The content folder is given whole: a relative one would be taken again under its own streaming
# folder by the streaming reads.
exec "$BUILD/tests/game/random_player/random_player" --content "$PWD/content" --data "$BUILD/random-players" \
  --scenes tests/game/random_player/starting_scenes.txt --seeds "${1:-${SEEDS:-1000}}" \
  --first "${FIRST:-1}" --frames "${FRAMES:-3000}" --jobs "$JOBS"
