#!/usr/bin/env bash
# Makes the town's clips: the car engine loop and brake (sox, resources/Sounds/Effects/) and
# the companion's crossing tip in the four languages (espeak-ng, from the activities text of
# the tables, Companion/Sounds/Instructions/<LANG>/). Run after traffic_content.py (which
# adds the tip's text); the output is repeatable.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
res="$root/resources"
# shellcheck source=tools/speech.sh
source "$root/tools/speech.sh"

fx="$res/Sounds/Effects"
mkdir -p "$fx"
sox -R -D -n -r 8000 -c 1 -b 16 "$fx/vehicle_engine_1.wav" synth 1.0 brownnoise lowpass 300 tremolo 22 60 vol 0.4
sox -R -D -n -r 8000 -c 1 -b 16 "$fx/vehicle_break_1.wav" synth 0.6 pinknoise band 2500 600 fade 0.02 0.6 0.3 vol 0.4

key=companion_tips_cross_the_street_peatonal_traffic_light_is_red
activity_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$res/I18N/nuvix_$1.json" "$2"
}
for pair in ES:es EN:en PT:pt AR:ar; do
    dir="${pair%%:*}"
    voice="${pair##*:}"
    speak "$res/Companion/Sounds/Instructions/$dir/$key.wav" "$voice" "$(activity_text "$voice" "$key")"
done
