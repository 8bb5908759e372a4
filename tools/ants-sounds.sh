#!/usr/bin/env bash
# Makes the ants-and-values game's clips from the text tables (tools/art/ants_content.py adds
# its lines): its three companion lines under resources/AssetBundle/Companion/Instructions/
# Sounds/<LANG>/ and in the language bundles activities/s1g7_lie_anv_sounds/<lang> (espeak-ng,
# then sox); and by sox alone the ants' steps "ant_move" and "ant_stand", the music
# "POL-chubby-cat-short" and the shared "lose" and "success", built-in under
# resources/AssetBundle/S1G7_LIE_ANV/ and in activities/s1g7_lie_anv/. The value words are the
# values-and-inclusion game's (tools/inclusion-sounds.sh). Needs espeak-ng and sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_intro_ants_community companion_instructions_ants companion_wrong_pick_ants)
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
bundles="$root/resources/AssetBundlesSource/activities/s1g7_lie_anv_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
done

game="$root/resources/AssetBundle/S1G7_LIE_ANV"
bundle="$root/resources/AssetBundlesSource/activities/s1g7_lie_anv"
mkdir -p "$game/sounds/Background Sound" "$game/Shared Sounds" "$bundle/sounds/background sound" "$bundle/shared sounds"
tmp="$(mktemp -d)"
# Tiny ticking steps while walking; a soft rustle while standing.
sox -n -r 8000 -c 1 -b 8 "$tmp/t.wav" synth 0.03 sine 2400 vol 0.12 fade 0.003 0.03 0.02
sox "$tmp/t.wav" "$game/sounds/ant_move.wav" pad 0 0.12
sox -n -r 8000 -c 1 -b 8 "$game/sounds/ant_stand.wav" synth 0.6 pinknoise vol 0.04 fade 0.1 0.6 0.2
# The music: a light, plucky tune that loops.
i=0
for note in G4 B4 D5 B4 C5 E5 D5 B4 A4 C5 B4 G4 A4 F#4 G4 G4; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/m$i.wav" synth 0.3 pluck "$note" vol 0.2 fade 0.01 0.3 0.12
    i=$((i + 1))
done
sox "$tmp"/m{0..15}.wav "$game/sounds/Background Sound/POL-chubby-cat-short.wav"
# A rising tone for success, a soft low one for a loss.
sox -n -r 8000 -c 1 -b 8 "$game/Shared Sounds/success.wav" synth 0.35 sine 660-990 vol 0.3 fade 0.01 0.35 0.1
sox -n -r 8000 -c 1 -b 8 "$game/Shared Sounds/lose.wav" synth 0.4 sine 330-220 vol 0.25 fade 0.01 0.4 0.15
rm -rf "$tmp"
cp "$game/sounds/ant_move.wav" "$game/sounds/ant_stand.wav" "$bundle/sounds/"
cp "$game/sounds/Background Sound/POL-chubby-cat-short.wav" "$bundle/sounds/background sound/"
cp "$game/Shared Sounds/success.wav" "$game/Shared Sounds/lose.wav" "$bundle/shared sounds/"
