#!/usr/bin/env bash
# Makes the answer-button samples' name clips (8 kHz mono 16-bit WAV; needs sox and espeak-ng):
# resources/UI/Buttons/Sounds/sample_<name>: "Apple", "Sun" and "Star", spoken in English (the
# developer sample rows are in English).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
for name in apple sun star; do
    speak "$root/resources/UI/Buttons/Sounds/sample_$name.wav" en "$name"
done
