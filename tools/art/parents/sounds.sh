#!/usr/bin/env bash
# The parents' gate's two effects, drawn with sox into resources/Parents/Sounds: a short
# rising tone for a right answer, a soft low tone for a wrong one (never a buzzer).
# Needs the Debian package sox.
set -euo pipefail
out="$(cd "$(dirname "$0")/../../.." && pwd)/resources/Parents/Sounds"
mkdir -p "$out"
common=(-r 22050 -c 1 -b 16)
sox -n "${common[@]}" "$out/correct.wav" synth 0.14 sine 523.25 synth 0.14 sine 523.25 : \
  synth 0.22 sine 783.99 fade q 0.01 0.22 0.08 vol 0.6
sox -n "${common[@]}" "$out/wrong.wav" synth 0.35 sine 196 fade q 0.02 0.35 0.2 vol 0.45
