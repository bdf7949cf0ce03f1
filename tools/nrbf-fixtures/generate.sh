#!/usr/bin/env bash
# Regenerates the MS-NRBF fixtures with Mono's BinaryFormatter (developer step; CI uses the committed
# files): tests/nrbf/fixtures/*.bin (every member kind, record shapes) and tests/game/fixtures/saves/
# (the game's own slot and options records). Needs Debian's mono-mcs and mono-runtime.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../tests/nrbf/fixtures}"
saves="${2:-$here/../../tests/game/fixtures/saves}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The assembly name gives the library name "Assembly-CSharp, Version=0.0.0.0, ..."; the two sets of
# records share type names, so each is its own assembly.
mkdir -p "$work/nrbf" "$work/game"
mcs -nologo -out:"$work/nrbf/Assembly-CSharp.exe" "$here/Fixtures.cs"
mono "$work/nrbf/Assembly-CSharp.exe" "$out"
mcs -nologo -out:"$work/game/Assembly-CSharp.exe" "$here/GameSaves.cs"
mono "$work/game/Assembly-CSharp.exe" write "$saves"
ls -l "$out" "$saves"
