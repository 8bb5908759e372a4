#!/usr/bin/env bash
# Makes the voice clips of the world guidance (the world tutorial's lines and the hint lines)
# from the texts of the companion tables, with espeak-ng and sox: 8 kHz mono 8-bit WAV (the
# clips are many; small beats fine), one per text key and language, named by the key, under
# Companion/Sounds/Onboarding/<LANG>/ and Companion/Sounds/Hints/<LANG>/. Needs espeak-ng,
# sox and python3. Run from anywhere.
set -euo pipefail
res="$(cd "$(dirname "$0")/.." && pwd)/resources"

# say <file.wav> <espeak voice> <text>: spoken, normalised below full scale, leading and
# trailing silence trimmed.
say() {
    mkdir -p "$(dirname "$1")"
    espeak-ng -v "$2" -s 160 -w "$1.tmp.wav" "$3"
    sox "$1.tmp.wav" -r 8000 -c 1 -b 8 "$1" gain -n -1 silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
    rm -f "$1.tmp.wav"
}

# text <lang> <key>: the companion text of the key in the table of that language.
text() {
    python3 -c 'import json, sys
table = json.load(open(sys.argv[1], encoding="utf-8"))["textCompanion"][0]
print(table[sys.argv[2]])' "$res/I18N/nuvix_$1.json" "$2"
}

onboarding=(
    companion_onboarding_hello companion_onboarding_pick_coins companion_onboarding_coin_buy
    companion_onboarding_we_have_coins companion_onboarding_portal_activity
    companion_onboarding_first_completed companion_onboarding_passport
    companion_onboarding_passport_use_1 companion_onboarding_passport_use_2
    companion_onboarding_explore companion_onboarding_portal_game
)

# Every line key of the hint system, grouped by what the hint is about.
hints=(
    companion_hint_portal_uncovered_go_learn companion_hint_portal_uncovered_go_learn_awards
    companion_hint_portal_not_covered_where companion_hint_portal_not_covered_look
    companion_hint_portal_game
    companion_hint_story_books companion_hint_story_read
    companion_hint_coin_take companion_hint_coin_take_change companion_hint_coin_obtain_explore
    companion_hint_jumper_lets_jump companion_hint_jumper_can_arrive_many_places
    companion_hint_jumper_want_jump_jump
    companion_hint_randomizer_believe companion_hint_randomizer_fun
    companion_hint_teleporter_tele_world companion_hint_teleporter_place_portal
    companion_hint_spiral_yey companion_hint_spiral_accompany_me
    companion_transporter_circle_move
    companion_hint_music_disc_player companion_hint_music_speaker_dance companion_hint_music_piano_floor
    companion_hint_tile_letters_linguistic companion_hint_linguistic_pergamine
    companion_hint_linguistic_nuvix_cubes
    companion_hint_kinesthetic_athletics_rings companion_hint_kinesthetic_slide_helix
    companion_hint_kinesthetic_pool_handles
    companion_hint_naturalist_eggs companion_hint_naturalist_telescope companion_hint_naturalist_canoa
    companion_hint_naturalist_leave_lagoon
    companion_hint_tetrislogical_tetris_shape companion_hint_logical_calculator
    companion_hint_intra_tornado companion_hint_intra_bullet_cannon companion_hint_intra_roller_coaster
    companion_hint_inter_park_swing companion_hint_inter_hot_air_balloon companion_hint_inter_school
    companion_hint_visual_atril companion_hint_visual_biped companion_hint_visual_jumper_splash
)

for lang in es en pt ar; do
    LANG_DIR="${lang^^}"
    for key in "${onboarding[@]}"; do
        say "$res/Companion/Sounds/Onboarding/$LANG_DIR/$key.wav" "$lang" "$(text "$lang" "$key")"
    done
    for key in "${hints[@]}"; do
        say "$res/Companion/Sounds/Hints/$LANG_DIR/$key.wav" "$lang" "$(text "$lang" "$key")"
    done
done
