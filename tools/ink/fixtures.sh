#!/usr/bin/env bash
# Compiles the unit tests' ink fixtures: tests/ink/fixtures/*.ink, and the corpus cases that need a
# test harness (harness_cases.txt) as tests/ink/fixtures/<group>_<case>.json.
#   tools/ink/fixtures.sh [CORPUS_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
src="${1:-/work/shared/ink-corpus}"
dest="$repo/tests/ink/fixtures"
if [ ! -d "$here/node_modules/inkjs" ]; then (cd "$here" && npm install --silent >/dev/null); fi
for ink in "$dest"/*.ink; do node "$here/compile.js" "$ink" "${ink%.ink}.json"; done
while IFS= read -r c; do
  [ -n "$c" ] || continue
  [ -f "$src/$c.ink" ] || continue
  node "$here/compile.js" "$src/$c.ink" "$dest/${c//\//_}.json" || echo "does not compile: $c"
done < "$here/harness_cases.txt"
