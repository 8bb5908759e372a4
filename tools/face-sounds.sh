#!/usr/bin/env bash
# Makes the create-a-face game's clips (espeak-ng, then sox to 8 kHz mono) from the text
# tables: its two instructions under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/,
# the six emotion names under resources/AssetBundle/UI/Emotions Face Parts/Sounds/<LANG>/, the
# same clips for the language bundles (activities/k7_lia_cem_sounds/<lang>), and its music
# ("sounds/Background Sound/Insert-Quarter") built-in and in activities/k7_lia_cem.
# Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_help_me_create_funny_faces companion_help_me_create_a_face)
names=(happy sad angry surprised fear disgusted)
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
bundles="$root/resources/AssetBundlesSource/activities/k7_lia_cem_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" textActivities "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
    for key in "${names[@]}"; do
        out="$root/resources/AssetBundle/UI/Emotions Face Parts/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" textNameCharacters "$key")" 8 140
        cp "$out" "$bundles/$lang/$key.wav"
    done
done
# The music: a slow, soft arpeggio that loops.
music="$root/resources/AssetBundle/K7_LIA_CEM/sounds/Background Sound/Insert-Quarter.wav"
mkdir -p "$(dirname "$music")"
tmp="$(mktemp -d)"
i=0
for note in C4 E4 G4 E4 F4 A4 C5 A4; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/$i.wav" synth 0.4 sine "$note" vol 0.2 fade 0.02 0.4 0.15
    i=$((i + 1))
done
sox "$tmp"/{0..7}.wav "$music"
rm -rf "$tmp"
mkdir -p "$root/resources/AssetBundlesSource/activities/k7_lia_cem/sounds/background sound"
cp "$music" "$root/resources/AssetBundlesSource/activities/k7_lia_cem/sounds/background sound/insert-quarter.wav"
