#!/usr/bin/env bash
# Times our writer and reader on a realistic save slot (plus the options record) and, when Mono
# is installed, Mono's BinaryFormatter on the same graph; prints both directions as ratios.
# Usage: bench/nrbf/run.sh [build-dir]   (target 10x or more in each direction)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target nrbf_bench -j3 >/dev/null 2>&1 || { echo "build of nrbf_bench failed" >&2; exit 1; }
# Best of five runs on both sides, so that a busy machine skews neither.
json="$("$build/bench/nrbf/nrbf_bench" --benchmark_format=json --benchmark_min_time=0.5 --benchmark_repetitions=5 2>/dev/null)"
ours() { python3 -c 'import json,sys; d=json.load(sys.stdin); print(min(b["real_time"] for b in d["benchmarks"] if b["name"]==sys.argv[1] and b.get("run_type")=="iteration"))' "$1" <<<"$json"; }
write_us="$(ours BM_NrbfWrite)"
read_us="$(ours BM_NrbfRead)"
echo "nrbf write: ${write_us} us per slot+options"
echo "nrbf read:  ${read_us} us per slot+options"
if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
  echo "Mono is not installed (apt-get install mono-mcs mono-runtime): no reference timings, no ratios."
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -main:Bench -out:"$work/Assembly-CSharp.exe" "$root/tools/nrbf-fixtures/Fixtures.cs" "$root/bench/nrbf/Bench.cs"
mono_out="$(mono "$work/Assembly-CSharp.exe")"
echo "$mono_out"
mono_write="$(awk '/mono_write_us/ {print $2}' <<<"$mono_out")"
mono_read="$(awk '/mono_read_us/ {print $2}' <<<"$mono_out")"
python3 - "$mono_write" "$write_us" "$mono_read" "$read_us" <<'PY'
import sys
mw, ow, mr, orr = map(float, sys.argv[1:])
print(f"write: {mw / ow:.1f}x faster than Mono's BinaryFormatter")
print(f"read:  {mr / orr:.1f}x faster than Mono's BinaryFormatter")
PY
