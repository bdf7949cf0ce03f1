#!/usr/bin/env bash
# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: a
# memory fault or undefined behaviour in any test fails CI. Built lean (no benchmarks, -O1, line
# tables only) in a folder of its own; warnings are the main build's business.
set -euo pipefail
cd "$(dirname "$0")/../.."
B=build-ci-sanitizers
JOBS=${NPROC:-$(nproc)}
FLAGS="-O1 -g1 -DNDEBUG"
# Test discovery would run every instrumented binary at build time; ctest lists them instead.
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DWARNINGS_AS_ERRORS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$FLAGS" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$FLAGS" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build "$B" -j"$JOBS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1 ${UBSAN_OPTIONS:-}"
ctest --test-dir "$B" --output-on-failure -j"$JOBS"
echo "sanitizers: the whole suite ran clean under AddressSanitizer and UndefinedBehaviorSanitizer"
