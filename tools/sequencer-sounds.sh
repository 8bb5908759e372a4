#!/usr/bin/env bash
# Makes the step sequencer's clips (K5_GME_CMP): the 14 instrument sounds
# "icons_compositor_atlas_<name>" (short sox sounds, 22 kHz mono, each its own timbre), the
# panel button's drop, the recycle bin's over and drop sounds, under the bundle folder
# activities/k5_gme_cmp/sounds/ and the built-in AssetBundle/K5_GME_CMP/sounds/; and the four
# instructions from the text tables (espeak-ng) under activities/k5_gme_cmp_sounds/<lang>/ and
# AssetBundle/Companion/Instructions/Sounds/<LANG>/. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
bundle="$root/resources/AssetBundlesSource/activities/k5_gme_cmp/sounds"
builtin="$root/resources/AssetBundle/K5_GME_CMP/sounds"
mkdir -p "$bundle" "$builtin"
fx() {  # fx <name> <sox synth and effects...>
    local name="$1"
    shift
    sox -n -r 22050 -c 1 -b 16 "$bundle/$name.wav" "$@"
    cp "$bundle/$name.wav" "$builtin/$name.wav"
}
p=icons_compositor_atlas_
fx "${p}afro" synth 0.35 sine 110 fade q 0.003 0.35 0.3 vol 0.9
fx "${p}dj" synth 0.3 square 55 sine 220 fade q 0.002 0.3 0.25 vol 0.5
fx "${p}drum" synth 0.25 whitenoise lowpass 900 fade q 0.002 0.25 0.22 vol 0.9
fx "${p}guitar" synth 0.8 pluck G3 fade q 0.003 0.8 0.7 vol 0.8
fx "${p}hat" synth 0.12 whitenoise highpass 6000 fade q 0.001 0.12 0.1 vol 0.6
fx "${p}highheels" synth 0.08 whitenoise bandpass 2500 400 fade q 0.001 0.08 0.07 vol 0.9
fx "${p}leaf" synth 0.4 pinknoise highpass 2000 fade q 0.05 0.4 0.3 vol 0.5
fx "${p}lighting" synth 0.5 brownnoise fade q 0.005 0.5 0.45 vol 0.9
fx "${p}maracas" synth 0.18 whitenoise highpass 3500 fade q 0.01 0.18 0.12 vol 0.6
fx "${p}radio" synth 0.4 square 440 sine 443 fade q 0.01 0.4 0.2 vol 0.3
fx "${p}rainbow" synth 0.6 sine 523.25 sine 659.25 fade q 0.01 0.6 0.5 vol 0.5
fx "${p}rock" synth 0.5 sawtooth E2 overdrive 20 fade q 0.005 0.5 0.4 vol 0.5
fx "${p}trumpet" synth 0.5 sawtooth A4 lowpass 2500 fade q 0.03 0.5 0.2 vol 0.5
fx "${p}violin" synth 0.7 sawtooth E5 tremolo 6 40 lowpass 4000 fade q 0.08 0.7 0.3 vol 0.4
fx drop synth 0.12 sine 660:990 fade q 0.005 0.12 0.08 vol 0.6
fx bin_over synth 0.2 sine 440:520 fade q 0.01 0.2 0.1 vol 0.5
fx bin_drop synth 0.3 sine 520:220 fade q 0.005 0.3 0.2 vol 0.6

messages=(companion_intro_lest_compose_circle companion_its_time_to_compose companion_its_time_to_compose_music
    companion_drag_elements_to_circles)
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/k5_gme_cmp_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in "${messages[@]}"; do
        text="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
            "$root/resources/I18N/nuvix_$lang.json" "$key")"
        speak "$instructions/$upper/$key.wav" "$lang" "$text" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
done
