#!/usr/bin/env bash
# Makes the joining game's instructions (espeak-ng, then sox to 8 kHz mono) from the texts of
# the tables in each language, under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/
# and in the game's language bundles. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
messages=(companion_intro_help_me_recognize_similar companion_connect_points_similar)
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    bundle="$root/resources/AssetBundlesSource/activities/pk3_mlv_ros_sounds/$lang"
    mkdir -p "$bundle" "$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$out" "$bundle/$key.wav"
    done
done
