#!/usr/bin/env bash
# The nrbf tests again under AddressSanitizer and UndefinedBehaviorSanitizer: the reader takes
# untrusted bytes, so memory faults on damaged input must fail the build.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-nrbf
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target nrbf_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$BUILD" -R '^(Mono/)?Nrbf' --output-on-failure -j"$(nproc)"
