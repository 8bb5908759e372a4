#!/usr/bin/env bash
# Makes the alphabet spiral runner's clips (PK3_GME_SPI): "success", "lose" and the ride's
# music "background_music_game_bits_1" by sox in mono under the bundle folder
# activities/pk3_gme_spi/sounds/ and the built-in AssetBundle/PK3_GME_SPI/; and the four
# instructions from the text tables (espeak-ng) under activities/pk3_gme_spi_sounds/<lang>/ and
# AssetBundle/Companion/Instructions/Sounds/<LANG>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
bundle="$root/resources/AssetBundlesSource/activities/pk3_gme_spi/sounds"
builtin="$root/resources/AssetBundle/PK3_GME_SPI"
mkdir -p "$bundle" "$builtin"
fx() {  # fx <name> <sox synth and effects...>
    local name="$1"
    shift
    sox -R -n -r 22050 -c 1 -b 16 "$bundle/$name.wav" "$@"
    cp "$bundle/$name.wav" "$builtin/$name.wav"
}
fx success synth 0.12 sine 659.25 : synth 0.12 sine 783.99 : synth 0.3 sine 1046.5 fade q 0.01 0.3 0.2 vol 0.5
fx lose synth 0.3 sawtooth 330:165 lowpass 1200 fade q 0.01 0.3 0.2 vol 0.45
# Eight bars of a bouncy bass and bell line, looped by the game.
tmp="$(mktemp -d)"
parts=()
i=0
for note in C3 G3 A3 F3 C3 G3 F3 G3; do
    sox -R -n -r 22050 -c 1 -b 16 "$tmp/$i.wav" synth 0.25 square "$note" vol 0.25 lowpass 900 \
        : synth 0.25 sine "${note/3/5}" vol 0.2 fade q 0.005 0.25 0.1
    parts+=("$tmp/$i.wav")
    i=$((i + 1))
done
sox "${parts[@]}" "$bundle/background_music_game_bits_1.wav" repeat 3
cp "$bundle/background_music_game_bits_1.wav" "$builtin/background_music_game_bits_1.wav"
rm -rf "$tmp"

messages=(companion_intro_play_alphabet companion_get_all_letters companion_jump_to_get_letters companion_jump)
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/pk3_gme_spi_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in "${messages[@]}"; do
        text="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
            "$root/resources/I18N/nuvix_$lang.json" "$key")"
        speak "$instructions/$upper/$key.wav" "$lang" "$text" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
done
