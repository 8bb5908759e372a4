#!/usr/bin/env bash
# Makes the sign-up language buttons' spoken names (espeak-ng, then sox to 8 kHz mono) under
# resources/Companion/Sounds/LogIn SignUp/<LANG>/sign_up_companion_<key>.wav, saying the text of
# the key ui_spanish, ui_english, ui_arab, ui_portuguese in that language's table.
# Needs espeak-ng, sox and python3. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
out="$root/resources/Companion/Sounds/LogIn SignUp"
keys=(ui_spanish ui_english ui_arab ui_portuguese)

for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    for key in "${keys[@]}"; do
        speak "$out/$upper/sign_up_companion_$key.wav" "$lang" "$(table_text "$lang" "$key")"
    done
done
