#!/usr/bin/env bash
# Makes the tap props' clips under resources/World/Sounds/: each sound prop's name in es, en,
# ar and pt ("<world>/<LANG>/<name>", espeak-ng then sox, names from tap_prop_content.py) and
# the cannon's pop (sox). Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=tools/speech.sh
source "$root/tools/speech.sh"
out="$root/resources/World/Sounds"
while IFS=$'\t' read -r world lang name text; do
    speak "$out/$world/${lang^^}/$name.wav" "$lang" "$text"
done < <(/usr/bin/python3 "$root/tools/art/tap_prop_content.py" --names)
sox -R -D -n -r 8000 -c 1 -b 16 "$out/effect_cannon.wav" synth 0.35 brownnoise lowpass 700 \
    fade 0.005 0.35 0.25 vol 0.8
