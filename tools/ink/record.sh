#!/usr/bin/env bash
# Rebuilds the conformance corpus under tests/ink/corpus from the .ink sources:
#   tools/ink/record.sh [SOURCE_DIR] [CASE_FILTER]
# For every case it compiles the source (compile.js), keeps an existing .input (or writes the
# default one) and records a golden transcript with the inkjs runtime (play.js). A case whose .input
# starts with "# golden: manual" keeps its hand-corrected golden. Cases that need a test harness
# (bindings, observers, flows driven from code) are listed in harness_cases.txt and skipped.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
src="${1:-/work/shared/ink-corpus}"
filter="${2:-}"
dest="$repo/tests/ink/corpus"
if [ ! -d "$here/node_modules/inkjs" ]; then (cd "$here" && npm install --silent >/dev/null); fi
mkdir -p "$dest"
skipped=()
while IFS= read -r ink; do
  rel="${ink#"$src"/}"
  group="$(dirname "$rel")"
  name="$(basename "$rel" .ink)"
  case "$group" in */compiler) group="${group%/compiler}_compiler" ;; */*|.) continue ;; esac
  [ -n "$filter" ] && [[ "$group/$name" != *$filter* ]] && continue
  if grep -qx "$group/$name" "$here/harness_cases.txt"; then skipped+=("$group/$name (harness)"); continue; fi
  out="$dest/$group"
  mkdir -p "$out"
  if ! node "$here/compile.js" "$ink" "$out/$name.json" 2>"$out/$name.compile.log"; then
    skipped+=("$group/$name (does not compile)")
    rm -f "$out/$name.json" "$out/$name.compile.log"
    continue
  fi
  rm -f "$out/$name.compile.log"
  [ -f "$out/$name.input" ] || printf '1\n1\n1\n1\n1\n1\n1\n1\n' > "$out/$name.input"
  if head -n1 "$out/$name.input" | grep -q '^# golden: manual'; then continue; fi
  node "$here/play.js" "$out/$name.json" "$out/$name.input" > "$out/$name.golden"
done < <(find "$src" -name '*.ink' | sort)
for s in "${skipped[@]}"; do echo "skipped: $s"; done
