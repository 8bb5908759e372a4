#!/usr/bin/env bash
# Makes the ocean clean-up game's clips (espeak-ng, then sox to 8 kHz mono) from the texts of
# the activities table in each language: the four instructions under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, the six tips under
# resources/AssetBundle/Companion/Teach/Sounds/<LANG>/, the drowning line under
# Instructions/Sounds/<LANG>/Sounds/, the same clips for the language bundles
# (activities/k6_lnk_rca_sounds/<lang>); and by sox alone the sea's sound "marine", the pick
# and drop splashes (sounds/fx/water_pick, water_drop) and the six underwater hits
# (sounds/fx/waters). Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
instructions=(companion_intro_help_me_clean_waste_ocean companion_explore_marine_clean_waste
    companion_basket_full_to_clean companion_help_marine_animal_remove_waste)
tips=(companion_tips_clean_our_oceans companion_tips_waste_damage_marine_animal_health_help_them
    companion_tips_did_you_know_living_species_in_oceans companion_tips_did_you_know_species_eat_plastic_then_get_sick
    companion_tips_did_you_know_birds_eat_plastic_then_get_sick companion_tips_pollution_by_plastic)
activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
res="$root/resources"
bundles="$res/AssetBundlesSource/activities/k6_lnk_rca_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang/sounds"
    for key in "${instructions[@]}"; do
        out="$res/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(activity_text "$lang" "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
    for key in "${tips[@]}"; do
        out="$res/AssetBundle/Companion/Teach/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(activity_text "$lang" "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
    out="$res/AssetBundle/Companion/Instructions/Sounds/$upper/Sounds/companion_drowning.wav"
    speak "$out" "$lang" "$(activity_text "$lang" companion_drowning)" 8 130
    cp "$out" "$bundles/$lang/sounds/companion_drowning.wav"
done
# The sea: low brown noise with a slow swell.
mkdir -p "$res/AssetBundle/K6_LNK_RCA/Sounds" "$res/AssetBundlesSource/activities/k6_lnk_rca/sounds"
sox -R -n -r 8000 -c 1 -b 8 "$res/AssetBundle/K6_LNK_RCA/Sounds/marine.wav" synth 6 brownnoise vol 0.2 \
    tremolo 0.25 40 fade 1 6 1
cp "$res/AssetBundle/K6_LNK_RCA/Sounds/marine.wav" "$res/AssetBundlesSource/activities/k6_lnk_rca/sounds/marine.wav"
# Splashes: a falling and a rising bubble.
fx="$res/AssetBundlesSource/sounds/fx"
mkdir -p "$fx/water_pick" "$fx/water_drop" "$fx/waters"
sox -R -n -r 8000 -c 1 -b 8 "$fx/water_pick/water_pick.wav" synth 0.18 sine 500-1100 vol 0.5 fade 0 0.18 0.08
sox -R -n -r 8000 -c 1 -b 8 "$fx/water_drop/water_drop.wav" synth 0.22 sine 900-300 vol 0.5 fade 0 0.22 0.1
# Muffled knocks: glass rings a little, metal lower and longer.
for i in 1 2 3; do
    sox -R -n -r 8000 -c 1 -b 8 "$fx/waters/underwater_glass_$i.wav" synth 0.3 sine $((900 + 150 * i)) vol 0.35 \
        fade 0 0.3 0.28 lowpass 1500
    sox -R -n -r 8000 -c 1 -b 8 "$fx/waters/underwater_metal_$i.wav" synth 0.4 square $((180 + 40 * i)) vol 0.25 \
        fade 0 0.4 0.36 lowpass 800
done
