#!/usr/bin/env bash
# Makes the chromatic-circle game's clips (espeak-ng, then sox to 8 kHz mono) from the text
# tables: its two instructions under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/
# and in the language bundles (activities/k5_mvl_vcr_sounds/<lang>); and by sox alone its
# "magic_wand", "disappear" and its music "babys_adventure", built-in under
# resources/AssetBundle/K5_MVL_VCR/ and in activities/k5_mvl_vcr/sounds/.
# The colour names are tools/colour-name-sounds.sh's. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_help_me_complete_chromatic_circle companion_find_missing_color)
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
bundles="$root/resources/AssetBundlesSource/activities/k5_mvl_vcr_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" textActivities "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
done

game="$root/resources/AssetBundle/K5_MVL_VCR"
bundle="$root/resources/AssetBundlesSource/activities/k5_mvl_vcr/sounds"
mkdir -p "$game" "$bundle"
tmp="$(mktemp -d)"
# The magic wand: a quick rising sparkle of four bell notes.
i=0
for note in C6 E6 G6 C7; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/w$i.wav" synth 0.22 sine "$note" vol 0.3 fade 0.005 0.22 0.18
    i=$((i + 1))
done
sox "$tmp"/w{0..3}.wav "$tmp/wand.wav"
sox "$tmp/wand.wav" "$game/magic_wand.wav" pad 0 0.4 reverb 40
# A colour going: a soft falling tone.
sox -n -r 8000 -c 1 -b 8 "$game/disappear.wav" synth 0.6 sine 900-260 vol 0.3 fade 0.02 0.6 0.3
# The music: a slow, calm tune that loops.
i=0
for note in G4 E4 C4 E4 G4 A4 G4 E4 F4 D4 B3 D4 F4 E4 D4 C4; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/m$i.wav" synth 0.45 triangle "$note" vol 0.18 fade 0.03 0.45 0.2
    i=$((i + 1))
done
sox "$tmp"/m{0..15}.wav "$game/babys_adventure.wav"
rm -rf "$tmp"
for clip in magic_wand disappear babys_adventure; do cp "$game/$clip.wav" "$bundle/$clip.wav"; done
