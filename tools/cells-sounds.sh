#!/usr/bin/env bash
# Makes the number cells' clips: the two instructions in each language (espeak-ng, then sox
# to 8 kHz mono) from the tables' texts, the merge sound "positive_01" (a short rising chime)
# and the background loop "Underground_Stream_Looping" (soft filtered noise, also under the
# sequence puzzles' board) by sox; built-in under AssetBundle/K6_MLV_CNB/, AssetBundle/Sounds/
# Background Sound/ and AssetBundle/S1G7_MLV_PR/, and in the bundle folders
# activities/k6_mlv_cnb/, activities/k6_mlv_cnb_sounds/<lang>/ and activities/s1g7_mlv_pr/.
# The numbers come from the shared number clips. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
activities() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
game="$root/resources/AssetBundle/K6_MLV_CNB"
bundle="$root/resources/AssetBundlesSource/activities/k6_mlv_cnb"
for lang in es en pt ar; do
    upper="${lang^^}"
    for key in companion_intro_help_me_add_cells_set companion_create_the_number; do
        speak "$game/Sounds/$upper/$key.wav" "$lang" "$(activities "$lang" "$key")" 8 145
        mkdir -p "$root/resources/AssetBundlesSource/activities/k6_mlv_cnb_sounds/$lang"
        cp "$game/Sounds/$upper/$key.wav" "$root/resources/AssetBundlesSource/activities/k6_mlv_cnb_sounds/$lang/"
    done
done
mkdir -p "$bundle/sounds" "$root/resources/AssetBundle/Sounds/Background Sound"
# Three soft rising notes.
sox -n -r 8000 -c 1 -b 16 "$game/positive_01.wav" synth 0.12 sine 660 : synth 0.12 sine 880 : synth 0.22 sine 1175 \
    fade 0.005 0.22 0.12 vol 0.5
cp "$game/positive_01.wav" "$bundle/positive_01.wav"
# Brown noise through a low pass, faded at both ends so the loop joins softly.
loop="$root/resources/AssetBundle/Sounds/Background Sound/Underground_Stream_Looping.wav"
sox -R -n -r 8000 -c 1 -b 8 "$loop" synth 4 brownnoise lowpass 500 tremolo 0.25 30 fade 0.5 4 0.5 vol 0.25
cp "$loop" "$bundle/sounds/underground_stream_looping.wav"
# The same loop plays under the sequence puzzles' board.
pr="$root/resources/AssetBundle/S1G7_MLV_PR/sounds/Background Sound"
mkdir -p "$pr" "$root/resources/AssetBundlesSource/activities/s1g7_mlv_pr/sounds/background sound"
cp "$loop" "$pr/"
cp "$loop" "$root/resources/AssetBundlesSource/activities/s1g7_mlv_pr/sounds/background sound/underground_stream_looping.wav"
