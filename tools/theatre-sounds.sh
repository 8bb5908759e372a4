#!/usr/bin/env bash
# Makes the instrument theatre's clips: the thirteen "Instruments Sounds/<id>" (sox synths, a
# little tune in each instrument's colour; the piano's 12 s, longer than the 10 s a
# performance lasts at least, so its Next button shows) and the audience's "claps", built-in
# under resources/AssetBundle/Music Instruments/ and Sounds/Sound FX/ and in the bundle folder
# activities/k5_lml_ist/; and per language (espeak-ng) the two instructions and the spoken
# instrument names, built-in under Companion/Instructions/Sounds/<LANG>/ and Music
# Instruments/Instruments Names/<LANG>/, and in activities/k5_lml_ist_sounds/<lang>/ (names
# under "names/<LANG>/"). Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
res="$root/resources/AssetBundle"
bundle="$root/resources/AssetBundlesSource/activities/k5_lml_ist"
sounds="$root/resources/AssetBundlesSource/activities/k5_lml_ist_sounds"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# id, synth, base frequency, note seconds, notes.
instruments=(
    "flute sine 784 0.3 14" "pan_flute sine 587 0.35 12" "trumpet sawtooth 466 0.3 14"
    "electric_guitar square 196 0.25 16" "fiddle sawtooth 659 0.3 14" "acoustic_guitar pluck 247 0.3 14"
    "drum brownnoise 0 0.25 16" "tambourine whitenoise 0 0.2 20" "harp pluck 392 0.25 16"
    "cello sawtooth 131 0.45 10" "xylophone pluck 1046 0.2 20" "organ square 262 0.45 10"
    "piano pluck 330 0.3 40"
)
mkdir -p "$res/Music Instruments/Instruments Sounds" "$res/Sounds/Sound FX" "$bundle/instruments sounds" \
    "$bundle/sound fx"
for entry in "${instruments[@]}"; do
    read -r id synth base beat count <<<"$entry"
    parts=()
    steps=(0 2 4 7 4 2 0 7 9 7 4 2)
    for ((i = 0; i < count; i++)); do
        f="$tmp/$id-$i.wav"
        step=${steps[$((i % 12))]}
        if [[ "$base" == 0 ]]; then
            # Drums: a short burst and a rest.
            sox -R -n -r 8000 -c 1 -b 8 "$f" synth 0.06 "$synth" fade 0 0.06 0.05 pad 0 "$(python3 -c "print(round($beat - 0.06, 2))")" vol 0.7
        else
            freq="$(python3 -c "print(round($base * 2 ** ($step / 12), 2))")"
            sox -R -n -r 8000 -c 1 -b 8 "$f" synth "$beat" "$synth" "$freq" fade 0 "$beat" 0.06 vol 0.6
        fi
        parts+=("$f")
    done
    sox -R "${parts[@]}" "$res/Music Instruments/Instruments Sounds/$id.wav"
    cp "$res/Music Instruments/Instruments Sounds/$id.wav" "$bundle/instruments sounds/$id.wav"
done
# Claps: eighteen short bursts at uneven gaps.
parts=()
for i in $(seq 0 17); do
    f="$tmp/clap-$i.wav"
    gap="$(python3 -c "print(0.06 + (($i * 7) % 5) * 0.02)")"
    sox -R -n -r 8000 -c 1 -b 8 "$f" synth 0.03 whitenoise fade 0 0.03 0.02 pad 0 "$gap" vol 0.6
    parts+=("$f")
done
sox -R "${parts[@]}" "$res/Sounds/Sound FX/claps.wav"
cp "$res/Sounds/Sound FX/claps.wav" "$bundle/sound fx/claps.wav"

messages=(companion_intro_help_me_discover_musical_instrument companion_what_musical_instrument)
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$sounds/$lang"
    mkdir -p "$out/names/$upper"
    for key in "${messages[@]}"; do
        speak "$res/Companion/Instructions/Sounds/$upper/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$res/Companion/Instructions/Sounds/$upper/$key.wav" "$out/$key.wav"
    done
    for entry in "${instruments[@]}"; do
        read -r id _ <<<"$entry"
        speak "$res/Music Instruments/Instruments Names/$upper/$id.wav" "$lang" "$(table "$lang" textNameCharacters "$id")" 8 140
        cp "$res/Music Instruments/Instruments Names/$upper/$id.wav" "$out/names/$upper/$id.wav"
    done
done
