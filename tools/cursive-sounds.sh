#!/usr/bin/env bash
# Makes the cursive letters' clips (espeak-ng, then sox to 8 kHz mono): the three
# instructions from the tables' texts and the letters' names ("nn" is said "ñ") under
# resources/AssetBundle/K5_LKL_LCL/Sounds/<LANG>/, the dots' scream (sox) under
# resources/AssetBundle/K5_LKL_LCL/Sounds/, and the same clips under sounds/<lang>/ of the
# bundle folder activities/k5_lkl_lcl/. A clip already there is kept (sox dithers). Needs
# espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
say() { [[ -f "$1" ]] || speak "$1" "$2" "$3" 8 "${4:-145}"; }
keys=(companion_intro_select_cursive_letter companion_cursive_letter_trace_letter companion_cursive_letter_you_must_follow_pattern)
builtin="$root/resources/AssetBundle/K5_LKL_LCL/Sounds"
bundle="$root/resources/AssetBundlesSource/activities/k5_lkl_lcl/sounds"
mkdir -p "$builtin" "$bundle"
scream="$builtin/funnyDotScream.wav"
[[ -f "$scream" ]] || sox -n -r 8000 -c 1 -b 8 "$scream" synth 0.25 sine 900-1500 fade q 0.02 0.25 0.08 vol 0.5
cp "$scream" "$bundle/funnyDotScream.wav"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    mkdir -p "$builtin/$upper" "$bundle/$lang"
    for key in "${keys[@]}"; do
        say "$builtin/$upper/$key.wav" "$lang" "$(table "$lang" textActivities "$key")"
        cp "$builtin/$upper/$key.wav" "$bundle/$lang/"
    done
    for l in a b c d e f g h i j k l m n nn o p q r s t u v w x y z; do
        text="$l"
        [[ "$l" == nn ]] && text="ñ"
        say "$builtin/$upper/$l.wav" "$lang" "$text" 120
        cp "$builtin/$upper/$l.wav" "$bundle/$lang/"
    done
done
