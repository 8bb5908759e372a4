#!/usr/bin/env bash
# Makes the tilt maze's clips (K6_GME_LBR): the goal reached "maze_win", the ball lost
# "maze_fail", the knock on a wall "ball_hit" and the rolling hum "ball_roll" (sox, 22 kHz
# mono) under the bundle folder activities/k6_gme_lbr/sounds/ and the built-in
# AssetBundle/K6_GME_LBR/Sounds/; and the four instructions from the text tables (espeak-ng)
# under activities/k6_gme_lbr_sounds/<lang>/sounds/<lang>/ and
# AssetBundle/K6_GME_LBR/Sounds/<LANG>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
bundle="$root/resources/AssetBundlesSource/activities/k6_gme_lbr/sounds"
builtin="$root/resources/AssetBundle/K6_GME_LBR/Sounds"
mkdir -p "$bundle" "$builtin"
fx() {  # fx <name> <sox synth and effects...>
    local name="$1"
    shift
    sox -R -n -r 22050 -c 1 -b 16 "$bundle/$name.wav" "$@"
    cp "$bundle/$name.wav" "$builtin/$name.wav"
}
fx maze_win synth 0.14 sine 659.25 : synth 0.14 sine 783.99 : synth 0.14 sine 987.77 : synth 0.45 sine 1318.5 \
    fade q 0.005 0.45 0.3 vol 0.5
fx maze_fail synth 0.6 sine 520:140 fade q 0.01 0.6 0.25 vol 0.5
fx ball_hit synth 0.08 brownnoise lowpass 900 fade q 0.002 0.08 0.06 vol 0.8
fx ball_roll synth 1.0 brownnoise lowpass 300 tremolo 9 30 fade q 0.05 1.0 0.05 vol 0.6

text_of() {  # text_of <lang> <key>
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/k6_gme_lbr_sounds/$lang/sounds/$lang"
    mkdir -p "$voices" "$builtin/$upper"
    for key in companion_maze_intro companion_maze_tilt_device companion_maze_ball_goal companion_maze_try_again; do
        speak "$builtin/$upper/$key.wav" "$lang" "$(text_of "$lang" "$key")" 8 145
        cp "$builtin/$upper/$key.wav" "$voices/$key.wav"
    done
done
