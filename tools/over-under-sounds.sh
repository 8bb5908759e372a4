#!/usr/bin/env bash
# Makes the over-and-under game's clips (espeak-ng, then sox to 8 kHz mono, through
# tools/speech.sh) from the texts of the tables in each language: the instruction words
# (the activities table) and "name_" + each toy and each furniture word (the character-name
# table) under resources/AssetBundle/PK3_LLK_DRP/Sounds/<LANG>/ and the same clips in the
# activity's bundle (activities/pk3_llk_drp/sounds/<lang>/); and the grab and put sounds.
# Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
common=(companion_intro_help_me_order_room companion_help_me_place companion_place under over)
declare -A words=([es]="the_la the_el of_de of_del of_the" [pt]="the_la the_el of_de of_del of_the"
    [en]="the of" [ar]="the")
names=(airplane ball clock elephant unicorn lamp table bed chair)
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$root/resources/AssetBundle/PK3_LLK_DRP/Sounds/$upper"
    bundle="$root/resources/AssetBundlesSource/activities/pk3_llk_drp/sounds/$lang"
    mkdir -p "$out" "$bundle"
    for key in "${common[@]}" ${words[$lang]}; do
        speak "$out/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$out/$key.wav" "$bundle/"
    done
    for key in "${names[@]}"; do
        speak "$out/name_$key.wav" "$lang" "$(table "$lang" textNameCharacters "$key")" 8 140
        cp "$out/name_$key.wav" "$bundle/"
    done
done
# A soft rising pop when a toy is taken, a falling one when it is set down.
effects="$root/resources/AssetBundle/PK3_LLK_DRP/Sounds"
sox -n -r 8000 -c 1 -b 8 "$effects/grab.wav" synth 0.12 sine 420-760 vol 0.5 fade 0 0.12 0.06
sox -n -r 8000 -c 1 -b 8 "$effects/put.wav" synth 0.14 sine 620-300 vol 0.5 fade 0 0.14 0.08
