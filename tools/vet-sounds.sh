#!/usr/bin/env bash
# Makes the vet visit's clips by espeak-ng in the four languages (texts from the tables, added
# by tools/vet-texts.py), built-in under resources/AssetBundle/VIS_NAT_Pet_Take_Care_1/<LANG>/:
# the companion's lines in Sounds/Instructions/, each body part's question ("intro_<Part>")
# and its care tip ("<Part>_correct") in Sounds/. Needs espeak-ng, sox and python3; repeatable.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
res="$root/resources"
# shellcheck source=tools/speech.sh
source "$root/tools/speech.sh"

text_of() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$res/I18N/nuvix_$1.json" "$2" "$3"
}
game="$res/AssetBundle/VIS_NAT_Pet_Take_Care_1"
for pair in ES:es EN:en PT:pt AR:ar; do
    dir="${pair%%:*}"
    voice="${pair##*:}"
    for key in companion_pet_vet_steps_intro companion_drag_pet_part companion_pet_vet_completed; do
        speak "$game/$dir/Sounds/Instructions/$key.wav" "$voice" "$(text_of "$voice" textActivities "$key")" 8 145
    done
    for part in Ears Eyes Mouth Paws Fur; do
        lower="${part,,}"
        speak "$game/$dir/Sounds/intro_$part.wav" "$voice" "$(text_of "$voice" textNameCharacters "$lower")" 8 140
        speak "$game/$dir/Sounds/${part}_correct.wav" "$voice" \
            "$(text_of "$voice" textActivities "${lower}_correct")" 8 145
    done
done
