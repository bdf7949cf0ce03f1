#!/usr/bin/env bash
# Builds everything and runs every test (ctest). Sets the machine up first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD_DIR:-build}
WERROR=OFF
[ "${CI_WARNINGS_AS_ERRORS:-0}" = 1 ] && WERROR=ON
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=$WERROR >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
# Extra suites (sanitizer builds and the like) that need a build of their own.
for extra in tools/ci.d/*.sh; do
  if [ -e "$extra" ]; then bash "$extra"; fi
done
