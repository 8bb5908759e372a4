#!/usr/bin/env bash
# Makes the find-by-criteria game's clips (espeak-ng, then sox to 8 kHz mono) from the texts
# of the activities table in each language: the intro and stage messages, the shape names
# and "pattern", under resources/AssetBundle/K5_MVL_VFR/Sounds/<LANG>/ and, for the
# activity's language bundles, under activities/k5_mvl_vfr_sounds/<lang>/sounds/<lang>/;
# and the objects' pop and the water cube's two splashes (sox). The colour names are the shared ones of
# tools/colour-name-sounds.sh. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_intro_find_elements_matches_criteria_below companion_find_elements_with_shape
    companion_find_elements_with_shape_and_color companion_find_elements_matches_criteria_below)
names=(cube rectangle triangle circle sphere cylinder oval star stair pyramid people tree leaf waves spiral
    animal light pattern)
activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
builtin="$root/resources/AssetBundle/K5_MVL_VFR/Sounds"
bundles="$root/resources/AssetBundlesSource/activities/k5_mvl_vfr_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang/sounds/$lang"
    for key in "${messages[@]}"; do
        speak "$builtin/$upper/$key.wav" "$lang" "$(activity_text "$lang" "$key")" 8 145
        cp "$builtin/$upper/$key.wav" "$bundles/$lang/sounds/$lang/$key.wav"
    done
    for key in "${names[@]}"; do
        speak "$builtin/$upper/$key.wav" "$lang" "$(activity_text "$lang" "$key")" 8 140
        cp "$builtin/$upper/$key.wav" "$bundles/$lang/sounds/$lang/$key.wav"
    done
done
# The pop of an object coming out: a short rising blip.
sox -n -r 8000 -c 1 -b 8 "$builtin/pop.wav" synth 0.12 sine 400:900 vol 0.5 fade 0 0.12 0.06
# The water cube's two splashes: a short wash of filtered noise, one lower than the other.
sox -n -r 22050 -c 1 -b 16 "$builtin/water_splash_1.wav" synth 0.35 brownnoise lowpass 1800 fade q 0.005 0.35 0.3 vol 0.7
sox -n -r 22050 -c 1 -b 16 "$builtin/water_splash_2.wav" synth 0.3 pinknoise bandpass 900 600 fade q 0.005 0.3 0.25 vol 0.7
