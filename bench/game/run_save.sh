#!/usr/bin/env bash
# Times a checkpoint of the large slot (target under 5 ms) and the slot's typed write and read, and,
# when Mono is installed, Mono's BinaryFormatter on the same slot; prints the ratios (target 20x).
# Usage: bench/game/run_save.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target save_bench -j6 >/dev/null 2>&1 || { echo "build of save_bench failed" >&2; exit 1; }
json="$("$build/bench/game/save_bench" --benchmark_format=json --benchmark_min_time=0.5 --benchmark_repetitions=5 2>/dev/null)"
ours() { python3 -c 'import json,sys; d=json.load(sys.stdin); print(min(b["real_time"] for b in d["benchmarks"] if b["name"]==sys.argv[1] and b.get("run_type")=="iteration"))' "$1" <<<"$json"; }
checkpoint_ms="$(ours BM_CheckpointLargeSlot)"
write_us="$(ours BM_SlotWrite)"
read_us="$(ours BM_SlotRead)"
python3 -c 'import sys; ms = float(sys.argv[1]); print(f"checkpoint of the large slot into the image: {ms:.2f} ms = {ms / 5:.2f} of the 5 ms target")' "$checkpoint_ms"
echo "slot write: ${write_us} us"
echo "slot read:  ${read_us} us"
if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
  echo "Mono is not installed (apt-get install mono-mcs mono-runtime): no reference timings, no ratios."
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -main:SaveBench -out:"$work/Assembly-CSharp.exe" "$root/tools/nrbf-fixtures/GameSaves.cs" "$root/bench/game/SaveBench.cs"
mono_out="$(mono "$work/Assembly-CSharp.exe")"
echo "$mono_out"
python3 - "$(awk '/mono_write_us/ {print $2}' <<<"$mono_out")" "$write_us" "$(awk '/mono_read_us/ {print $2}' <<<"$mono_out")" "$read_us" <<'PY'
import sys
mw, ow, mr, orr = map(float, sys.argv[1:])
print(f"write: {mw / ow:.1f}x faster than Mono's BinaryFormatter = {mw / ow / 20:.2f} of the 20x target")
print(f"read:  {mr / orr:.1f}x faster than Mono's BinaryFormatter = {mr / orr / 20:.2f} of the 20x target")
PY
