#!/usr/bin/env bash
# Builds the game and starts it in this terminal. Extra arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target game_app >/dev/null
exec "$BUILD/app/game_app" "$@"
