#!/usr/bin/env bash
# Makes the space letters' clips (K_LLV_SPC) with espeak-ng: its two instructions, under
# AssetBundle/Companion/Instructions/Sounds/<LANG>/, and the words' names "name_<key>" (the
# text of the key in the language's table; one another game made already is kept), under AssetBundle/Experiences/Sounds/<LANG>/; in
# Arabic also the letters' names "audio_<code>", taken from the letter sounds. Each also
# goes into the bundle folder activities/k_llv_spc_sounds/<lang>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
text_of() {  # text_of <lang> <section> <key>
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
latin="sun ball home nest yeti nnandu guitar magic organ robot turtle colour flower island jaguar karate lizard
planet dolphin quixote unicorn volcano airplane elephant zeppelin xylophone windsurf"
arabic="sun dog moon house water fire wind mountain river ocean fish tiger elephant horse train book pen paper
teacher student child food"
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/k_llv_spc_sounds/$lang"
    names="$root/resources/AssetBundle/Experiences/Sounds/$upper"
    mkdir -p "$voices" "$instructions/$upper" "$names"
    for key in companion_intro_help_me_find_letters_space companion_connect_letters_in_orders; do
        speak "$instructions/$upper/$key.wav" "$lang" "$(text_of "$lang" textActivities "$key")" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
    words="$latin"
    [[ "$lang" == ar ]] && words="$arabic"
    for key in $words; do
        [[ "$key" == nnandu && "$lang" != es ]] && continue
        # A name another game already speaks is kept.
        [[ -f "$names/name_$key.wav" ]] ||
            speak "$names/name_$key.wav" "$lang" "$(text_of "$lang" textNameCharacters "$key")" 8 140
        cp "$names/name_$key.wav" "$voices/name_$key.wav"
    done
done
for clip in "$root"/resources/AssetBundle/Letters/Sounds/AR/u0*.wav; do
    name="audio_$(basename "$clip")"
    cp "$clip" "$root/resources/AssetBundle/Experiences/Sounds/AR/$name"
    cp "$clip" "$root/resources/AssetBundlesSource/activities/k_llv_spc_sounds/ar/$name"
done
