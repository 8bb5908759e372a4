#!/usr/bin/env bash
# Makes the developer sample scenes' clips (8 kHz mono 16-bit WAV; needs sox and espeak-ng):
# - resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/companion_draw_number: the
#   template activity's instruction, spoken in Spanish, English, Arabic and Portuguese.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
declare -A draw=([ES]="¡Dibuja el número!" [EN]="Draw the number!" [AR]="ارسم الرقم!" [PT]="Desenhe o número!")
declare -A voice=([ES]="es" [EN]="en" [AR]="ar" [PT]="pt")
for lang in ES EN AR PT; do
    speak "$root/resources/AssetBundle/Companion/Instructions/Sounds/$lang/companion_draw_number.wav" "${voice[$lang]}" "${draw[$lang]}"
done
