#!/usr/bin/env bash
# Compiles an ink source to JSON: tools/ink/compile.sh IN.ink OUT.json
# Needs node and the inkjs package pinned in package.json (npm install is run on first use).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ ! -d "$here/node_modules/inkjs" ]; then (cd "$here" && npm install --silent >/dev/null); fi
exec node "$here/compile.js" "$@"
