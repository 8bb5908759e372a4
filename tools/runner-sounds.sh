#!/usr/bin/env bash
# Makes the notes runner's clips (K5_GME_RUN): "lose", "success", the beats "kick" and
# "clap", and the instruments "notes/<tube, orchestra, flute, accordeon>" (the seven notes C4
# to B4, one second apart, at 11 kHz), by sox in mono under the bundle folder
# activities/k5_gme_run/sounds/ and the built-in AssetBundle/K5_GME_RUN/; and the three
# instructions from the text tables (espeak-ng) under activities/k5_gme_run_sounds/<lang>/ and
# AssetBundle/Companion/Instructions/Sounds/<LANG>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
bundle="$root/resources/AssetBundlesSource/activities/k5_gme_run/sounds"
builtin="$root/resources/AssetBundle/K5_GME_RUN"
mkdir -p "$bundle/notes" "$builtin/notes"
fx() {  # fx <name> <sox synth and effects...>
    local name="$1"
    shift
    sox -n -r 22050 -c 1 -b 16 "$bundle/$name.wav" "$@"
    cp "$bundle/$name.wav" "$builtin/$name.wav"
}
fx lose synth 0.25 sine 392 : synth 0.25 sine 330 : synth 0.5 sine 262 fade q 0.01 0.5 0.3 vol 0.5
fx success synth 0.15 sine 523.25 : synth 0.15 sine 659.25 : synth 0.4 sine 783.99 fade q 0.01 0.4 0.3 vol 0.5
fx kick synth 0.18 sine 120:45 fade q 0.002 0.18 0.15 vol 0.9
fx clap synth 0.12 whitenoise bandpass 1500 600 fade q 0.001 0.12 0.1 vol 0.7

tmp="$(mktemp -d)"
instrument() {  # instrument <name> <synth type and effects for one note, with NOTE for the pitch>
    local name="$1"
    shift
    local parts=()
    for note in C4 D4 E4 F4 G4 A4 B4; do
        local args=("${@//NOTE/$note}")
        sox -n -r 11025 -c 1 -b 16 "$tmp/$name-$note.wav" "${args[@]}" pad 0 0.1
        parts+=("$tmp/$name-$note.wav")
    done
    sox "${parts[@]}" "$bundle/notes/$name.wav"
    cp "$bundle/notes/$name.wav" "$builtin/notes/$name.wav"
}
instrument tube synth 0.9 sine NOTE fade q 0.01 0.9 0.4 vol 0.6
instrument orchestra synth 0.9 sawtooth NOTE vol 0.45 lowpass 1800 fade q 0.06 0.9 0.4
instrument flute synth 0.9 sine NOTE tremolo 5 20 fade q 0.05 0.9 0.3 vol 0.6
instrument accordeon synth 0.9 square NOTE vol 0.35 lowpass 2200 tremolo 7 15 fade q 0.03 0.9 0.3
rm -rf "$tmp"

messages=(companion_intro_play_musicals_notes companion_play_avoid_red_obstacle companion_great_completed_melody)
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/k5_gme_run_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in "${messages[@]}"; do
        text="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
            "$root/resources/I18N/nuvix_$lang.json" "$key")"
        speak "$instructions/$upper/$key.wav" "$lang" "$text" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
done
