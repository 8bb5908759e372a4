#!/usr/bin/env bash
# Makes the right-colour game's clips (espeak-ng, then sox to 8 kHz mono): its two
# instructions under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/ and the
# pictures' names "name_<id>" under resources/AssetBundle/Experiences/Sounds/<LANG>/, the same
# clips for the language bundles (activities/k5_lvn_dcc_sounds/<lang>). The colours' names are
# tools/colour-name-sounds.sh's. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_intro_help_me_paint_correct_color companion_paint_with_color)
ids=(dolphin sun zeppelin yeti jaguar xylophone planet karate ball nest windsurf lizard quixote turtle flower magic)
words_es=(delfín sol zepelín yeti jaguar xilófono planeta kárate pelota nido windsurf lagartija molino tortuga flor magia)
words_en=(dolphin sun zeppelin yeti jaguar xylophone planet karate ball nest windsurf lizard windmill turtle flower magic)
words_pt=(golfinho sol zepelim iéti onça xilofone planeta caratê bola ninho windsurf lagarto moinho tartaruga flor mágica)
words_ar=(دلفين شمس منطاد يتي نمر إكسيليفون كوكب كاراتيه كرة عش "ركوب الأمواج" سحلية طاحونة سلحفاة زهرة سحر)
activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
bundles="$root/resources/AssetBundlesSource/activities/k5_lvn_dcc_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$bundles/$lang"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(activity_text "$lang" "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
    declare -n words="words_$lang"
    for i in "${!ids[@]}"; do
        out="$root/resources/AssetBundle/Experiences/Sounds/$upper/name_${ids[$i]}.wav"
        speak "$out" "$lang" "${words[$i]}" 8 140
        cp "$out" "$bundles/$lang/name_${ids[$i]}.wav"
    done
    unset -n words
done
