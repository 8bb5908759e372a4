#!/usr/bin/env bash
# Makes the rocket's clips (PK3_GME_RKT): the ring caught "ring_taked" and the rocket lost
# "rocket_lost" (sox, 22 kHz mono) under the bundle folder activities/pk3_gme_rkt/sounds/ and
# the built-in AssetBundle/Space/Sounds/; and the two instructions from the text tables
# (espeak-ng) under activities/pk3_gme_rkt_sounds/<lang>/ and
# AssetBundle/Companion/Instructions/Sounds/<LANG>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
bundle="$root/resources/AssetBundlesSource/activities/pk3_gme_rkt/sounds"
builtin="$root/resources/AssetBundle/Space/Sounds"
mkdir -p "$bundle" "$builtin"
fx() {  # fx <name> <sox synth and effects...>
    local name="$1"
    shift
    sox -R -n -r 22050 -c 1 -b 16 "$bundle/$name.wav" "$@"
    cp "$bundle/$name.wav" "$builtin/$name.wav"
}
fx ring_taked synth 0.12 sine 880 : synth 0.3 sine 1760 fade q 0.005 0.3 0.2 vol 0.5
fx rocket_lost synth 0.9 sawtooth 600:90 lowpass 1500 fade q 0.01 0.9 0.4 vol 0.4

text_of() {  # text_of <lang> <key>
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/pk3_gme_rkt_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in companion_intro_help_me_rocket companion_rocket_follow_the_line; do
        speak "$instructions/$upper/$key.wav" "$lang" "$(text_of "$lang" "$key")" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
done
