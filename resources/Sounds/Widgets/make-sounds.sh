#!/usr/bin/env bash
# Makes the widgets' sounds beside this script: the looping scratch of a finger rubbing
# paint on (pink noise through a band filter) and the burst of a finished tracing (a noise
# pop over a falling tone). 8 kHz mono 16-bit WAV. Needs the Debian package sox.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)"
sox -n -r 8000 -c 1 -b 16 "$out/scratch.wav" synth 1.0 pinknoise band 1800 900 vol 0.6
sox -n -r 8000 -c 1 -b 16 "$out/burst.wav" \
    synth 0.15 whitenoise vol 0.7 fade 0 0.15 0.12 : synth 0.35 sine 880-220 fade 0 0.35 0.3
