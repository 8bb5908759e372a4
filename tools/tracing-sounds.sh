#!/usr/bin/env bash
# Makes the tracing games' clips (espeak-ng, then sox to 8 kHz mono) from the texts of the
# tables in each language: the instructions under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/ and the shape names under
# resources/AssetBundle/Shapes/Sounds/<LANG>/, the digits' names (from the counting games), and the same clips in the games' language
# bundles (activities/<code>_sounds/<lang>/). Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
shapes=(square rectangle triangle circle oval heart star pentagon)
src="$root/resources/AssetBundlesSource/activities"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper"
    tgf="$src/pk3_lkv_tgf_sounds/$lang"
    mkdir -p "$tgf"
    speak "$instructions/companion_trace_shape.wav" "$lang" "$(table "$lang" textActivities companion_trace_shape)" 8 145
    cp "$instructions/companion_trace_shape.wav" "$tgf/"
    tn5="$src/pk3_mkv_tn5_sounds/$lang"
    mkdir -p "$tn5"
    speak "$instructions/companion_trace_number.wav" "$lang" "$(table "$lang" textActivities companion_trace_number)" 8 145
    cp "$instructions/companion_trace_number.wav" "$tn5/"
    # The digits' names are the counting games' (tools/counting-sounds.sh).
    for d in 0 1 2 3 4 5; do cp "$root/resources/AssetBundle/Numbers/Sounds/$upper/$d.wav" "$tn5/$d.wav"; done
    for s in "${shapes[@]}"; do
        out="$root/resources/AssetBundle/Shapes/Sounds/$upper/$s.wav"
        speak "$out" "$lang" "$(table "$lang" textNameCharacters "$s")" 8 140
        cp "$out" "$tgf/$s.wav"
    done
done
