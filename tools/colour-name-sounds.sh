#!/usr/bin/env bash
# Makes the spoken colour names of the sign-up colour choice (espeak-ng, then sox to 8 kHz
# mono) under resources/Companion/Sounds/Names Colours/<LANG>/<colour>.wav, one clip per
# colour option (its name in lower case) and language.
# Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
out="$root/resources/Companion/Sounds/Names Colours"
ids=(red orange yellow green blue violeta purple pink black grey white brown bronze
    light_red light_green light_blue light_pink dark_red dark_green dark_blue)
words_es=(rojo naranja amarillo verde azul violeta morado rosado negro gris blanco café bronce
    "rojo claro" "verde claro" celeste "rosado claro" "rojo oscuro" "verde oscuro" "azul oscuro")
words_en=(red orange yellow green blue violet purple pink black grey white brown bronze
    "light red" "light green" "light blue" "light pink" "dark red" "dark green" "dark blue")
words_pt=(vermelho laranja amarelo verde azul violeta roxo rosa preto cinza branco marrom bronze
    "vermelho claro" "verde claro" "azul claro" "rosa claro" "vermelho escuro" "verde escuro" "azul escuro")
words_ar=(أحمر برتقالي أصفر أخضر أزرق بنفسجي أرجواني وردي أسود رمادي أبيض بني برونزي
    "أحمر فاتح" "أخضر فاتح" "أزرق فاتح" "وردي فاتح" "أحمر داكن" "أخضر داكن" "أزرق داكن")

for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    declare -n words="words_$lang"
    for i in "${!ids[@]}"; do
        speak "$out/$upper/${ids[$i]}.wav" "$lang" "${words[$i]}" 8 140
    done
    unset -n words
done
