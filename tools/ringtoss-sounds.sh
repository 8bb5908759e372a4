#!/usr/bin/env bash
# Makes the ring toss's clips (PK3_GME_RIN): the throw "ring_launch", the landing
# "ring_cling", the round won "ring_success" (sox, 22 kHz mono) under the bundle folder
# activities/pk3_gme_rin/sounds/ and the built-in AssetBundle/PK3_GME_RIN/sounds/; the
# background loop "background_music_game_cartoon_1" (a short cheerful tune) there too and in
# the built-in AssetBundle/Sounds/Background Sound/; and the three instructions from the text
# tables (espeak-ng) under activities/pk3_gme_rin_sounds/<lang>/ and
# AssetBundle/Companion/Instructions/Sounds/<LANG>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
bundle="$root/resources/AssetBundlesSource/activities/pk3_gme_rin/sounds"
builtin="$root/resources/AssetBundle/PK3_GME_RIN/sounds"
music="$root/resources/AssetBundle/Sounds/Background Sound"
mkdir -p "$bundle" "$builtin" "$music"
fx() {  # fx <name> <sox synth and effects...>
    local name="$1"
    shift
    sox -n -r 22050 -c 1 -b 16 "$bundle/$name.wav" "$@"
    cp "$bundle/$name.wav" "$builtin/$name.wav"
}
fx ring_launch synth 0.25 sine 300:900 fade q 0.01 0.25 0.15 vol 0.5
fx ring_cling synth 0.5 sine 1318.5 sine 1975.5 fade q 0.002 0.5 0.45 vol 0.5
fx ring_success synth 0.18 sine 523.25 : synth 0.18 sine 659.25 : synth 0.18 sine 783.99 : synth 0.4 sine 1046.5 \
    fade q 0.005 0.4 0.3 vol 0.5

# The loop: eight bars of a bouncy tune over a soft bass, 11 kHz to stay small.
tmp="$(mktemp -d)"
notes=(C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 C5 D5 G4 C5 C5)
bass=(C3 C3 F2 C3 G2 G2 C3 C3)
parts=()
for i in "${!notes[@]}"; do
    b="${bass[$((i / 2))]}"
    sox -n -r 11025 -c 1 -b 16 "$tmp/n$i.wav" synth 0.3 pluck "${notes[$i]}" synth 0.3 triangle mix "$b" \
        fade q 0.005 0.3 0.08 vol 0.6
    parts+=("$tmp/n$i.wav")
done
sox "${parts[@]}" "$tmp/tune.wav"
sox "$tmp/tune.wav" "$bundle/background_music_game_cartoon_1.wav" repeat 1
cp "$bundle/background_music_game_cartoon_1.wav" "$music/background_music_game_cartoon_1.wav"
rm -rf "$tmp"

text_of() {  # text_of <lang> <section> <key>
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/pk3_gme_rin_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for entry in textActivities:companion_intro_help_me_fit_rings textCompanion:companion_try_again \
        textCompanion:companion_oh_was_close; do
        key="${entry#*:}"
        speak "$instructions/$upper/$key.wav" "$lang" "$(text_of "$lang" "${entry%%:*}" "$key")" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
done
