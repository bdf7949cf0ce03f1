#!/usr/bin/env bash
# ThreadSanitizer run of the threaded tests: main-thread calls racing the middleware thread's
# callbacks, in the middleware alone and through the game's voice lines (every other test runs on
# one thread). Its own build folder; only those two tests are built, lean like the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/../.."
B=build-ci-audio
JOBS=${NPROC:-$(nproc)}
FLAGS="-O1 -g1 -DNDEBUG"
# Test discovery would run the instrumented binaries at build time; they are run once, below, instead.
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_TSAN=ON -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$FLAGS" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$FLAGS" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build "$B" -j"$JOBS" --target engine_audio_stress_tests game_audio_threaded_tests
run=()
# Kernels with high mmap randomisation break ThreadSanitizer's memory layout; run without it.
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
  run=(setarch "$(uname -m)" -R)
fi
for t in engine/audio/engine_audio_stress_tests game/audio/game_audio_threaded_tests; do
  TSAN_OPTIONS="halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}" "${run[@]}" "$B/tests/$t"
done
echo "audio: ThreadSanitizer run of the threaded tests clean"
