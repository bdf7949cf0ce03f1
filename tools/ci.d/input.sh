#!/usr/bin/env bash
# The input tests again under AddressSanitizer and UndefinedBehaviorSanitizer: binding overrides
# come back from save files, and devices come and go under live actions.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-input
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DWARNINGS_AS_ERRORS=ON -DONLY_MODULES="engine/core;engine/input" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target engine_input_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$BUILD" -R 'Input|BasicMecanic|ControlPaths|Rebind' --output-on-failure -j"$(nproc)"
