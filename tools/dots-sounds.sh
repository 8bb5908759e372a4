#!/usr/bin/env bash
# Makes the 3D dot-to-dot's clips per language (espeak-ng): the three instructions, built-in
# under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, and in the bundle folders
# activities/k6_mlv_mfg_sounds/<lang>/ with the nine figure names, named by each figure's
# concept, under "names/<LANG>/": copies of the shared shape names of
# resources/AssetBundle/Shapes/Sounds/<LANG>/, four made by tools/tracing-sounds.sh (run
# first), the other five here.
# The texts come from the text tables. Needs espeak-ng and sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
res="$root/resources/AssetBundle"
sounds="$root/resources/AssetBundlesSource/activities/k6_mlv_mfg_sounds"
messages=(companion_intro_connectdots_surrounding companion_connectdots_use_joystick companion_connectdots_follow_order)
figures=(triangle square house boat star heart cube pyramid fish)
own=(house boat cube pyramid fish)
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$sounds/$lang"
    mkdir -p "$out/names/$upper"
    for key in "${messages[@]}"; do
        speak "$res/Companion/Instructions/Sounds/$upper/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$res/Companion/Instructions/Sounds/$upper/$key.wav" "$out/$key.wav"
    done
    for concept in "${own[@]}"; do
        speak "$res/Shapes/Sounds/$upper/$concept.wav" "$lang" "$(table "$lang" textNameCharacters "mfg_$concept")" 8 140
    done
    for concept in "${figures[@]}"; do
        cp "$res/Shapes/Sounds/$upper/$concept.wav" "$out/names/$upper/$concept.wav"
    done
done
