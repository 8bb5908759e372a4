#!/usr/bin/env bash
# Makes the albatross game's clips (S2G9_GME_ALB): the albatross call, the beach wind and the
# music loop (sox) under the built-in AssetBundle/S2G9_GME_ALB/sounds/ (the bundle folder
# activities/s2g9_gme_alb is a link to it); its three companion lines from the text tables
# (espeak-ng) under activities/s2g9_gme_alb_sounds/<lang>/ and
# AssetBundle/Companion/Instructions/Sounds/<LANG>/, with the 24 value words (made by
# tools/inclusion-sounds.sh) copied beside them. Needs sox and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
builtin="$root/resources/AssetBundle/S2G9_GME_ALB/sounds"
mkdir -p "$builtin"
tmp="$(mktemp -d)"
sox -n -r 22050 -c 1 -b 16 "$tmp/c1.wav" synth 0.35 sawtooth 900-1400 lowpass 2500 tremolo 18 70 fade q 0.02 0.35 0.15 vol 0.35
sox -n -r 22050 -c 1 -b 16 "$tmp/c2.wav" synth 0.45 sawtooth 1300-800 lowpass 2500 tremolo 14 70 fade q 0.02 0.45 0.2 vol 0.35
sox "$tmp/c1.wav" "$tmp/c2.wav" "$builtin/seagulls-albatross-noise-sound.wav"
sox -n -r 22050 -c 1 -b 16 "$builtin/wind-on-beach-sound-effect.wav" synth 4 brownnoise lowpass 700 tremolo 0.3 40 vol 0.3 fade q 0.5 4 0.5
i=0
for note in D5 F#5 A5 F#5 G5 B5 A5 F#5 E5 G5 F#5 D5 E5 C#5 D5 D5; do
    sox -n -r 22050 -c 1 -b 16 "$tmp/m$i.wav" synth 0.3 triangle "$note" vol 0.18 fade 0.02 0.3 0.12
    i=$((i + 1))
done
sox "$tmp"/m{0..15}.wav "$builtin/POL-magical-sun-short.wav"
rm -rf "$tmp"

messages=(companion_intro_albatross companion_instructions_albatross companion_wrong_pick_albatross)
words=(effort fellowship team dedication planification objectives hope resilience goals optimism commitment
    confidence motivation passive pessimism irresponsible aggressive procrastination least_effort individualism
    improvisation disintegrates isolate conflictive)
instructions="$root/resources/AssetBundle/Companion/Instructions/Sounds"
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    voices="$root/resources/AssetBundlesSource/activities/s2g9_gme_alb_sounds/$lang"
    mkdir -p "$voices" "$instructions/$upper"
    for key in "${messages[@]}"; do
        text="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
            "$root/resources/I18N/nuvix_$lang.json" "$key")"
        speak "$instructions/$upper/$key.wav" "$lang" "$text" 8 145
        cp "$instructions/$upper/$key.wav" "$voices/$key.wav"
    done
    for w in "${words[@]}"; do cp "$root/resources/AssetBundle/Sounds/Value Words/$upper/$w.wav" "$voices/$w.wav"; done
done
