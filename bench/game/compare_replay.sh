#!/usr/bin/env bash
# Rebuilds the story at a position 200 choices deep with our game code and with inkjs on node, from
# the same JSON, and prints both times and the ratio.
#   bench/game/compare_replay.sh [BUILD_DIR]   (needs node; runs npm install in tools/ink on first use)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-$repo/build}"
bench="$(find "$build" -type f -name game_replay_bench -perm -u+x | head -n1)"
[ -n "$bench" ] || { echo "game_replay_bench not found under $build (build the game_replay_bench target)"; exit 1; }
if [ ! -d "$repo/tools/ink/node_modules/inkjs" ]; then (cd "$repo/tools/ink" && npm install --silent >/dev/null); fi
ours_json="$(mktemp)"
trap 'rm -f "$ours_json"' EXIT
"$bench" --benchmark_format=json --benchmark_repetitions=5 --benchmark_report_aggregates_only=true >"$ours_json"
theirs="$(node "$here/bench_replay_inkjs.js" "$here/last_day.json")"
python3 - "$ours_json" "$theirs" <<'PY'
import json, sys
ours = json.load(open(sys.argv[1]))
theirs = json.loads(sys.argv[2])
ms = next(b["real_time"] for b in ours["benchmarks"] if b["name"].endswith("_median"))
print(f"rebuild at a position 200 choices deep, parse included: ours {ms:.3f} ms (target < 2 ms), "
      f"inkjs {theirs['replay_ms']:.3f} ms, speed ratio {theirs['replay_ms'] / ms:.1f}x (target >= 10x)")
PY
