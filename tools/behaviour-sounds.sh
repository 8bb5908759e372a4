#!/usr/bin/env bash
# Makes the reusable behaviours' sample clips (8 kHz mono 16-bit WAV, by sox):
# - resources/Sounds/Behaviours/pop_low, pop_mid, pop_high: three soft pops of 0.2, 0.3 and
#   0.4 s for a random clip button;
# - resources/Sounds/Behaviours/bump: a short soft knock for a collision;
# - resources/Sounds/<LANG>/Behaviours/companion_touch: a two-note call per language, 0.5 s
#   (ES), 0.6 s (EN), 0.7 s (AR) and 0.8 s (PT) long, so a "{LANG}" path shows which it read.
# The drags' water_pick and water_drop come from tools/widget-sounds.sh. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/Sounds/Behaviours"
mkdir -p "$out"
sox -n -r 8000 -c 1 -b 16 "$out/pop_low.wav" synth 0.2 sine 440-330 fade 0 0.2 0.15 vol 0.5
sox -n -r 8000 -c 1 -b 16 "$out/pop_mid.wav" synth 0.3 sine 660-495 fade 0 0.3 0.2 vol 0.5
sox -n -r 8000 -c 1 -b 16 "$out/pop_high.wav" synth 0.4 sine 880-660 fade 0 0.4 0.3 vol 0.5
sox -n -r 8000 -c 1 -b 16 "$out/bump.wav" synth 0.15 sine 180-90 fade 0 0.15 0.12 vol 0.6
length=0.5
for lang in ES EN AR PT; do
    dir="$root/resources/Sounds/$lang/Behaviours"
    mkdir -p "$dir"
    half=$(python3 -c "print($length / 2)")
    sox -n -r 8000 -c 1 -b 16 "$dir/companion_touch.wav" \
        synth "$half" sine 523 fade 0.01 "$half" 0.05 : synth "$half" sine 784 fade 0.01 "$half" 0.1 vol 0.5
    length=$(python3 -c "print(round($length + 0.1, 1))")
done
