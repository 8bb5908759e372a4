#!/usr/bin/env bash
# Makes the values-and-inclusion game's clips (espeak-ng, then sox to 8 kHz mono) from the
# text tables (tools/inclusion-texts.py adds them): its two instructions under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/ and the value words (the key
# without "value_") under resources/AssetBundle/Sounds/Value Words/<LANG>/, both also in the
# language bundles (activities/s2g8_lie_inc_sounds/<lang>); and by sox alone the walking
# "squeak" and its music "babys_adventure", built-in under resources/AssetBundle/S2G8_LIE_INC/
# and in activities/s2g8_lie_inc/sounds/. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_help_me_create_inclusive_and_diverse_community companion_add_good_values_to_include_citizen)
section_keys() {
    python3 -c 'import json, sys; print("\n".join(k for k in json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0] if k.startswith("value_")))' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
bundles="$root/resources/AssetBundlesSource/activities/s2g8_lie_inc_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" textActivities "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
    while read -r key; do
        clip="${key#value_}"
        [ "$clip" = disrespectful ] && clip=rude  # stored under its English word
        out="$root/resources/AssetBundle/Sounds/Value Words/$upper/$clip.wav"
        speak "$out" "$lang" "$(section_text "$lang" textWords "$key")" 8 145
        cp "$out" "$bundles/$lang/$clip.wav"
    done < <(section_keys "$lang" textWords)
done

game="$root/resources/AssetBundle/S2G8_LIE_INC"
bundle="$root/resources/AssetBundlesSource/activities/s2g8_lie_inc/sounds"
mkdir -p "$game" "$bundle"
tmp="$(mktemp -d)"
# A little squeak a step, looped while citizens walk.
sox -n -r 8000 -c 1 -b 8 "$tmp/s.wav" synth 0.09 sine 1300-1900 vol 0.25 fade 0.005 0.09 0.04
sox "$tmp/s.wav" "$game/squeak.wav" pad 0 0.16
# The music: a light, bouncing tune that loops.
i=0
for note in C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 C5 D5 B4 C5 C5; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/m$i.wav" synth 0.36 triangle "$note" vol 0.16 fade 0.02 0.36 0.15
    i=$((i + 1))
done
sox "$tmp"/m{0..15}.wav "$game/babys_adventure.wav"
rm -rf "$tmp"
for clip in squeak babys_adventure; do cp "$game/$clip.wav" "$bundle/$clip.wav"; done
