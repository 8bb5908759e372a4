#!/usr/bin/env bash
# Makes the connect-emotions game's clips (espeak-ng, then sox to 8 kHz mono) from the text
# tables: its four instructions under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/
# and in the language bundles (activities/k7_lia_cfe_sounds/<lang>); the twelve emotion
# sounds "Sounds/<emotion>_1|2" (voice sounds with no words, the same in every language)
# under resources/AssetBundle/Emotions/ and in activities/k7_lia_cfe; and its music
# ("sounds/Background Sound/babys_adventure") built-in and in activities/k7_lia_cfe.
# Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_help_me_connect_emotions companion_help_me_connect_emotions_with_symbols
    companion_help_me_connect_emotions_with_sounds companion_help_me_connect_similar_emotions)
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
bundles="$root/resources/AssetBundlesSource/activities/k7_lia_cfe_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" textActivities "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
done
# The emotions' sounds: a voice (espeak-ng) bent by sox's pitch and tempo.
game="$root/resources/AssetBundlesSource/activities/k7_lia_cfe/sounds"
mkdir -p "$game" "$root/resources/AssetBundle/Emotions/Sounds"
tmp="$(mktemp -d)"
emotion() {  # emotion <name> <text> <pitch cents> <tempo>
    espeak-ng -v en -s 130 -w "$tmp/raw.wav" "$2"
    sox "$tmp/raw.wav" -r 8000 -c 1 -b 8 "$root/resources/AssetBundle/Emotions/Sounds/$1.wav" pitch "$3" tempo "$4"
    cp "$root/resources/AssetBundle/Emotions/Sounds/$1.wav" "$game/$1.wav"
}
emotion happy_1 "ha ha ha ha" 300 1.1
emotion happy_2 "hee hee hee" 500 1.2
emotion sad_1 "boo hoo hoo" -200 0.7
emotion sad_2 "oh no. sniff, sniff" -100 0.75
emotion angry_1 "grrrrr" -400 0.9
emotion angry_2 "hmph! hmph!" -300 1.0
emotion surprised_1 "oh!" 400 0.9
emotion surprised_2 "wow!" 300 0.8
emotion fear_1 "aaah!" 600 1.0
emotion fear_2 "eek! eek!" 700 1.1
emotion disgusted_1 "eww" -100 0.7
emotion disgusted_2 "yuck!" 0 0.8
# The music: a light, bouncing tune that loops.
music="$root/resources/AssetBundle/K7_LIA_CFE/sounds/Background Sound/babys_adventure.wav"
mkdir -p "$(dirname "$music")"
i=0
for note in G4 C5 E5 C5 D5 F5 E5 C5 A4 D5 G4 B4; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/n$i.wav" synth 0.3 triangle "$note" vol 0.2 fade 0.01 0.3 0.1
    i=$((i + 1))
done
sox "$tmp"/n{0..11}.wav "$music"
rm -rf "$tmp"
mkdir -p "$game/background sound"
cp "$music" "$game/background sound/babys_adventure.wav"
