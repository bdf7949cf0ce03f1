#!/usr/bin/env bash
# The tween and timeline tests again under AddressSanitizer and UndefinedBehaviorSanitizer:
# callbacks kill, restart and move the tweens that are running them, receivers pause directors
# in the middle of sending markers, handles outlive their engine.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-engine-tween
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DWARNINGS_AS_ERRORS=OFF -DONLY_MODULES="engine/core;engine/tween;engine/timeline" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target engine_tween_tests engine_timeline_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$BUILD/tests/engine/tween/engine_tween_tests"
"$BUILD/tests/engine/timeline/engine_timeline_tests"
