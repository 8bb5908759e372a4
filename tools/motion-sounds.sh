#!/usr/bin/env bash
# Makes the motion components' clips by sox (8 kHz mono 16-bit WAV) under
# resources/Sounds/Effects/:
# - rubber_stretch: a soft rubbery hum with a wobble, faded at both ends so it loops (a jiggle
#   chain's rubber sound, its pitch and volume set by how far the chain bends);
# - laugh_01, laugh_02: two short giggles of "ha" syllables falling in pitch (the laughing
#   toy's clips).
# Needs sox. Run from anywhere; reruns give the same files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/Sounds/Effects"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sox -R -n -r 8000 -c 1 -b 16 "$out/rubber_stretch.wav" synth 0.6 square 170 vol 0.35 lowpass 700 tremolo 7 45 \
    fade 0.03 0.6 0.03

# One "ha": a buzzy tone through a vowel-like band, with a quick attack and fall, then a gap.
syllable() {  # file pitch length
    sox -R -n -r 8000 -c 1 -b 16 "$1" synth "$3" sawtooth "$2" sine "$(($2 * 2))" remix - \
        sinc 200-2400 bandpass 900 600 fade 0.01 "$3" 0.05 pad 0 0.06 vol 0.6
}
giggle() {  # out pitch...
    local file="$1" parts=() i=0
    shift
    for pitch in "$@"; do
        syllable "$work/ha$i.wav" "$pitch" 0.11
        parts+=("$work/ha$i.wav")
        i=$((i + 1))
    done
    sox -R "${parts[@]}" "$file" norm -3
}
giggle "$out/laugh_01.wav" 420 400 380 350
giggle "$out/laugh_02.wav" 520 560 500 470 430
