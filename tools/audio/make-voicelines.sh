#!/usr/bin/env bash
# Synthesises a voice line for every spoken line of the demo's ink scripts with espeak-ng (one set
# of voices: the line key carries no language), packs them into the voice database of the streaming
# data folder and writes their length table.
#
#   tools/audio/make-voicelines.sh [BUILD_DIR]    (default build/; needs its voicelines_pack)
#
# Needs espeak-ng, sox and oggenc (vorbis-tools). Lines are made small: 16 kHz mono at the lowest
# Vorbis quality, with fixed serial numbers so that the output is the same on every run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
pack="$build/tools/audio/voicelines_pack"
[ -x "$pack" ] || { echo "build voicelines_pack first (cmake --build $build --target voicelines_pack)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/ogg"

# The spoken-line rule of the story: the text before "♪", the id suffix right after it.
for ink in "$root"/content/ink/*.ink; do
  script=$(basename "$ink" .ink)
  # A line inside a condition ("{CARE: Junon : ... ♪_03}") is spoken like any other.
  # Choices are texts to pick, not lines heard: they carry a text id but no voice.
  # A script without a line id has nothing to voice.
  { grep '♪' "$ink" || true; } | { grep -vE '^[[:space:]]*[*+]' || true; } | sed -E 's/^[[:space:]]*\{[A-Za-z_]+:[[:space:]]*//; s/\}[[:space:]]*$//' | while IFS= read -r line; do
    line=${line%% [0-9,-]*}
    suffix=${line##*♪}
    text=${line%%♪*}
    text=${text#⛅}
    speaker=$(echo "${text%%:*}" | tr -d ' ')
    [[ "$text" == *:* ]] && text=${text#*:} || speaker=Thought
    case "$speaker" in
      Doctor) voice=en-us+f3; pitch=45 ;;
      Junon) voice=en-gb+f2; pitch=60 ;;
      *) voice=en-gb+f4; pitch=70 ;;
    esac
    id="$script$suffix"
    espeak-ng -v "$voice" -p "$pitch" -s 160 -w "$tmp/$id.wav" "$text" 2>/dev/null
    # Silence trimmed at both ends, so a line is heard for as long as the table says it lasts.
    sox "$tmp/$id.wav" -r 16000 -c 1 "$tmp/$id.16k.wav" silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse
    oggenc -Q -q -1 -s "$(cksum <<<"$id" | cut -d' ' -f1)" -o "$tmp/ogg/$id.ogg" "$tmp/$id.16k.wav"
    echo "$id: $text"
  done
done

mkdir -p "$root/content/StreamingAssets" "$root/content/Resources/VoicelineDurations"
"$pack" "$tmp/ogg" "$root/content/StreamingAssets/VoicelinesDB.bin" \
  "$root/content/Resources/VoicelineDurations/LastDay_Demo.txt"
# The memories and the thoughts of the hubs' doors (the crash's what-happened, the final choice's
# three) keep the pace their scene gives them: a memory's first pass its own timing, a later pass a
# tap on each line, so that its door can be reached; a hub's door thought its director's timer. Their
# voices are heard but given no length.
durations="$root/content/Resources/VoicelineDurations/LastDay_Demo.txt"
grep -vE '^(Memory_|WhatHappened_|Bedroom_(Refuse|Agree|Hope)_)' "$durations" > "$tmp/durations" || true
cp "$tmp/durations" "$durations"
