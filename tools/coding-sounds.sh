#!/usr/bin/env bash
# Makes the sequence puzzles' clips (espeak-ng, then sox to 8 kHz mono) from the texts of
# the tables in each language: the seven instructions and the four direction names
# ("ahead", "behind", "left", "right") of the coding blocks, into the language bundles
# activities/s1g7_mlv_pr_sounds/<lang>/; the direction names also built-in under
# AssetBundle/Companion/Directions/<LANG>/; the board's coin and transport sounds by sox,
# built-in under AssetBundle/S1G7_MLV_PR/sounds/. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
activities() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
keys=(companion_coding_intro companion_coding_use_coding_blocks_to_program_actions
      companion_coding_choose_and_order_sequence companion_coding_play_btn_intro companion_coding_bad_sequence
      companion_coding_stacks_intro companion_coding_stacks_quantity_intro ahead behind left right)
for lang in es en pt ar; do
    out="$root/resources/AssetBundlesSource/activities/s1g7_mlv_pr_sounds/$lang"
    mkdir -p "$out"
    for key in "${keys[@]}"; do
        speak "$out/$key.wav" "$lang" "$(activities "$lang" "$key")" 8 145
    done
done
for lang in es en pt ar; do
    built="$root/resources/AssetBundle/Companion/Directions/${lang^^}"
    mkdir -p "$built"
    for key in ahead behind left right; do
        cp "$root/resources/AssetBundlesSource/activities/s1g7_mlv_pr_sounds/$lang/$key.wav" "$built/"
    done
done
board="$root/resources/AssetBundle/S1G7_MLV_PR/sounds"
mkdir -p "$board"
# A bright two-note ding, and a soft rising whoosh.
sox -n -r 8000 -c 1 -b 16 "$board/coin_pickup.wav" synth 0.08 sine 1320 : synth 0.2 sine 1760 fade 0.005 0.27 0.15 vol 0.4
sox -n -r 8000 -c 1 -b 16 "$board/teleporter.wav" synth 0.6 sine 300-1400 fade 0.05 0.6 0.3 tremolo 18 60 vol 0.35
