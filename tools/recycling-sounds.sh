#!/usr/bin/env bash
# Makes the beach recycling game's clips (espeak-ng, then sox to 8 kHz mono) from the texts
# of the activities table in each language: the instructions and environment messages under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, the container and waste names
# under resources/AssetBundle/RecycleAssets/Sounds/<LANG>/, the same clips for the
# activity's language bundles (activities/k5_lnk_rcl_sounds/<lang>), and the sea's sound.
# Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_intro_help_me_recycle_beach companion_recycle_find_waste_container
    companion_recycle_we_cleaned_beach companion_recycle_lets companion_recycle_care_environment)
names=(organic glass metal plastic paper organic_apple organic_banana organic_chicken organic_sandwich
    bottle metal_can plastic_candies_package plastic_knife plastic_milk_package paper_cardboard
    paper_newspaper paper_toilet paper_towel)
activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
bundles="$root/resources/AssetBundlesSource/activities/k5_lnk_rcl_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(activity_text "$lang" "$key")" 8 145
        mkdir -p "$bundles/$lang"
        cp "$out" "$bundles/$lang/$key.wav"
    done
    for key in "${names[@]}"; do
        out="$root/resources/AssetBundle/RecycleAssets/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(activity_text "$lang" "$key")" 8 140
        mkdir -p "$bundles/$lang/sounds/$lang"
        cp "$out" "$bundles/$lang/sounds/$lang/$key.wav"
    done
done
# The sea: soft brown noise, faded in and out.
sox -n -r 8000 -c 1 -b 8 "$root/resources/AssetBundle/RecycleAssets/Sounds/beach.wav" synth 4 brownnoise vol 0.25 fade 1 4 1
mkdir -p "$root/resources/AssetBundlesSource/activities/k5_lnk_rcl/sounds"
cp "$root/resources/AssetBundle/RecycleAssets/Sounds/beach.wav" "$root/resources/AssetBundlesSource/activities/k5_lnk_rcl/sounds/beach.wav"
