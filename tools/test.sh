#!/usr/bin/env bash
# Builds everything and runs every test (ctest). Sets the machine up first.
# NPROC=N builds and tests with N jobs (default: the processors this process may use).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD_DIR:-build}
JOBS=${NPROC:-$(nproc)}
WERROR=OFF
[ "${CI_WARNINGS_AS_ERRORS:-0}" = 1 ] && WERROR=ON
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=$WERROR >/dev/null
cmake --build "$BUILD" -j"$JOBS"
ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS"
