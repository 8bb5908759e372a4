#!/usr/bin/env bash
# Makes the pet challenges' clips: the lifelike pets' barks and meows (AssetBundle/Realistic/
# Sounds/), the pets' effect sounds ("Prefabs/Particle Effects/Sounds/"), the runner's
# sounds and two tunes, the bath's water, all sox tones; and the companion's lines of the
# runner and the bath in the four languages by espeak-ng (texts from the tables, added by
# tools/pet-challenges-texts.py). Needs espeak-ng, sox and python3; repeatable.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
res="$root/resources"
# shellcheck source=tools/speech.sh
source "$root/tools/speech.sh"

activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$res/I18N/nuvix_$1.json" "$2"
}
# tone <file without .wav> <sox synth arguments...>: an 8 kHz mono clip.
tone() {
    local name="$1"
    shift
    mkdir -p "$(dirname "$name")"
    sox -R -n -r 8000 -c 1 -b 16 "$name.wav" synth "$@" fade 0.01 -0 0.05 gain -n -3
}

pets="$res/AssetBundle/Realistic/Sounds"
tone "$pets/dog_bark_1" 0.18 square 320-180 vol 0.6
tone "$pets/dog_bark_2" 0.22 square 280-150 vol 0.6
tone "$pets/pet_info_dog" 0.5 sine 300
tone "$pets/cat_bark_1" 0.45 sine 700-500 tremolo 12 40
tone "$pets/cat_bark_2" 0.4 sine 800-560 tremolo 10 40
tone "$pets/pet_info_cat" 0.5 sine 600

fx="$res/Prefabs/Particle Effects/Sounds"
tone "$fx/effect_happy" 0.25 sine 600-1000
tone "$fx/effect_love" 0.35 sine 500-700 tremolo 8 30
tone "$fx/effect_sad" 0.4 sine 400-250
tone "$fx/effect_tick" 0.12 pinknoise vol 0.4
tone "$fx/effect_food" 0.25 pinknoise vol 0.4
tone "$fx/effect_bubbles" 0.3 sine 900-1400 tremolo 25 60
tone "$fx/effect_glass_wip" 0.6 pinknoise vol 0.3 highpass 1200

run="$res/AssetBundle/KIN_VIS_Runner_Pets_1/Sounds"
tone "$run/running" 0.5 pinknoise vol 0.2 tremolo 8 90
tone "$run/jumping" 0.25 sine 300-700
tone "$run/moving" 0.12 whitenoise vol 0.3 highpass 1500
tone "$run/impact" 0.4 brownnoise vol 0.8
tone "$run/coin_pickup_sound" 0.12 sine 1200-1600
music="$res/AssetBundle/Sounds/Background Sound"
mkdir -p "$music"
sox -R -n -r 8000 -c 1 -b 16 "$music/POL-chubby-cat-short.wav" synth 0.25 sine 392 : synth 0.25 sine 494 : \
    synth 0.25 sine 587 : synth 0.25 sine 494 gain -n -9 repeat 7
sox -R -n -r 8000 -c 1 -b 16 "$music/POL-magical-sun-short.wav" synth 0.15 sine 784 : synth 0.15 sine 988 : \
    synth 0.15 sine 1175 : synth 0.15 sine 988 gain -n -9 repeat 9
bath="$res/AssetBundle/INTER_NAT_Home_Shower_1"
tone "$bath/Sounds/bath_water" 1.5 pinknoise vol 0.4 highpass 800

for pair in ES:es EN:en PT:pt AR:ar; do
    LANG_DIR="${pair%%:*}"
    voice="${pair##*:}"
    for key in companion_control_player_dodge_obstacles companion_expression_lets_go; do
        speak "$res/AssetBundle/KIN_VIS_Runner_Pets_1/$LANG_DIR/Sounds/Instructions/$key.wav" "$voice" \
            "$(activity_text "$voice" "$key")"
    done
    for key in companion_pet_shower_intro companion_pet_shower_1 companion_pet_shower_2 companion_pet_shower_3 \
        companion_pet_shower_4 companion_pet_shower_5; do
        speak "$bath/$LANG_DIR/Sounds/Instructions/$key.wav" "$voice" "$(activity_text "$voice" "$key")"
    done
    for word in faucet sponge hair_comb shampoo towel; do
        speak "$bath/$LANG_DIR/Sounds/$word.wav" "$voice" "$(activity_text "$voice" "$word")"
        speak "$bath/$LANG_DIR/Sounds/${word}_correct.wav" "$voice" "$(activity_text "$voice" "${word}_correct")"
    done
done
