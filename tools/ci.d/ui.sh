#!/usr/bin/env bash
# The UI toolkit and rich-text tests again under AddressSanitizer and UndefinedBehaviorSanitizer:
# handlers destroy controls and clear their own listener lists while events are being sent, and
# the markup parser reads player-typed and malformed text.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-ci-ui
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target engine_ui_tests engine_text_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$BUILD/tests/engine/ui/engine_ui_tests"
"$BUILD/tests/engine/text/engine_text_tests"
echo "ui: sanitizer run clean"
