#!/usr/bin/env bash
# Makes the finish screen's sounds under Sounds/: the spoken repeat-or-exit question in the
# four languages (espeak-ng, saying the tables' "companion_repeat_activity_another_language"),
# the chest's opening and coins, and the passport's star (sox). 8 kHz mono 16-bit WAV.
# Needs the Debian packages espeak-ng and sox. Run from anywhere.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)/Sounds"
mkdir -p "$out"

say() {
    espeak-ng -v "$2" -s 150 -w "$1.tmp.wav" "$3"
    sox "$1.tmp.wav" -r 8000 -c 1 -b 16 "$1"
    rm -f "$1.tmp.wav"
}

say "$out/repeat_es.wav" es "¿Quieres jugar otra vez en otro idioma, o salir?"
say "$out/repeat_en.wav" en "Do you want to play again in another language, or exit?"
say "$out/repeat_pt.wav" pt "Quer jogar de novo em outro idioma, ou sair?"
say "$out/repeat_ar.wav" ar "هل تريد اللعب مرة أخرى بلغة أخرى، أم الخروج؟"

# The chest: a wooden creak and thump, then falling coins; the star: a short bright ping.
sox -n -r 8000 -c 1 -b 16 "$out/chest_open.wav" \
    synth 0.25 brownnoise vol 0.5 fade 0.02 0.25 0.1 : synth 0.12 sine 110 fade 0 0.12 0.08
sox -n -r 8000 -c 1 -b 16 "$out/chest_coins.wav" \
    synth 0.08 sine 1760 fade 0 0.08 0.06 : synth 0.08 sine 2093 fade 0 0.08 0.06 : \
    synth 0.08 sine 1568 fade 0 0.08 0.06 : synth 0.2 sine 2349 fade 0 0.2 0.15
sox -n -r 8000 -c 1 -b 16 "$out/star.wav" synth 0.3 sine 1320 fade 0 0.3 0.25
