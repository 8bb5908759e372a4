#!/usr/bin/env bash
# Makes the vowel-peeling games' clips (espeak-ng, then sox to 8 kHz mono) from the texts of
# the tables in each language: the instructions "companion_intro_help_me_peeling" (upper case)
# and "companion_draw_letter" (lower case) under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, the words' characters' names
# ("name_" + id) under resources/AssetBundle/Experiences/Sounds/<LANG>/, and the same clips in
# the games' bundles: activities/pk3_llv_dvu_sounds/<lang>/ (the vowels come from
# sounds/letters/*), scenes/activity/pk3_llv_dvl/sounds/<lang>/ and
# sounds/experiences/<id>/<lang>/. A clip already there is kept: sox dithers, so a clip made
# again differs in its low bits. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
# say <file.wav> <voice> <text> [speed]: the clip, unless it is there.
say() { [[ -f "$1" ]] || speak "$1" "$2" "$3" 8 "${4:-145}"; }
latin=(airplane elephant island organ unicorn)
arabic=(lion elephant owl rabbit fox wolf)
src="$root/resources/AssetBundlesSource"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper"
    dvu="$src/activities/pk3_llv_dvu_sounds/$lang"
    dvl="$src/scenes/activity/pk3_llv_dvl/sounds/$lang"
    mkdir -p "$dvu" "$dvl"
    for key in companion_intro_help_me_peeling companion_draw_letter; do
        say "$instructions/$key.wav" "$lang" "$(table "$lang" textActivities "$key")"
    done
    cp "$instructions/companion_intro_help_me_peeling.wav" "$dvu/"
    cp "$instructions/companion_draw_letter.wav" "$dvl/"
    if [[ "$lang" == ar ]]; then words=("${arabic[@]}"); else words=("${latin[@]}"); fi
    for c in "${words[@]}"; do
        out="$root/resources/AssetBundle/Experiences/Sounds/$upper/name_$c.wav"
        say "$out" "$lang" "$(table "$lang" textNameCharacters "$c")" 140
        cp "$out" "$dvu/name_$c.wav"
    done
    for c in "${latin[@]}"; do
        out="$root/resources/AssetBundle/Experiences/Sounds/$upper/name_$c.wav"
        say "$out" "$lang" "$(table "$lang" textNameCharacters "$c")" 140
        mkdir -p "$src/sounds/experiences/$c/$lang"
        cp "$out" "$src/sounds/experiences/$c/$lang/name_$c.wav"
    done
done
