#!/usr/bin/env bash
# Regenerates tests/nrbf/fixtures/*.bin with Mono's BinaryFormatter (developer step; CI uses the
# committed files). Needs Debian's mono-mcs and mono-runtime.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../tests/nrbf/fixtures}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The assembly name gives the library name "Assembly-CSharp, Version=0.0.0.0, ...".
mcs -nologo -out:"$work/Assembly-CSharp.exe" "$here/Fixtures.cs"
mono "$work/Assembly-CSharp.exe" "$out"
ls -l "$out"
