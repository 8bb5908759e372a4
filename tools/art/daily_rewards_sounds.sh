#!/usr/bin/env bash
# Makes the daily-reward window's clips (sox) under resources/DailyRewards/Sounds/: the prize
# of days 1 to 6 (a rising pair of notes), the day-7 prize (a bright arpeggio) and the chest
# opening (a creak and a chime). 22.05 kHz mono 16-bit WAV; the output is repeatable.
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/resources/DailyRewards/Sounds"
mkdir -p "$out"
s="sox -R -D -n -r 22050 -c 1 -b 16"

$s "$out/prize_2.wav" synth 0.14 sine 784 : synth 0.3 sine 1047 fade 0.01 0.3 0.15 vol 0.5
$s "$out/prize_1.wav" synth 0.12 sine 523 : synth 0.12 sine 659 : synth 0.12 sine 784 : \
    synth 0.5 sine 1047 fade 0.01 0.5 0.3 vol 0.5
$s "$out/chest_open.wav" synth 0.35 brownnoise band 400 150 tremolo 18 60 : \
    synth 0.4 sine 1319 fade 0.01 0.4 0.3 vol 0.45
