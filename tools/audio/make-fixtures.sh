#!/usr/bin/env bash
# Makes the small Ogg Vorbis files the audio tests use (committed under tests/engine/audio/fixtures/).
# Needs sox, espeak-ng and oggenc (vorbis-tools). Fixed serial numbers keep the output stable.
set -euo pipefail
out="$(dirname "$0")/../../tests/engine/audio/fixtures"
[ -n "${1:-}" ] && [ "${1:-}" != --content ] && out=$1
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

enc() {  # enc <wav> <ogg> <serial>
  oggenc -Q -q 0 -s "$3" -o "$2" "$1"
}

# A steady tone at the mixer's rate: its level is known, so mixed output can be measured.
sox -n -r 48000 -c 2 -b 16 "$tmp/tone.wav" synth 0.5 sine 440 vol 0.5
enc "$tmp/tone.wav" "$out/tone_440.ogg" 4401

# A short mono blip at another rate, to exercise resampling and mono-to-stereo.
sox -n -r 22050 -c 1 -b 16 "$tmp/blip.wav" synth 0.25 sine 880 vol 0.5
enc "$tmp/blip.wav" "$out/blip_22k_mono.ogg" 8801

# A spoken line, as the voice lines of the game are.
espeak-ng -w "$tmp/speech.wav" "Hello." 2>/dev/null
enc "$tmp/speech.wav" "$out/speech_hello.ogg" 1234

# Damaged copies of the tone: cut in the middle of a page, and one byte flipped inside the audio
# pages (their checksum then fails).
size=$(stat -c %s "$out/tone_440.ogg")
head -c $((size / 2)) "$out/tone_440.ogg" > "$out/tone_truncated.ogg"
cp "$out/tone_440.ogg" "$out/tone_corrupt.ogg"
pos=$((size * 3 / 4))
byte=$(od -An -tu1 -j "$pos" -N1 "$out/tone_440.ogg" | tr -d ' ')
printf "$(printf '\\%03o' $(( (byte + 0x55) % 256 )))" | dd of="$out/tone_corrupt.ogg" bs=1 seek="$pos" conv=notrunc status=none

# Not an Ogg file at all.
printf 'RIFF\0\0\0\0WAVEnot really audio' > "$out/not_ogg.ogg"
ls -l "$out"

# The demo game's own sounds (content/audio/sounds/), made the same way when asked for.
if [ "${2:-}" = "--content" ] || [ "${1:-}" = "--content" ]; then
  snd="$(dirname "$0")/../../content/audio/sounds"
  mkdir -p "$snd"
  sox -n -r 48000 -c 1 -b 16 "$tmp/click.wav" synth 0.06 sine 1200 fade 0 0.06 0.05 vol 0.4
  enc "$tmp/click.wav" "$snd/ui_click.ogg" 2001
  sox -n -r 48000 -c 2 -b 16 "$tmp/music.wav" synth 2 sine 220 sine 277 vol 0.2
  enc "$tmp/music.wav" "$snd/music_loop.ogg" 2002
  sox -n -r 48000 -c 2 -b 16 "$tmp/amb.wav" synth 1 brownnoise vol 0.15
  enc "$tmp/amb.wav" "$snd/ambience_loop.ogg" 2003
  ls -l "$snd"
fi
