#!/usr/bin/env bash
# Makes the clips of the round option buttons and the carousel (8 kHz mono 16-bit WAV;
# needs sox and espeak-ng):
# - resources/AssetBundle/Sounds/Sound FX/water_pick: the carousel's selection sound, a
#   short rising bubble;
# - resources/AssetBundle/Context/Sounds/<LANG>/<name>: the six option names (umbrella,
#   coat, boots, books, cutlery, lifeguard) spoken in Spanish, English, Arabic and Portuguese.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
fx="$root/resources/AssetBundle/Sounds/Sound FX"
mkdir -p "$fx"
sox -n -r 8000 -c 1 -b 16 "$fx/water_pick.wav" synth 0.12 sine 500-1100 fade 0 0.12 0.06 vol 0.6
declare -A umbrella=([ES]="paraguas" [EN]="umbrella" [AR]="مظلة" [PT]="guarda-chuva")
declare -A coat=([ES]="abrigo" [EN]="coat" [AR]="معطف" [PT]="casaco")
declare -A boots=([ES]="botas" [EN]="boots" [AR]="حذاء" [PT]="botas")
declare -A books=([ES]="libros" [EN]="books" [AR]="كتب" [PT]="livros")
declare -A cutlery=([ES]="cubiertos" [EN]="cutlery" [AR]="أدوات المائدة" [PT]="talheres")
declare -A lifeguard=([ES]="salvavidas" [EN]="lifeguard" [AR]="طوق النجاة" [PT]="boia")
declare -A voice=([ES]="es" [EN]="en" [AR]="ar" [PT]="pt")
for lang in ES EN AR PT; do
    out="$root/resources/AssetBundle/Context/Sounds/$lang"
    speak "$out/umbrella.wav" "${voice[$lang]}" "${umbrella[$lang]}"
    speak "$out/coat.wav" "${voice[$lang]}" "${coat[$lang]}"
    speak "$out/boots.wav" "${voice[$lang]}" "${boots[$lang]}"
    speak "$out/books.wav" "${voice[$lang]}" "${books[$lang]}"
    speak "$out/cutlery.wav" "${voice[$lang]}" "${cutlery[$lang]}"
    speak "$out/lifeguard.wav" "${voice[$lang]}" "${lifeguard[$lang]}"
done
