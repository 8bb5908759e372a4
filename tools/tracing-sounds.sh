#!/usr/bin/env bash
# Makes the tracing games' clips (espeak-ng, then sox to 8 kHz mono) from the texts of the
# tables in each language: the instructions under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, the shape names under
# resources/AssetBundle/Shapes/Sounds/<LANG>/, the vowels under
# resources/AssetBundle/Letters/Sounds/<LANG>/ (a link to the letters' bundle folder; the Arabic vowel codes under .../AR/), the
# vowel characters' names ("name_" + id) under resources/AssetBundle/Experiences/Sounds/<LANG>/,
# the digits' names (from the counting games), and the same clips in the games' language
# bundles (activities/<code>_sounds/<lang>/). A clip already there is kept: sox dithers, so a
# clip made again differs in its low bits. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
# say <file.wav> <voice> <text> [speed]: the clip, unless it is there.
say() { [[ -f "$1" ]] || speak "$1" "$2" "$3" 8 "${4:-145}"; }
shapes=(square rectangle triangle circle oval heart star pentagon)
characters=(airplane elephant island organ unicorn rabbit penguin owl giraffe wolf rhino)
declare -A arabic=([u064E]="فتحة" [u0650]="كسرة" [u064F]="ضمة" [u0627]="ألف" [u064A]="ياء" [u0648]="واو")
src="$root/resources/AssetBundlesSource/activities"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper"
    tgf="$src/pk3_lkv_tgf_sounds/$lang"
    tn5="$src/pk3_mkv_tn5_sounds/$lang"
    tvl="$src/pk3_lkv_tvl_sounds/$lang"
    tvu="$src/pk3_lkv_tvu_sounds/$lang"
    mkdir -p "$tgf" "$tn5" "$tvl" "$tvu"
    for key in companion_trace_shape companion_trace_number companion_trace_letter; do
        say "$instructions/$key.wav" "$lang" "$(table "$lang" textActivities "$key")"
    done
    cp "$instructions/companion_trace_shape.wav" "$tgf/"
    cp "$instructions/companion_trace_number.wav" "$tn5/"
    cp "$instructions/companion_trace_letter.wav" "$tvl/"
    cp "$instructions/companion_trace_letter.wav" "$tvu/"
    # The digits' names are the counting games' (tools/counting-sounds.sh).
    for d in 0 1 2 3 4 5; do cp "$root/resources/AssetBundle/Numbers/Sounds/$upper/$d.wav" "$tn5/$d.wav"; done
    for s in "${shapes[@]}"; do
        out="$root/resources/AssetBundle/Shapes/Sounds/$upper/$s.wav"
        say "$out" "$lang" "$(table "$lang" textNameCharacters "$s")" 140
        cp "$out" "$tgf/$s.wav"
    done
    for v in a e i o u; do
        out="$root/resources/AssetBundle/Letters/Sounds/$upper/$v.wav"
        say "$out" "$lang" "$v" 120
        cp "$out" "$tvl/$v.wav"
        cp "$out" "$tvu/$v.wav"
    done
    for c in "${characters[@]}"; do
        out="$root/resources/AssetBundle/Experiences/Sounds/$upper/name_$c.wav"
        say "$out" "$lang" "$(table "$lang" textNameCharacters "$c")" 140
        cp "$out" "$tvl/name_$c.wav"
        cp "$out" "$tvu/name_$c.wav"
    done
done
for code in "${!arabic[@]}"; do
    out="$root/resources/AssetBundle/Letters/Sounds/AR/$code.wav"
    say "$out" ar "${arabic[$code]}" 120
    cp "$out" "$src/pk3_lkv_tvu_sounds/ar/$(echo "$code" | tr A-Z a-z).wav"
done
