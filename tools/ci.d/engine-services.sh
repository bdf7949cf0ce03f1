#!/usr/bin/env bash
# The game-service, key-value store, device and video tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer: answer handlers drop the service that is delivering them, resolvers
# outlive their service, stored values sit at the edges of their types.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-engine-services
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DWARNINGS_AS_ERRORS=OFF \
  -DONLY_MODULES="engine/core;engine/render;engine/physics;engine/camera;engine/services;engine/video" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target engine_services_tests engine_video_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$BUILD/tests/engine/services/engine_services_tests"
"$BUILD/tests/engine/video/engine_video_tests"
