#!/usr/bin/env bash
# Makes the clips of the ride, effector and prop tiles (sox) under resources/World/Sounds/:
# 8 kHz mono 16-bit WAV, like the world's other effects. Run from anywhere.
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/resources/World/Sounds"
mkdir -p "$out"

clip() {  # clip <name> <seconds> <sox synth arguments...>
    local name="$1" len="$2"
    shift 2
    sox -R -D -n -r 8000 -c 1 -b 16 "$out/$name.wav" synth "$len" "$@" fade 0.02 "$len" 0.05 vol 0.5
}

clip effect_beep 0.25 sine 880
clip effect_boing_1 0.4 sine 180-520 tremolo 18 40
clip effect_paint_bucket 0.35 pinknoise lowpass 900
clip effect_splash 0.4 whitenoise lowpass 1500
clip effect_sliding_up 0.8 sine 300-1200
clip effect_roller_coaster 1.5 brownnoise lowpass 400 tremolo 8 50
clip effect_baloon_exp 0.3 whitenoise vol 0.5 highpass 600
for i in 1 2 3 4; do
    clip "effect_water_move_$i" 0.3 pinknoise band $((500 + 150 * i)) 300
done
