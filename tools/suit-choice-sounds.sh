#!/usr/bin/env bash
# Makes the suit choice game's clips (repeatable). With sox: the places' ambient loops
# "rain", "wind", "birds" and "waves", built-in under
# resources/AssetBundle/Context/Ambient/<name>/ (the bundles sounds/ambient/<name> link to
# them). With espeak-ng: the introduction and the six questions of tools/art/suit_choice_texts.py
# under resources/AssetBundle/Context/Sounds/<LANG>/, beside the option names (the bundles
# activities/pk4_lli_scc_sounds/<lang> link to those folders). Needs sox, espeak-ng and
# python3. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
ambient="$root/resources/AssetBundle/Context/Ambient"
mkdir -p "$ambient"/{rain,wind,birds,waves}
# Rain: soft hiss; wind: low noise swelling; waves: noise rolling in and out; birds: chirps.
sox -R -n -r 8000 -c 1 -b 8 "$ambient/rain/rain.wav" synth 3 pinknoise highpass 1200 vol 0.25 fade 0.2 3 0.2
sox -R -n -r 8000 -c 1 -b 8 "$ambient/wind/wind.wav" synth 3 brownnoise tremolo 0.4 60 lowpass 700 vol 0.4 fade 0.3 3 0.3
sox -R -n -r 8000 -c 1 -b 8 "$ambient/waves/waves.wav" synth 4 pinknoise tremolo 0.25 90 lowpass 1000 vol 0.35 fade 0.3 4 0.3
tmp="$(mktemp -d)"
sox -R -n -r 8000 -c 1 -b 8 "$tmp/c1.wav" synth 0.08 sine 2600-3400 vol 0.2 fade 0.005 0.08 0.03
sox -R -n -r 8000 -c 1 -b 8 "$tmp/c2.wav" synth 0.06 sine 3200-2500 vol 0.2 fade 0.005 0.06 0.03
sox -R -n -r 8000 -c 1 -b 8 "$tmp/rest.wav" trim 0 0.7
sox -R -n -r 8000 -c 1 -b 8 "$tmp/short.wav" trim 0 0.12
sox -R "$tmp/c1.wav" "$tmp/short.wav" "$tmp/c2.wav" "$tmp/rest.wav" "$tmp/c1.wav" "$tmp/c1.wav" "$tmp/rest.wav" \
    "$ambient/birds/birds.wav"
rm -rf "$tmp"
keys="$(cd "$root/tools/art" && /usr/bin/python3 -c 'import suit_choice_texts; print(" ".join(suit_choice_texts.LINES))')"
section_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$root/resources/AssetBundle/Context/Sounds/$upper"
    for key in $keys; do
        speak "$out/$key.wav" "$lang" "$(section_text "$lang" textActivities "$key")" 8 150
    done
done
