#!/usr/bin/env bash
# Makes the spoken names of the selection widget's letter cards (espeak-ng in Spanish, then
# sox to 8 kHz mono) under resources/Sounds/ES/Test/Teacher/Names/name_<code>.wav.
# Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
out="$root/resources/Sounds/ES/Test/Teacher/Names"
speak "$out/name_a.wav" es "a"
speak "$out/name_b.wav" es "be"
