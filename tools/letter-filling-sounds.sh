#!/usr/bin/env bash
# Makes the letter-filling games' clips (espeak-ng, then sox to 8 kHz mono, through
# tools/speech.sh) from the texts of the tables in each language: the four instructions under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/ and in the game's language
# bundle (activities/pk4_llk_dflu_sounds/<lang>/); the letters "a" to "z" (and "nn" for ñ in
# Spanish) and the Arabic letter codes of the filling groups in the letters' shared folder
# resources/AssetBundlesSource/sounds/letters/<lang>/ (the built-in AssetBundle/Letters/Sounds/<LANG>
# links to it). A clip already there, in any case of its name, is kept. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
# say <file.wav> <voice> <text> [speed]: the clip, unless one of that name (any case) is there.
say() {
    local dir name
    dir="$(dirname "$1")" name="$(basename "$1")"
    [[ -d "$dir" ]] && [[ -n "$(find "$dir" -maxdepth 1 -iname "$name" -print -quit)" ]] && return 0
    speak "$1" "$2" "$3" 8 "${4:-145}"
}
keys=(companion_intro_help_me_create_fun_letters companion_help_me_fill_letter companion_drag_materials_fill
    companion_space_full)
declare -A arabic=([u064E]="فتحة" [u0650]="كسرة" [u064F]="ضمة" [u0627]="ألف" [u064A]="ياء" [u0648]="واو"
    [u0628]="باء" [u062C]="جيم" [u062F]="دال" [u0632]="زاي" [u0633]="سين" [u0634]="شين" [u0641]="فاء"
    [u0643]="كاف" [u0644]="لام" [u0645]="ميم" [u0646]="نون" [u0631]="راء" [u0647]="هاء" [u0636]="ضاد"
    [u0635]="صاد" [u0637]="طاء" [u0638]="ظاء" [u0630]="ذال" [u062E]="خاء" [u062B]="ثاء" [u062D]="حاء"
    [u0639]="عين" [u063A]="غين" [u0642]="قاف" [u066E]="باء بلا نقطة")
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper"
    bundle="$root/resources/AssetBundlesSource/activities/pk4_llk_dflu_sounds/$lang"
    letters="$root/resources/AssetBundlesSource/sounds/letters/$lang"
    mkdir -p "$bundle"
    for key in "${keys[@]}"; do
        say "$instructions/$key.wav" "$lang" "$(table "$lang" textActivities "$key")"
        cp "$instructions/$key.wav" "$bundle/"
    done
    # The Latin letters are spoken in the language; Arabic speaks them in English.
    voice="$lang"
    [[ "$lang" == ar ]] && voice=en
    for c in {a..z}; do say "$letters/$c.wav" "$voice" "$c" 120; done
    [[ "$lang" == es ]] && say "$letters/nn.wav" es "eñe" 120
done
for code in "${!arabic[@]}"; do say "$root/resources/AssetBundlesSource/sounds/letters/ar/$code.wav" ar "${arabic[$code]}" 120; done
