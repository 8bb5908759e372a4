#!/usr/bin/env bash
# Makes the world companion's sound effects (resources/World/Sounds, 8 kHz mono WAV, with
# sox and espeak-ng) and its status effect (resources/World/Particles). Needs the Debian
# packages espeak-ng and sox. Run from anywhere.
set -euo pipefail
res="$(cd "$(dirname "$0")/.." && pwd)/resources"
sounds="$res/World/Sounds"
particles="$res/World/Particles"
mkdir -p "$sounds" "$particles"

# fx <name> <sox synth arguments...>: an 8 kHz mono 16-bit clip.
fx() {
    local name="$1"
    shift
    sox -n -r 8000 -c 1 -b 16 "$sounds/$name.wav" "$@"
}

# "Weee!": the voice rising while it flies.
espeak-ng -v en -s 140 -p 80 -w "$sounds/weee.tmp.wav" "Weeeee!"
sox "$sounds/weee.tmp.wav" -r 8000 -c 1 -b 16 "$sounds/effect_weee.wav" pitch 300 fade 0 0 0.1
rm -f "$sounds/weee.tmp.wav"
# The parachute folding: a short falling whoosh.
fx effect_parachute_close synth 0.5 pinknoise band 1200 800 fade 0.02 0.5 0.3 vol 0.6
# Stunned: a wobbling high tone.
fx effect_stunned synth 0.8 sine 900-500 tremolo 12 80 fade 0 0.8 0.2 vol 0.5
# Splashes: filtered noise bursts, one low and one bright.
fx effect_splash_water_1 synth 0.4 brownnoise lowpass 900 fade 0 0.4 0.35 vol 0.8
fx effect_splash_water_2 synth 0.35 pinknoise highpass 500 lowpass 2500 fade 0 0.35 0.3 vol 0.7

# The stunned stars over the companion's head: a short yellow burst.
cat > "$particles/effect_stunned.json" <<'JSON'
{
  "duration": 1.0,
  "lifetime": 0.8,
  "speed": 0.6,
  "size": 0.12,
  "rate": 0,
  "burst": 12,
  "color": [1.0, 0.9, 0.2, 1.0]
}
JSON
