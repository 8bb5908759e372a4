#!/usr/bin/env bash
# Makes the kitchen's clips per language (espeak-ng): the two instructions, the ingredient
# names (singular, the name said after a number, the units) under "Ingredients/Sounds/<LANG>/",
# the numbers 1 to 5 (copies of the shared number clips) and "oneES" (the Spanish count of
# one), built-in under resources/AssetBundle/Kitchen/ and in the bundle folders
# activities/pk4_mln_dfk_sounds/<lang>/. The texts come from the text tables.
# Needs espeak-ng and sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
res="$root/resources/AssetBundle"
sounds="$root/resources/AssetBundlesSource/activities/pk4_mln_dfk_sounds"
messages=(companion_intro_help_me_prepare_food companion_place_ingredients_table)
names=(letcu tmato avcdo olive letcus tmatos avcdos olives oil egg vngar flour water yeast ptmato cheese)
units=(spoonful_ofs spoonful_of cup_ofs glass_ofs portion_ofs)
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$sounds/$lang"
    built="$res/Kitchen/Instructions/Sounds/$upper"
    mkdir -p "$out/Ingredients/Sounds/$upper"
    for key in "${messages[@]}"; do
        speak "$built/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$built/$key.wav" "$out/$key.wav"
    done
    for key in "${names[@]}"; do
        speak "$res/Kitchen/Ingredients/Sounds/$upper/$key.wav" "$lang" "$(table "$lang" textNameCharacters "$key")" 8 140
    done
    for key in "${units[@]}"; do
        speak "$res/Kitchen/Ingredients/Sounds/$upper/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 140
    done
    cp "$res/Kitchen/Ingredients/Sounds/$upper/"*.wav "$out/Ingredients/Sounds/$upper/"
    for n in 1 2 3 4 5; do
        cp "$root/resources/AssetBundlesSource/activities/pk3_mln_sn5_sounds/$lang/$n.wav" "$out/$n.wav"
    done
done
speak "$res/Kitchen/oneES.wav" es "un" 8 140
cp "$res/Kitchen/oneES.wav" "$sounds/es/oneES.wav"
