#!/usr/bin/env bash
# Makes the counting games' clips (espeak-ng, then sox to 8 kHz mono) from the texts of the
# tables in each language: the numbers "0" to "10" under
# resources/AssetBundle/Numbers/Sounds/<LANG>/ (the grid game) and
# resources/AssetBundle/Sounds/Value Words/<LANG>/ (the animals game), the instructions
# under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, the animal names and
# their plurals ("name_" + id, "name_" + id + "_s") beside the animals game's numbers, and the same clips for the games' language
# bundles. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
grid_messages=(companion_intro_help_me_how_many_objects companion_how_many_objects_are_there)
animal_messages=(companion_intro_help_me_how_many_animals companion_how_many companion_how_many_f companion_are_there)
animals=(wolf chicken crab elephant giraffe tiger jaguar)
src="$root/resources/AssetBundlesSource/activities"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    grid="$src/pk3_mln_sn10_sounds/$lang"
    herd="$src/pk3_mln_sn5_sounds/$lang"
    mkdir -p "$grid" "$herd"
    for n in 0 1 2 3 4 5 6 7 8 9 10; do
        out="$root/resources/AssetBundle/Numbers/Sounds/$upper/$n.wav"
        speak "$out" "$lang" "$n" 8 140
        mkdir -p "$root/resources/AssetBundle/Sounds/Value Words/$upper"
        cp "$out" "$root/resources/AssetBundle/Sounds/Value Words/$upper/$n.wav"
        cp "$out" "$grid/$n.wav"
        cp "$out" "$herd/$n.wav"
    done
    for key in "${grid_messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$out" "$grid/$key.wav"
    done
    for key in "${animal_messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$out" "$herd/$key.wav"
    done
    for id in "${animals[@]}"; do
        for suffix in "" _s; do
            out="$root/resources/AssetBundle/Sounds/Value Words/$upper/name_$id$suffix.wav"
            speak "$out" "$lang" "$(table "$lang" textNameCharacters "$id$suffix")" 8 140
            cp "$out" "$herd/name_$id$suffix.wav"
        done
    done
done
