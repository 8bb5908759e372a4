#!/usr/bin/env bash
# Makes the space-painting game's clips (K5_GME_DAR): the camera's click (sox) under the
# built-in AssetBundle/K5_GME_DAR/sounds/ (the bundle folder activities/k5_gme_dar links to
# it), and its instruction from the text tables (espeak-ng) under
# activities/k5_gme_dar_sounds/<lang>/ and AssetBundle/Companion/Instructions/Sounds/<LANG>/.
# Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
builtin="$root/resources/AssetBundle/K5_GME_DAR/sounds"
mkdir -p "$builtin"
sox -n -r 22050 -c 1 -b 16 "$builtin/camera.wav" synth 0.04 whitenoise highpass 3000 fade q 0.001 0.04 0.03 \
    pad 0 0.05 vol 0.8 : synth 0.08 whitenoise bandpass 1500 500 fade q 0.001 0.08 0.06 vol 0.7

messages=(companion_intro_paint_in_surrounding)
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/k5_gme_dar_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in "${messages[@]}"; do
        text="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
            "$root/resources/I18N/nuvix_$lang.json" "$key")"
        speak "$instructions/$upper/$key.wav" "$lang" "$text" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
done
