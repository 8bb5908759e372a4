#!/usr/bin/env bash
# Makes the visual-patterns game's clips (espeak-ng, then sox to 8 kHz mono) from the text
# tables: its three instructions under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/,
# the names of its shapes and patterns (the type in lower case: "concentric_circles") under
# resources/AssetBundle/Shapes/Sounds/<LANG>/ beside the four shapes already there, all of them
# in the language bundles (activities/k5_mvl_vpr_sounds/<lang>), and its music "babys_adventure"
# (the chromatic circle's, from tools/chromatic-sounds.sh) built-in under
# resources/AssetBundle/K5_MVL_VPR/ and in activities/k5_mvl_vpr/sounds/.
# Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
messages=(companion_help_me_recognize_visual_patterns companion_which_shape_similar_to_image
    companion_which_pattern_similar_to_image)
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
# The shapes' clips made before this game (tools/tracing-sounds.sh) stay as they are.
kept=(triangle square circle star)
ids=(zigzag waves spiral arc concentric_circles intersected_circles dotted_lines depth_lines
    parallel_lines perpendicular_lines person group)
words_es=(zigzag ondas espiral arco "círculos concéntricos" "círculos que se cruzan" "líneas punteadas"
    "líneas en perspectiva" "líneas paralelas" "líneas perpendiculares" persona grupo)
words_en=(zigzag waves spiral arc "concentric circles" "crossing circles" "dotted lines" "perspective lines"
    "parallel lines" "perpendicular lines" person group)
words_pt=(zigue-zague ondas espiral arco "círculos concêntricos" "círculos que se cruzam" "linhas pontilhadas"
    "linhas em perspectiva" "linhas paralelas" "linhas perpendiculares" pessoa grupo)
words_ar=(متعرج أمواج حلزون قوس "دوائر متحدة المركز" "دوائر متقاطعة" "خطوط منقطة" "خطوط منظورية"
    "خطوط متوازية" "خطوط متعامدة" شخص مجموعة)
bundles="$root/resources/AssetBundlesSource/activities/k5_mvl_vpr_sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    names="$root/resources/AssetBundle/Shapes/Sounds/$upper"
    mkdir -p "$bundles/$lang" "$names"
    for key in "${messages[@]}"; do
        out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper/$key.wav"
        speak "$out" "$lang" "$(section_text "$lang" textActivities "$key")" 8 145
        cp "$out" "$bundles/$lang/$key.wav"
    done
    declare -n words="words_$lang"
    for i in "${!ids[@]}"; do
        speak "$names/${ids[$i]}.wav" "$lang" "${words[$i]}" 8 140
    done
    unset -n words
    for id in "${kept[@]}" "${ids[@]}"; do cp "$names/$id.wav" "$bundles/$lang/$id.wav"; done
done
game="$root/resources/AssetBundle/K5_MVL_VPR"
mkdir -p "$game" "$root/resources/AssetBundlesSource/activities/k5_mvl_vpr/sounds"
cp "$root/resources/AssetBundle/K5_MVL_VCR/babys_adventure.wav" "$game/babys_adventure.wav"
cp "$game/babys_adventure.wav" "$root/resources/AssetBundlesSource/activities/k5_mvl_vpr/sounds/babys_adventure.wav"
