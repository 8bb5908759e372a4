#!/usr/bin/env bash
# Makes what the microphone can be given to hear (22,050 Hz mono 16-bit WAV; needs sox), in
# resources/Sounds/Mic/ (for `--mic FILE.wav` and the clap detector's tests):
# - clap: a clap-like burst of 0.15 s, noise over a 300 Hz tone;
# - whistle: one second of a 1.5 kHz tone;
# - room_noise: three seconds of a quiet room;
# - two_claps: half a second of silence, a clap, a second of silence, a clap, a second.
# The noise is the same on every run (sox -R).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/Sounds/Mic"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fmt=(-r 22050 -c 1 -b 16)
sox -R -n "${fmt[@]}" "$tmp/noise.wav" synth 0.15 whitenoise vol 0.6
sox -R -n "${fmt[@]}" "$tmp/tone.wav" synth 0.15 sine 300 vol 0.06
sox -R -m -v 1 "$tmp/noise.wav" -v 1 "$tmp/tone.wav" "${fmt[@]}" "$out/clap.wav"
sox -R -n "${fmt[@]}" "$out/whistle.wav" synth 1.0 sine 1500 vol 0.5
sox -R -n "${fmt[@]}" "$out/room_noise.wav" synth 3.0 brownnoise vol 0.02
sox -R -n "${fmt[@]}" "$tmp/half.wav" trim 0 0.5
sox -R -n "${fmt[@]}" "$tmp/second.wav" trim 0 1.0
sox -R "$tmp/half.wav" "$out/clap.wav" "$tmp/second.wav" "$out/clap.wav" "$tmp/second.wav" "$out/two_claps.wav"
