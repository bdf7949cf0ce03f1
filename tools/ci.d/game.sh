#!/usr/bin/env bash
# AddressSanitizer and UndefinedBehaviorSanitizer run of the game tests (story, commands, hub,
# input facade, text tables, the demo scene). Uses its own build folder; only the game tests are built.
set -euo pipefail
cd "$(dirname "$0")/../.."
B=build-ci-game
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DONLY_MODULES="ink;engine/core;engine/tween;engine/render;engine/physics;engine/camera;engine/input;engine/timeline;engine/audio;game" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build "$B" -j"$(nproc)" --target game_tests game_audio_tests
ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}" UBSAN_OPTIONS="print_stacktrace=1 ${UBSAN_OPTIONS:-}" \
  "$B/tests/game/game_tests"
ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}" UBSAN_OPTIONS="print_stacktrace=1 ${UBSAN_OPTIONS:-}" \
  "$B/tests/game/audio/game_audio_tests"
echo "game: sanitizer run clean"
