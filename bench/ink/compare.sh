#!/usr/bin/env bash
# Runs the large-story benchmark with our runtime and with inkjs on node, and prints the ratios.
#   bench/ink/compare.sh [BUILD_DIR]      (needs node; runs npm install in tools/ink on first use)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-$repo/build}"
bench="$(find "$build" -type f -name ink_bench -perm -u+x | head -n1)"
[ -n "$bench" ] || { echo "ink_bench not found under $build (build the ink_bench target)"; exit 1; }
if [ ! -d "$repo/tools/ink/node_modules/inkjs" ]; then (cd "$repo/tools/ink" && npm install --silent >/dev/null); fi
ours_json="$(mktemp)"
trap 'rm -f "$ours_json"' EXIT
"$bench" --benchmark_format=json --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  >"$ours_json" 2>/dev/null
mem_line="$("$bench" --benchmark_filter=NONE 2>&1 | grep peak_memory || true)"
theirs="$(node "$here/bench_inkjs.js" "$here/large_story.json")"
python3 - "$ours_json" "$theirs" "$mem_line" <<'PY'
import json, sys
ours = json.load(open(sys.argv[1]))
theirs = json.loads(sys.argv[2])
mem = sys.argv[3]
def median(name, key):
    for b in ours["benchmarks"]:
        if b["name"] == name + "_median":
            return b[key]
    raise SystemExit("missing " + name)
load_ms = median("BM_Load", "real_time")
lines_s = median("BM_PlayToEnd", "lines_per_s")
replay_ms = median("BM_Replay200Choices", "real_time")
replay_dialogue_ms = median("BM_Replay200ChoicesDialogue", "real_time")
load_again_ms = median("BM_LoadAgain", "real_time")
print(f"load (JSON text to first line): ours {load_ms:.2f} ms, inkjs {theirs['load_ms']:.2f} ms, "
      f"speed ratio {theirs['load_ms'] / load_ms:.1f}x (target >= 5x)")
print(f"lines per second: ours {lines_s:,.0f}, inkjs {theirs['lines_per_s']:,.0f}, "
      f"ratio {lines_s / theirs['lines_per_s']:.1f}x (target >= 10x)")
print(f"load of a text loaded before: ours {load_again_ms:.3f} ms")
print(f"replay 200 choices + 10 lines, conversation-sized script: ours {replay_dialogue_ms:.2f} ms (target < 2 ms), "
      f"inkjs {theirs['replay_dialogue_ms']:.2f} ms")
print(f"replay 200 choices + 10 lines, large story: ours {replay_ms:.2f} ms, inkjs {theirs['replay_ms']:.2f} ms, "
      f"ratio {theirs['replay_ms'] / replay_ms:.1f}x")
print(f"memory: {mem} (target < 4)")
PY
