#!/usr/bin/env bash
# Makes the template-painting game's clips (K5_GME_PMC): the camera's shutter and the brush's
# scribble loop (sox) under the built-in AssetBundle/K5_GME_PMC/sounds/ (the bundle folder
# activities/k5_gme_pmc links to it), and its two instructions from the text tables
# (espeak-ng) under activities/k5_gme_pmc_sounds/<lang>/ and
# AssetBundle/Companion/Instructions/Sounds/<LANG>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
builtin="$root/resources/AssetBundle/K5_GME_PMC/sounds"
mkdir -p "$builtin"
sox -n -r 22050 -c 1 -b 16 "$builtin/camera.wav" synth 0.05 whitenoise highpass 2500 fade q 0.001 0.05 0.04 \
    pad 0 0.06 vol 0.8 : synth 0.09 whitenoise bandpass 1800 600 fade q 0.001 0.09 0.07 vol 0.7
sox -n -r 22050 -c 1 -b 16 "$builtin/scribble.wav" synth 1.0 pinknoise bandpass 3000 1500 tremolo 9 60 vol 0.35

messages=(companion_choose_template_or_start_scrath companion_lets_paint)
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/k5_gme_pmc_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in "${messages[@]}"; do
        text="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
            "$root/resources/I18N/nuvix_$lang.json" "$key")"
        speak "$instructions/$upper/$key.wav" "$lang" "$text" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
done
