#!/usr/bin/env bash
# Makes the passport's sounds under Sounds/ with sox: the star a book wins (a short bright
# ping) and the stamp on the travel page (a soft thump with a paper slap). 8 kHz mono 16-bit
# WAV. Needs the Debian package sox. Run from anywhere.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)/Sounds"
mkdir -p "$out"
sox -R -n -r 8000 -c 1 -b 16 "$out/star.wav" synth 0.3 sine 1320 fade 0 0.3 0.25
sox -R -n -r 8000 -c 1 -b 16 "$out/stamp.wav" \
    synth 0.09 sine 90 fade 0 0.09 0.07 : synth 0.12 brownnoise vol 0.4 fade 0 0.12 0.1
