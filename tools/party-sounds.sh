#!/usr/bin/env bash
# Makes the party's sounds (repeatable). With sox: the pinata's hit "projectile_hit" and its
# three filling sounds "fairy_1" to "fairy_3", built-in under resources/AssetBundle/Sounds/Sound FX/
# and in the bundles sounds/fx/projectile_hit and sounds/fx/fairy; the music
# "round_and_round_we_go" built-in under resources/AssetBundle/K6_LIA_PEM/sounds/Background Sound/
# and in activities/k6_lia_pem. With espeak-ng: the companion's lines of tools/art/party_texts.py
# built-in under resources/AssetBundle/Companion/Instructions/Sounds/<LANG>/, and "yes" / "no"
# under resources/AssetBundle/Sounds/Common/<LANG>/, all also
# in activities/k6_lia_pem_sounds/<lang>. Needs sox, espeak-ng and python3. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
fx="$root/resources/AssetBundle/Sounds/Sound FX"
bundles="$root/resources/AssetBundlesSource/sounds/fx"
mkdir -p "$fx" "$bundles/projectile_hit" "$bundles/fairy"
# A soft thump: low noise, quickly fading.
sox -R -n -r 8000 -c 1 -b 8 "$fx/projectile_hit.wav" synth 0.18 brownnoise vol 0.6 fade 0.005 0.18 0.14 lowpass 900
cp "$fx/projectile_hit.wav" "$bundles/projectile_hit/projectile_hit.wav"
# Three rising sparkles.
i=1
for notes in "C6 E6 G6" "D6 F6 A6" "E6 G6 B6"; do
    set -- $notes
    sox -n -r 8000 -c 1 -b 8 "$fx/fairy_$i.wav" synth 0.09 sine "$1" synth 0.09 sine "$2" : synth 0.09 sine "$2" : synth 0.2 sine "$3" vol 0.25 fade 0.005 0 0.1
    cp "$fx/fairy_$i.wav" "$bundles/fairy/fairy_$i.wav"
    i=$((i + 1))
done
# The music: a merry tune going round, looped by the game.
tmp="$(mktemp -d)"
music="$root/resources/AssetBundle/K6_LIA_PEM/sounds/Background Sound/round_and_round_we_go.wav"
mkdir -p "$(dirname "$music")"
i=0
for note in C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 C5 D5 B4 C5 G4; do
    sox -n -r 8000 -c 1 -b 8 "$tmp/n$i.wav" synth 0.25 triangle "$note" vol 0.2 fade 0.01 0.25 0.08
    i=$((i + 1))
done
sox "$tmp"/n{0..15}.wav "$music"
game="$root/resources/AssetBundlesSource/activities/k6_lia_pem/sounds/background sound"
mkdir -p "$game"
cp "$music" "$game/round_and_round_we_go.wav"
rm -rf "$tmp"
# The companion's lines.
keys="$(cd "$root/tools/art" && /usr/bin/python3 -c 'import party_texts; print(" ".join(party_texts.LINES))')"
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$root/resources/AssetBundle/Companion/Instructions/Sounds/$upper"
    bundle="$root/resources/AssetBundlesSource/activities/k6_lia_pem_sounds/$lang"
    mkdir -p "$bundle"
    for key in $keys; do
        speak "$out/$key.wav" "$lang" "$(section_text "$lang" textActivities "$key")" 8 150
        cp "$out/$key.wav" "$bundle/$key.wav"
    done
    common="$root/resources/AssetBundle/Sounds/Common/$upper"
    for word in yes no; do
        speak "$common/$word.wav" "$lang" "$(table_text "$lang" "ui_$word")" 8 150
        cp "$common/$word.wav" "$bundle/$word.wav"
    done
done
