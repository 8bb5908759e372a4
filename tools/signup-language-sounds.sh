#!/usr/bin/env bash
# Makes the sign-up language buttons' spoken names (espeak-ng, then sox to 8 kHz mono) under
# resources/Companion/Sounds/LogIn SignUp/<LANG>/sign_up_companion_<key>.wav, saying the text of
# the key ui_spanish, ui_english, ui_arab, ui_portuguese in that language's table.
# Needs espeak-ng, sox and python3. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/Companion/Sounds/LogIn SignUp"
keys=(ui_spanish ui_english ui_arab ui_portuguese)

for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$out/$upper"
    for key in "${keys[@]}"; do
        text="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["textUI"][0][sys.argv[2]])' \
            "$root/resources/I18N/nuvix_$lang.json" "$key")"
        tmp="$(mktemp --suffix=.wav)"
        espeak-ng -v "$lang" -s 150 -w "$tmp" "$text"
        sox "$tmp" -r 8000 -c 1 -b 16 "$out/$upper/sign_up_companion_$key.wav"
        rm -f "$tmp"
    done
done
