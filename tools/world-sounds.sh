#!/usr/bin/env bash
# Makes the world's effect, forest, water and book clips (sox) under resources/World/Sounds/:
# 8 kHz mono 16-bit WAV. Needs the Debian package sox. Run from anywhere.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/resources/World/Sounds"
mkdir -p "$out"

clip() {  # clip <name> <seconds> <sox synth arguments...>
    local name="$1" len="$2"
    shift 2
    sox -n -r 8000 -c 1 -b 16 "$out/$name.wav" synth "$len" "$@" fade 0.02 "$len" 0.05 vol 0.5
}

clip effect_jumper 0.3 sine 300-900
clip effect_transporter 0.4 sine 500-200
clip effect_customizer 0.4 square 440 sine 660
clip effect_portal 0.6 sine 200-1200
clip forest_day 1.0 pinknoise band 2000 800 tremolo 6 40
clip forest_night 1.0 brownnoise band 600 300 tremolo 2 60
clip water_loop 1.0 pinknoise lowpass 500
clip book_open 0.4 whitenoise highpass 2000
clip book_enter 0.6 sine 600-1500
