#!/usr/bin/env bash
# Makes the plant life-cycle game's clips: its messages, intro and option names (espeak-ng,
# then sox to 8 kHz mono) from the activities table in each language, built-in under
# resources/AssetBundle/K5_LNL_CVP/Plant Cycle/Sounds/<folder>/<LANG>/ (the intro under
# AssetBundle/Companion/Instructions/Sounds/<LANG>/), and the seven effect clips (sox) under
# Sounds/; the bundle scenes/activity/k5_lnl_cvp/sounds gets the effects and, under <LANG>/,
# every voice clip. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
base="$root/resources/AssetBundle/K5_LNL_CVP/Plant Cycle/Sounds"
bundle="$root/resources/AssetBundlesSource/scenes/activity/k5_lnl_cvp/sounds"
declare -A folder=(
    [companion_cyle_plant_1_need_soil_grow]="1. Sprouted"
    [companion_cyle_plant_2_seed_into_soil]="1. Sprouted"
    [companion_cyle_plant_3_need_water_to_grow]="1. Sprouted"
    [companion_cyle_plant_4_need_litter_hot]="1. Sprouted"
    [companion_cyle_plant_5_wait_and_see_what_happens]="1. Sprouted"
    [companion_cyle_plant_6_look_your_plant_has_sprouted]="1. Sprouted"
    [companion_cyle_plant_1_need_more_water_to_grow]="2. Seedling"
    [companion_cyle_plant_2_plant_needs_solar_energy]="2. Seedling"
    [companion_cyle_plant_4_look_your_plant_left_first_leaves]="2. Seedling"
    [companion_cyle_plant_1_look_your_plant_has_already_bloomed]="3. Adult Plant"
    [companion_cyle_plant_1_your_plant_will_generate_seeds]="4. Seed"
    [companion_sprouting_stage]="Stage Names"
    [companion_seedling_stage]="Stage Names"
    [companion_adult_plant_stage]="Stage Names"
    [companion_seed_stage_cycle_closure]="Stage Names"
    [companion_tips_cyle_plant_root_help_absorb]="Tips"
    [companion_tips_cyle_plant_leaves_sunlight_photosynthesis]="Tips"
    [water]="Elements"
    [soil]="Elements"
    [seed]="Elements"
    [solar_light]="Elements"
)
intro=companion_intro_help_me_shape_cycle_plant
activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
rm -rf "$bundle"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundle/$upper"
    for key in "${!folder[@]}"; do
        out="$base/${folder[$key]}/$upper/$key.wav"
        speak "$out" "$lang" "$(activity_text "$lang" "$key")" 8 145
        cp "$out" "$bundle/$upper/$key.wav"
    done
    out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$intro.wav"
    speak "$out" "$lang" "$(activity_text "$lang" "$intro")" 8 145
    cp "$out" "$bundle/$upper/$intro.wav"
done
# The effects: soft, short and calm.
effect() {
    local name="$1"
    shift
    sox -n -r 8000 -c 1 -b 8 "$base/$name.wav" "$@"
}
mkdir -p "$base"
effect soil_effect synth 0.6 brownnoise vol 0.3 fade 0.05 0.6 0.3
effect dust_effect synth 0.6 pinknoise vol 0.2 lowpass 900 fade 0.05 0.6 0.3
effect water_effect synth 0.25 sine 900-500 vol 0.3 fade 0.02 0.25 0.1 repeat 2
effect time_night_effect synth 0.15 sine 1200 vol 0.2 fade 0.01 0.15 0.1 pad 0 0.35 repeat 3
effect sun_effect synth 1.2 sine 523 sine 659 vol 0.2 fade 0.2 1.2 0.5
effect growing_plant_effect synth 1.5 sine 300-700 vol 0.2 fade 0.3 1.5 0.5
effect seed_effect synth 0.2 sine 700-350 vol 0.3 fade 0.01 0.2 0.1
for name in soil_effect dust_effect water_effect time_night_effect sun_effect growing_plant_effect seed_effect; do
    cp "$base/$name.wav" "$bundle/$name.wav"
done
