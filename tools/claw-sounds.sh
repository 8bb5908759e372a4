#!/usr/bin/env bash
# Makes the emotion claw's clips (S1G7_GME_EPN): the carriage motor "electric_motor_1" (a
# hum), the fingers closing "electric_motor_2" and spreading "electric_motor_3" (sox, 22 kHz
# mono), with the background tune "babys_adventure" and the pop "disappear" taken from the
# shared sounds, under the bundle folder activities/s1g7_gme_epn/sounds/ and the built-in
# AssetBundle/Sounds/Sound FX/ and Background Sound/; the three companion lines from the text
# tables (espeak-ng) and the six emotion words (those of the emotion faces) under
# activities/s1g7_gme_epn_sounds/<lang>/ and AssetBundle/Companion/Instructions/Sounds/<LANG>/.
# Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
res="$root/resources"
bundle="$res/AssetBundlesSource/activities/s1g7_gme_epn/sounds"
fxdir="$res/AssetBundle/Sounds/Sound FX"
music="$res/AssetBundle/Sounds/Background Sound"
mkdir -p "$bundle" "$fxdir" "$music"
fx() {  # fx <name> <sox synth and effects...>
    local name="$1"
    shift
    sox -n -r 22050 -c 1 -b 16 "$bundle/$name.wav" "$@"
    cp "$bundle/$name.wav" "$fxdir/$name.wav"
}
fx electric_motor_1 synth 1.0 sawtooth 90 synth 1.0 sine amod 18 lowpass 700 vol 0.35
fx electric_motor_2 synth 0.6 sawtooth 140:220 lowpass 900 fade q 0.02 0.6 0.1 vol 0.35
fx electric_motor_3 synth 0.3 sawtooth 220:120 lowpass 900 fade q 0.01 0.3 0.08 vol 0.35
cp "$res/AssetBundle/S2G8_LIE_INC/babys_adventure.wav" "$bundle/babys_adventure.wav"
cp "$bundle/babys_adventure.wav" "$music/babys_adventure.wav"
cp "$res/AssetBundle/K5_MVL_VCR/disappear.wav" "$bundle/disappear.wav"
cp "$bundle/disappear.wav" "$fxdir/disappear.wav"

text_of() {  # text_of <lang> <key>
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$res/I18N/nuvix_$1.json" "$2"
}
instructions="$res/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$res/AssetBundlesSource/activities/s1g7_gme_epn_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in companion_help_me_arrange_emotions companion_arrange_positive_emotion \
        companion_arrange_negative_emotion; do
        speak "$instructions/$upper/$key.wav" "$lang" "$(text_of "$lang" "$key")" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
    for e in happy sad angry surprised fear disgusted; do
        cp "$res/AssetBundle/UI/Emotions Face Parts/Sounds/$upper/$e.wav" "$voices/$e.wav"
        cp "$voices/$e.wav" "$instructions/$upper/$e.wav"
    done
done
