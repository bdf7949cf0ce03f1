#!/usr/bin/env bash
# Mono's BinaryFormatter reads the slot and options files the game writes and finds the records it
# writes itself. Usage: check-game-saves.sh GAME_TESTS_BINARY WRITTEN_DIR (a ctest when Mono is installed).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$1" --gtest_filter='SaveFiles.TheGameWritesWhatMonoWritesAndReadsItBackByteForByte' >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/Assembly-CSharp.exe" "$here/GameSaves.cs"
mono "$work/Assembly-CSharp.exe" check "$2"
