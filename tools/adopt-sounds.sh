#!/usr/bin/env bash
# Makes the lost-pet search's clips: footsteps, the sad tune, the rain and the map's two
# clicks by sox, and the companion's lines and every option's words in the four languages by
# espeak-ng (texts from the tables, added by tools/adopt-texts.py), all built-in under
# resources/AssetBundle/VIS_NAT_Home_Adopt_1/. Needs espeak-ng, sox and python3; repeatable.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
res="$root/resources"
# shellcheck source=tools/speech.sh
source "$root/tools/speech.sh"

activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$res/I18N/nuvix_$1.json" "$2"
}
keys() {
    python3 -c 'import json, sys
t = json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0]
print(" ".join(k for k in t if k.startswith("companion_home_adopt_")))' "$res/I18N/nuvix_en.json"
}
game="$res/AssetBundle/VIS_NAT_Home_Adopt_1"
mkdir -p "$game/Sounds"
sox -R -n -r 8000 -c 1 -b 16 "$game/Sounds/steps.wav" synth 0.08 brownnoise vol 0.5 : synth 0.22 sine 20 vol 0 \
    : synth 0.08 brownnoise vol 0.4 : synth 0.22 sine 20 vol 0 gain -n -6
sox -R -n -r 8000 -c 1 -b 16 "$game/Sounds/sad.wav" synth 0.6 sine 330 : synth 0.6 sine 294 : synth 0.6 sine 262 \
    : synth 1.0 sine 247 gain -n -12
sox -R -n -r 8000 -c 1 -b 16 "$game/Sounds/rain1.wav" synth 2.0 pinknoise vol 0.3 highpass 1500 fade 0.2 -0 0.2
sox -R -n -r 8000 -c 1 -b 16 "$game/Sounds/closemap.wav" synth 0.12 sine 900-600 gain -n -6
sox -R -n -r 8000 -c 1 -b 16 "$game/Sounds/openmap.wav" synth 0.12 sine 600-900 gain -n -6

for pair in ES:es EN:en PT:pt AR:ar; do
    dir="${pair%%:*}"
    voice="${pair##*:}"
    for key in $(keys) companion_oh_no_times_up_try_again; do
        case "$key" in
        companion_home_adopt_good_* | companion_home_adopt_bad_*) out="$game/$dir/Sounds/$key.wav" ;;
        *) out="$game/$dir/Sounds/Instructions/$key.wav" ;;
        esac
        speak "$out" "$voice" "$(activity_text "$voice" "$key")" 8 145
    done
done
