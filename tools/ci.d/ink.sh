#!/usr/bin/env bash
# The ink runtime's tests and conformance corpus again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-ink
cmake -S . -B "$BUILD" -DONLY_MODULES="engine/core;ink" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target ink ink-play ink_tests
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" -R '^ink'
