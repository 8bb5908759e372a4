#!/usr/bin/env bash
# Makes the characters' clips (sox) under resources/World/Characters/Sounds/, and the clips
# of the sample bundles "prefabs/experiences/lion" and "monkey": 8 kHz mono 16-bit WAV.
# Run from anywhere; the output is repeatable.
set -euo pipefail
res="$(cd "$(dirname "$0")/../.." && pwd)/resources"
out="$res/World/Characters/Sounds"
mkdir -p "$out"

clip() {  # clip <file> <seconds> <sox synth arguments...>
    local file="$1" len="$2"
    shift 2
    mkdir -p "$(dirname "$file")"
    sox -R -D -n -r 8000 -c 1 -b 16 "$file" synth "$len" "$@" fade 0.02 "$len" 0.1 vol 0.5
}

clip "$out/lion_roar_1.wav" 1.2 brownnoise lowpass 500 tremolo 9 70
for i in 1 2 3; do clip "$out/jaguar_$i.wav" 0.6 brownnoise band $((300 + 120 * i)) 200 tremolo 14 60; done
for i in 1 2 3 4; do clip "$out/dolphin_$i.wav" 0.5 sine $((1500 + 300 * i))-$((2600 + 300 * i)) tremolo 30 60; done
# The organ's notes: C4 to C5 on a reedy wave.
notes=(261.63 293.66 329.63 349.23 392.00 440.00 493.88 523.25)
for i in "${!notes[@]}"; do clip "$out/organ_note_$i.wav" 0.8 square "${notes[$i]}" gain -8 lowpass 1800; done

# The music box: a little tune of four notes.
sox -R -D -n -r 8000 -c 1 -b 16 "$out/music_box_loop.wav" synth 0.3 sine 784 : synth 0.3 sine 659 : \
    synth 0.3 sine 523 : synth 0.3 sine 659 vol 0.4

bundles="$res/AssetBundlesSource/prefabs/experiences"
clip "$bundles/lion/lion_roar_1.wav" 1.2 brownnoise lowpass 500 tremolo 9 70
clip "$bundles/monkey/monkey_1.wav" 0.5 sine 700-1400 tremolo 12 50
clip "$bundles/monkey/monkey_2.wav" 0.6 sine 1200-600 tremolo 16 50
