#!/usr/bin/env bash
# Makes the pet scene's clips: the companion's request of the first-pet window, spoken by
# espeak-ng in the four languages (Companion/Sounds/Instructions/<LANG>/), and the pet and
# item sounds of "Pets/Sounds" (sox tones: barks, meows, a pop and a swish). Needs espeak-ng,
# sox and python3. Run from anywhere; the output is repeatable.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
res="$root/resources"
# shellcheck source=tools/speech.sh
source "$root/tools/speech.sh"

companion_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textCompanion"][0][sys.argv[2]])' \
        "$res/I18N/nuvix_$1.json" "$2"
}

for key in companion_pet_choose_pet_friend companion_pet_empty_item_inventory; do
    for pair in ES:es EN:en PT:pt AR:ar; do
        LANG_DIR="${pair%%:*}"
        voice="${pair##*:}"
        speak "$res/Companion/Sounds/Instructions/$LANG_DIR/$key.wav" "$voice" "$(companion_text "$voice" "$key")"
    done
done

out="$res/Pets/Sounds"
mkdir -p "$out"
# tone <name> <sox synth arguments...>: an 8 kHz mono clip.
tone() {
    local name="$1"
    shift
    sox -n -r 8000 -c 1 -b 16 "$out/$name.wav" synth "$@" fade 0.01 -0 0.05 gain -n -3
}
bark() { tone "$1" 0.18 square 320-180 vol 0.6; }
meow() { tone "$1" 0.45 sine 700-500 tremolo 12 40; }
for trigger in woof jump_woof_happy curious up_two_legs up_left_leg roll bite_tail jump drinking touched idle; do
    bark "${trigger}_pet_dog_1"
    meow "${trigger}_pet_cat_1"
done
tone pet_dog_bone_pet_dog_1 0.3 triangle 500-900
tone pet_dog_cookies_pet_dog_1 0.25 pinknoise vol 0.4
tone pet_cat_cookies_pet_cat_1 0.25 pinknoise vol 0.4
tone pet_cat_milk_pet_cat_1 0.35 sine 400-300 tremolo 20 60
tone effect_item_grab 0.08 sine 900-1200
tone effect_item_trow 0.25 whitenoise vol 0.3 highpass 1500
tone effect_item_bounce 0.12 sine 300-200
# The purchase: two rising notes.
tone effect_item_buy 0.3 sine 660-1320
