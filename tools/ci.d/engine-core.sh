#!/usr/bin/env bash
# The engine core tests again under AddressSanitizer and UndefinedBehaviorSanitizer: objects are
# destroyed while loops walk them, sequences are stopped from inside, handles outlive engines.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-engine-core
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DWARNINGS_AS_ERRORS=ON -DONLY_MODULES="engine/core" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target engine_core_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$BUILD/tests/engine/core/engine_core_tests"
