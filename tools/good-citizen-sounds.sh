#!/usr/bin/env bash
# Makes the good-citizen game's clips (espeak-ng, then sox): from the text tables
# (tools/art/citizen_texts.py adds them) its instructions, street tips and questions under
# resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, and the four magic words as
# "companion_magic_word_<word>" under resources/AssetBundle/Companion/Magic Words/<LANG>/; the
# helpers' and citizens' short expressions (no text of their own) from the lines below; and
# by sox alone the dog's five barks (AssetBundle/Experiences/Models/dog/Sounds/dog_1..dog_5)
# and the music "POL-hide-and-seek-short" (AssetBundle/K6_LIE_RRH/sounds/Background Sound/).
# Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
messages=(companion_help_me_to_be_good_citizen companion_help_me_climb_stairs companion_help_grandpa_cross_street
    companion_what_i_have_to_do_go_hospital companion_help_me_find_pet_owner
    companion_tips_cross_the_street_peatonal_bridge companion_tips_cross_the_street_peatonal_traffic_light_is_green
    companion_tips_cross_the_street_peatonal_traffic_light_is_red companion_what_should_i_say
    companion_what_should_i_say_after_receive_help)
words=(please excuse_me thanks help)
declare -A expressions=(
    [en,companion_expression_thanks_old_man]="Thank you, young friend!" [es,companion_expression_thanks_old_man]="¡Gracias, amiguito!"
    [pt,companion_expression_thanks_old_man]="Obrigado, amiguinho!" [ar,companion_expression_thanks_old_man]="شكرا يا صديقي الصغير!"
    [en,companion_expression_come_puppy]="Come, puppy!" [es,companion_expression_come_puppy]="¡Ven, perrito!"
    [pt,companion_expression_come_puppy]="Vem, cachorrinho!" [ar,companion_expression_come_puppy]="تعال يا جرو!"
    [en,companion_expression_come]="Come here!" [es,companion_expression_come]="¡Ven aquí!"
    [pt,companion_expression_come]="Vem aqui!" [ar,companion_expression_come]="تعال هنا!"
    [en,companion_expression_lets_go]="Let's go!" [es,companion_expression_lets_go]="¡Vamos!"
    [pt,companion_expression_lets_go]="Vamos!" [ar,companion_expression_lets_go]="هيا بنا!"
    [en,companion_expression_take_me_carefully]="Carefully, please!" [es,companion_expression_take_me_carefully]="¡Con cuidado, por favor!"
    [pt,companion_expression_take_me_carefully]="Com cuidado, por favor!" [ar,companion_expression_take_me_carefully]="بحذر من فضلك!"
    [en,companion_expression_ouch]="Ouch!" [es,companion_expression_ouch]="¡Ay!" [pt,companion_expression_ouch]="Ai!"
    [ar,companion_expression_ouch]="آه!")
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    dir="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper"
    for key in "${messages[@]}"; do
        speak "$dir/$key.wav" "$lang" "$(section_text "$lang" textActivities "$key")" 8 145
    done
    for key in companion_expression_thanks_old_man companion_expression_come_puppy companion_expression_come \
        companion_expression_lets_go companion_expression_take_me_carefully companion_expression_ouch; do
        speak "$dir/$key.wav" "$lang" "${expressions[$lang,$key]}" 8 150
    done
    for word in "${words[@]}"; do
        speak "$root/resources/AssetBundle/Companion/Magic Words/$upper/companion_magic_word_$word.wav" "$lang" \
            "$(section_text "$lang" textWords "magic_word_$word")" 8 140
    done
done

dogs="$root/resources/AssetBundle/Experiences/Models/dog/Sounds"
music="$root/resources/AssetBundle/K6_LIE_RRH/sounds/Background Sound"
mkdir -p "$dogs" "$music"
tmp="$(mktemp -d)"
# Five short barks, each a little higher or longer.
i=1
for bark in "0.12 420-300" "0.1 480-340" "0.15 380-260" "0.09 520-360" "0.13 450-280"; do
    set -- $bark
    sox -n -r 8000 -c 1 -b 8 "$tmp/b.wav" synth "$1" square "$2" vol 0.25 fade 0.005 "$1" 0.04
    sox "$tmp/b.wav" "$tmp/b.wav" "$dogs/dog_$i.wav" pad 0 0.05
    i=$((i + 1))
done
# The music: a calm, curious tune that loops.
i=0
for note in E4 G4 A4 G4 C5 B4 A4 G4 E4 G4 A4 B4 A4 G4 E4 E4; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/m$i.wav" synth 0.34 triangle "$note" vol 0.16 fade 0.02 0.34 0.14
    i=$((i + 1))
done
sox "$tmp"/m{0..15}.wav "$music/POL-hide-and-seek-short.wav"
rm -rf "$tmp"
