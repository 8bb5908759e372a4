#!/usr/bin/env bash
# Makes the interaction widgets' clips (8 kHz mono 16-bit WAV; needs sox and espeak-ng):
# - resources/Sounds/Effects/water_pick and water_drop: the drop of a UI drag, a short
#   rising and falling bubble;
# - resources/Sounds/Widgets/right, wrong, explosion: the answer tones of tracing and
#   selection (a rising chime, a soft low tone, never a buzzer) and the tracing burst;
# - resources/Sounds/<LANG>/Widgets/Names/name_apple and name_ball: two option names
#   spoken in Spanish, English, Arabic and Portuguese.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
fx="$root/resources/Sounds/Effects"
widgets="$root/resources/Sounds/Widgets"
mkdir -p "$fx" "$widgets"
sox -n -r 8000 -c 1 -b 16 "$fx/water_pick.wav" synth 0.12 sine 500-1100 fade 0 0.12 0.06 vol 0.6
sox -n -r 8000 -c 1 -b 16 "$fx/water_drop.wav" synth 0.18 sine 1200-380 fade 0 0.18 0.1 vol 0.6
sox -n -r 8000 -c 1 -b 16 "$widgets/right.wav" \
    synth 0.12 sine 660 fade 0 0.12 0.03 : synth 0.12 sine 880 fade 0 0.12 0.03 : synth 0.25 sine 1320 fade 0 0.25 0.2 vol 0.6
sox -n -r 8000 -c 1 -b 16 "$widgets/wrong.wav" synth 0.35 sine 330-220 fade 0.02 0.35 0.2 vol 0.5
sox -n -r 8000 -c 1 -b 16 "$widgets/explosion.wav" \
    synth 0.2 pinknoise vol 0.6 fade 0 0.2 0.16 : synth 0.4 sine 300-900 fade 0 0.4 0.3 vol 0.5
declare -A apple=([ES]="manzana" [EN]="apple" [AR]="تفاحة" [PT]="maçã")
declare -A ball=([ES]="pelota" [EN]="ball" [AR]="كرة" [PT]="bola")
declare -A voice=([ES]="es" [EN]="en" [AR]="ar" [PT]="pt")
for lang in ES EN AR PT; do
    out="$root/resources/Sounds/$lang/Widgets/Names"
    speak "$out/name_apple.wav" "${voice[$lang]}" "${apple[$lang]}"
    speak "$out/name_ball.wav" "${voice[$lang]}" "${ball[$lang]}"
done
