#!/usr/bin/env bash
# Makes the music games' voices (espeak-ng, then sox to 8 kHz mono) from the texts of the
# tables: the instructions under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/,
# the spoken note names under resources/AssetBundle/Letters/Sounds/<LANG>/ (a link to the
# letters' bundle folder; the English
# letters in English and Arabic, the solfège names in Spanish, Portuguese and Arabic) and the
# melody names under resources/AssetBundle/Melodies/Sounds/<LANG>/; and the same clips in
# the games' language bundles (note names under "en/" and "sounds/notes names/<LANG>/",
# melody names under "sounds/<LANG>/"). Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
xmn_messages=(companion_intro_help_me_identify_musical_notes companion_xilo_play_note)
rmn_messages=(companion_intro_help_me_play_melodies companion_xilo_select_melody_to_play
    companion_xilo_listen_carefully_play companion_xilo_prepared_play_each_note)
melodies=(little_star happy_birthday ode_to_joy white_christmas aserrin_aserran minuet_in_g_major)
letters=(C D E F G A B)
solfege=(DO RE MI FA SOl LA SI)
src="$root/resources/AssetBundlesSource/activities"
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    xmn="$src/k5_lml_xmn_sounds/$lang"
    rmn="$src/k5_lml_rmn_sounds/$lang"
    names="$root/resources/AssetBundle/Letters/Sounds/$upper"
    mkdir -p "$xmn" "$rmn" "$names"
    for key in "${xmn_messages[@]}"; do
        speak "$instructions/$upper/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$instructions/$upper/$key.wav" "$xmn/$key.wav"
    done
    for key in "${rmn_messages[@]}"; do
        speak "$instructions/$upper/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$instructions/$upper/$key.wav" "$rmn/$key.wav"
    done
    if [[ "$lang" == en || "$lang" == ar ]]; then
        mkdir -p "$xmn/en"
        for l in "${letters[@]}"; do
            speak "$xmn/en/$l.wav" en "$l" 8 130
            # The shared letter folder has A to D already: the story letters' clips.
            [[ "$l" == [ABCD] ]] || cp "$xmn/en/$l.wav" "$names/$l.wav"
        done
    fi
    if [[ "$lang" != en ]]; then
        mkdir -p "$xmn/sounds/notes names/$upper"
        for n in "${solfege[@]}"; do
            said="$(echo "$n" | tr A-Z a-z)"
            [[ "$lang" == ar ]] && said="$(python3 -c 'import sys; print({"do":"دو","re":"ري","mi":"مي","fa":"فا","sol":"صول","la":"لا","si":"سي"}[sys.argv[1]])' "$said")"
            speak "$names/$n.wav" "$lang" "$said" 8 130
            cp "$names/$n.wav" "$xmn/sounds/notes names/$upper/$n.wav"
        done
    fi
    mkdir -p "$root/resources/AssetBundle/Melodies/Sounds/$upper" "$rmn/sounds/$upper"
    for id in "${melodies[@]}"; do
        out="$root/resources/AssetBundle/Melodies/Sounds/$upper/$id.wav"
        speak "$out" "$lang" "$(table "$lang" textActivities "$id")" 8 140
        cp "$out" "$rmn/sounds/$upper/$id.wav"
    done
done
