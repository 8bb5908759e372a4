#!/usr/bin/env bash
# Makes the citizens' sounds: the eight random phrases in the four languages as 24 kHz mono
# MP3 recordings under resources/AssetBundles/Resources/NPC+Sounds/<LANG>/<phrase>.mp3 (the
# sounds folder the local run and the local back end serve) and the football kick
# (resources/AssetBundle/Sounds/Sound FX/kick_1.wav); the ground marker's click, water_pick,
# is made by tools/widget-sounds.sh. Needs the Debian packages espeak-ng,
# sox and lame. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
res="$root/resources"
voices="$res/AssetBundles/Resources/NPC+Sounds"
phrases=(hello nuvix_lets_play companion_hint_randomizer_fun companion_hint_intra_roller_coaster
         companion_hint_inter_park_swing companion_hint_portal_uncovered_go_learn
         companion_hint_jumper_want_jump_jump npc_pool_1)

# companion_text <lang> <key>: the companion text of the key in that language's table.
companion_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textCompanion"][0][sys.argv[2]])' \
        "$res/I18N/nuvix_$1.json" "$2"
}

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for lang in es en ar pt; do
    upper="${lang^^}"
    mkdir -p "$voices/$upper"
    for key in "${phrases[@]}"; do
        espeak-ng -v "$lang" -s 150 -w "$tmp/say.wav" "$(companion_text "$lang" "$key")"
        sox "$tmp/say.wav" -r 24000 -c 1 -b 16 "$tmp/say24.wav"
        # Fixed settings and no tag, so a second run writes the same bytes.
        lame --quiet -m m -b 32 --resample 24 --noreplaygain -t "$tmp/say24.wav" "$voices/$upper/$key.mp3"
    done
done

mkdir -p "$res/Sounds/Effects" "$res/AssetBundle/Sounds/Sound FX"
# A dull thump.
sox -n -r 8000 -c 1 -b 16 "$res/AssetBundle/Sounds/Sound FX/kick_1.wav" synth 0.15 sine 160-60 fade 0 0.15 0.12 vol 0.9
