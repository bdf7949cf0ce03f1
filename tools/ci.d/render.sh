#!/usr/bin/env bash
# The animation, camera, render and physics tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer: handles to destroyed cameras, shots and colliders are read every frame.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-render
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
targets=(engine_animation_tests engine_camera_tests engine_render_tests engine_physics_tests)
cmake --build "$BUILD" -j"$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in "${targets[@]}"; do
  module=${t#engine_}
  module=${module%_tests}
  "$BUILD/tests/engine/$module/$t" --gtest_brief=1
done
echo "render: sanitizer runs clean"
