#!/usr/bin/env bash
# Makes the letter-monster game's clips (PK3_LLV_MAC) under the built-in
# AssetBundle/PK3_LLV_MAC/ (which the bundle folder activities/pk3_llv_mac links to):
# the monster's voice "sounds/monster_eating_01", "_angry_01", "_hungry_01", "_burp_01" and
# the idle loop "_idle_01" (sox, 11 kHz mono), the bubbles "sound fx/bubbling_reverse", the
# letter chosen "sound fx/water_drop" and the music "background sound/background_music_game_cartoon_1"
# (the ring toss's loop); the star sound "Sounds/Effects/ui_confirmation" built in; and from
# the text tables (espeak-ng) the three instructions under activities/pk3_llv_mac_sounds/<lang>/
# and AssetBundle/Companion/Instructions/Sounds/<LANG>/, and the monster's phrases under the
# game's "sounds/<LANG>/". Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
game="$root/resources/AssetBundle/PK3_LLV_MAC"
mkdir -p "$game/sounds" "$game/sound fx" "$game/background sound" "$root/resources/Sounds/Effects"
fx() {  # fx <path under the game folder> <sox synth and effects...>
    local name="$1"
    shift
    sox -R -n -r 11025 -c 1 -b 16 "$game/$name.wav" "$@"
}
fx sounds/monster_eating_01 synth 0.12 brownnoise : synth 0.12 brownnoise : synth 0.12 brownnoise \
    tremolo 8 90 lowpass 900 vol 0.6
fx sounds/monster_angry_01 synth 0.6 sawtooth 140:90 tremolo 18 60 lowpass 1200 fade q 0.02 0.6 0.2 vol 0.5
fx sounds/monster_hungry_01 synth 0.8 sine 180:120 tremolo 6 70 fade q 0.05 0.8 0.3 vol 0.5
fx sounds/monster_burp_01 synth 0.45 sawtooth 95:70 lowpass 500 tremolo 25 80 fade q 0.02 0.45 0.2 vol 0.6
fx sounds/monster_idle_01 synth 2.0 sine 110 tremolo 0.8 40 lowpass 400 vol 0.15
fx "sound fx/bubbling_reverse" synth 0.08 sine 600:1200 : synth 0.08 sine 700:1400 : synth 0.08 sine 800:1600 \
    : synth 0.08 sine 900:1800 fade q 0.005 0.32 0.1 vol 0.4
fx "sound fx/water_drop" synth 0.15 sine 1200:400 fade q 0.002 0.15 0.12 vol 0.5
cp "$root/resources/AssetBundle/Sounds/Background Sound/background_music_game_cartoon_1.wav" \
    "$game/background sound/background_music_game_cartoon_1.wav"
sox -R -n -r 22050 -c 1 -b 16 "$root/resources/Sounds/Effects/ui_confirmation.wav" \
    synth 0.12 sine 880 : synth 0.2 sine 1318.5 fade q 0.005 0.32 0.15 vol 0.5

text_of() {  # text_of <lang> <section> <key>
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
declare -A oh=([es]="¡Oh, me gusta!" [en]="Oh, I like this!" [pt]="Oh, eu gosto disso!" [ar]="أوه، أحب هذا!")
declare -A wonderful=([es]="¡Maravilloso!" [en]="Wonderful!" [pt]="Maravilhoso!" [ar]="رائع!")
declare -A yum=([es]="¡Mmm, qué rico!" [en]="Yum, so tasty!" [pt]="Hum, que gostoso!" [ar]="ممم، لذيذ جدا!")
declare -A argh=([es]="¡Argh, no me gusta!" [en]="Argh, I don't like this!" [pt]="Argh, não gosto disso!"
    [ar]="آه، لا أحب هذا!")
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/pk3_llv_mac_sounds/$lang"
    mkdir -p "$voices" "$game/sounds/$upper" "$instructions/$upper"
    for key in lets_play_with_letter_sounds our_friend_likes_cookies_with_letters_that_sound \
        help_our_friend_to_find_the_cookies_with_the_sound; do
        speak "$instructions/$upper/$key.wav" "$lang" "$(text_of "$lang" textActivities "$key")" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
    speak "$game/sounds/$upper/monster_oh_i_like_this.wav" "$lang" "${oh[$lang]}" 8 130
    speak "$game/sounds/$upper/monster_wonderful.wav" "$lang" "${wonderful[$lang]}" 8 130
    speak "$game/sounds/$upper/monster_yum_so_tasty.wav" "$lang" "${yum[$lang]}" 8 130
    speak "$game/sounds/$upper/monster_argh_i_dont_like_this.wav" "$lang" "${argh[$lang]}" 8 130
done
