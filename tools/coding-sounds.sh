#!/usr/bin/env bash
# Makes the sequence puzzles' clips (espeak-ng, then sox to 8 kHz mono) from the texts of
# the tables in each language: the seven instructions and the four direction names
# ("ahead", "behind", "left", "right") of the coding blocks, into the language bundles
# activities/s1g7_mlv_pr_sounds/<lang>/. Needs espeak-ng and sox. Run from anywhere.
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
