#!/usr/bin/env bash
# Makes the ecosystems game's clips (espeak-ng, then sox to 8 kHz mono) from the text tables
# (tools/art/ecosystem_texts.py): its two instructions, the five places' names and the eleven
# facts under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, the animal names the
# other games had not made ("name_" + key) under resources/AssetBundle/Experiences/Sounds/<LANG>/,
# and all of them with the 14 names in the language bundles (activities/k6_lnl_aec_sounds/<lang>).
# The five places' ambient loops ("Sounds/<place>") and the flight's whoosh
# ("Sound FX/airplane_1") are made by sox, built-in under resources/AssetBundle/K6_LNL_AEC/ and
# in activities/k6_lnl_aec/. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
messages=(companion_intro_help_me_find_ecosystem_animal companion_what_animal_live_this_place
    savanna polar jungle marine desert
    companion_tips_ecosystem_deserts_most_challenging companion_tips_ecosystem_deserts_good_location
    companion_tips_ecosystem_savannas_scarce_vegetation companion_tips_ecosystem_many_animals_migrate_out
    companion_tips_ecosystem_rainforests_called companion_tips_ecosystem_poles_susface_planet
    companion_tips_ecosystem_northern_polar_called_arctic companion_tips_ecosystem_polar_habitants_very_cold
    companion_tips_ecosystem_ocenas_cover_70_earths_surface companion_tips_ecosystem_did_you_know_70_oxygen
    companion_tips_ecosystem_ocenas_two_thirds_our_planet)
# Names already made for the counting and animal games stay as they are.
new_names=(lion zebra monkey frog_s sealion)
all_names=(lizard rabbit wolf elephant lion giraffe rhino zebra monkey frog_s turtle dolphin penguin sealion)
bundles="$root/resources/AssetBundlesSource/activities/k6_lnl_aec_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    names="$root/resources/AssetBundle/Experiences/Sounds/$upper"
    mkdir -p "$bundles/$lang"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" textActivities "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
    for key in "${new_names[@]}"; do
        speak "$names/name_$key.wav" "$lang" "$(section_text "$lang" textNameCharacters "$key")" 8 140
    done
    for key in "${all_names[@]}"; do cp "$names/name_$key.wav" "$bundles/$lang/name_$key.wav"; done
done

game="$root/resources/AssetBundle/K6_LNL_AEC"
bundle="$root/resources/AssetBundlesSource/activities/k6_lnl_aec"
mkdir -p "$game/Sounds" "$game/Sound FX" "$bundle/sounds" "$bundle/sound fx"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
chirps() {  # <file> <count> <low Hz> <high Hz>: short rising chirps spread over 4 s
    local out="$1" n="$2" lo="$3" hi="$4" parts=() i
    for ((i = 0; i < n; i++)); do
        sox -n -r 8000 -c 1 "$tmp/c$i.wav" synth 0.12 sine "$((lo + i * 97 % (hi - lo)))-$hi" vol 0.25 \
            fade 0.01 0.12 0.05 pad "$(echo "scale=2; $i * 3.8 / $n" | bc)" 0
        parts+=("$tmp/c$i.wav")
    done
    sox -m "${parts[@]}" "$out" trim 0 4
}
# savanna: warm wind and a few birds; polar: cold wind; jungle: many birds over a hum;
# marine: slow waves; desert: a thin dry wind.
sox -n -r 8000 -c 1 "$tmp/wind.wav" synth 4 brownnoise vol 0.35 tremolo 0.3 40 fade 0.3 4 0.3
chirps "$tmp/birds.wav" 4 1800 2600
sox -m "$tmp/wind.wav" "$tmp/birds.wav" -b 8 "$game/Sounds/savanna.wav"
sox -n -r 8000 -c 1 -b 8 "$game/Sounds/polar.wav" synth 4 pinknoise vol 0.25 highpass 600 tremolo 0.5 60 fade 0.3 4 0.3
sox -n -r 8000 -c 1 "$tmp/hum.wav" synth 4 brownnoise vol 0.2 lowpass 300 fade 0.3 4 0.3
chirps "$tmp/many.wav" 9 1500 3200
sox -m "$tmp/hum.wav" "$tmp/many.wav" -b 8 "$game/Sounds/jungle.wav"
sox -n -r 8000 -c 1 -b 8 "$game/Sounds/marine.wav" synth 4 brownnoise vol 0.45 lowpass 700 tremolo 0.25 80 fade 0.5 4 0.5
sox -n -r 8000 -c 1 -b 8 "$game/Sounds/desert.wav" synth 4 pinknoise vol 0.18 bandpass 900 400 tremolo 0.2 50 fade 0.5 4 0.5
sox -n -r 8000 -c 1 -b 8 "$game/Sound FX/airplane_1.wav" synth 2.5 pinknoise vol 0.35 bandpass 500 300 \
    tremolo 6 20 fade 0.8 2.5 1.2
for place in savanna polar jungle marine desert; do cp "$game/Sounds/$place.wav" "$bundle/sounds/$place.wav"; done
cp "$game/Sound FX/airplane_1.wav" "$bundle/sound fx/airplane_1.wav"
