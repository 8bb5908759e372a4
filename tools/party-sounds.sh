#!/usr/bin/env bash
# Makes the party's sound effects with sox (repeatable): the pinata's hit "projectile_hit" and
# its three filling sounds "fairy_1" to "fairy_3", built-in under
# resources/AssetBundle/Sounds/Sound FX/ and in the bundles sounds/fx/projectile_hit and
# sounds/fx/fairy. Needs sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fx="$root/resources/AssetBundle/Sounds/Sound FX"
bundles="$root/resources/AssetBundlesSource/sounds/fx"
mkdir -p "$fx" "$bundles/projectile_hit" "$bundles/fairy"
# A soft thump: low noise, quickly fading.
sox -n -r 8000 -c 1 -b 8 "$fx/projectile_hit.wav" synth 0.18 brownnoise vol 0.6 fade 0.005 0.18 0.14 lowpass 900
cp "$fx/projectile_hit.wav" "$bundles/projectile_hit/projectile_hit.wav"
# Three rising sparkles.
i=1
for notes in "C6 E6 G6" "D6 F6 A6" "E6 G6 B6"; do
    set -- $notes
    sox -n -r 8000 -c 1 -b 8 "$fx/fairy_$i.wav" synth 0.09 sine "$1" synth 0.09 sine "$2" : synth 0.09 sine "$2" : synth 0.2 sine "$3" vol 0.25 fade 0.005 0 0.1
    cp "$fx/fairy_$i.wav" "$bundles/fairy/fairy_$i.wav"
    i=$((i + 1))
done
