#!/usr/bin/env bash
# Makes the picture stories' clips (espeak-ng, then sox to 8 kHz mono): every page, keyword,
# question and option of the eight stories in es, en, ar and pt (stories/<id>/<lang>/sounds/),
# the question screens' companion lines (stories/common/<lang>/), the letters "A" to "D"
# (sounds/letters/<lang>/), all under resources/AssetBundlesSource/ (the built-in story
# folders link there; tools/art/story_content.py makes the links), and by sox alone the
# built-in "dummySound" (a short silence played for a missing clip) and the page-turn and
# keyword-bubble sounds under resources/Sounds/Story/. The numbers "1" to "6" are the built-in
# ones of tools/counting-sounds.sh. Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
src="$root/resources/AssetBundlesSource"
while IFS=$'\t' read -r path voice text; do
    speak "$src/$path" "$voice" "$text" 8 140
done < <(/usr/bin/python3 "$root/tools/art/story_clips.py")

sox -R -n -r 8000 -c 1 -b 8 "$root/resources/dummySound.wav" trim 0 0.5
mkdir -p "$root/resources/Sounds/Story"
# A soft paper swish.
sox -R -n -r 8000 -c 1 -b 16 "$root/resources/Sounds/Story/page_turn.wav" synth 0.35 pinknoise \
    highpass 900 lowpass 3000 vol 0.35 fade q 0.05 0.35 0.2
# A small rising bloop.
sox -R -n -r 8000 -c 1 -b 16 "$root/resources/Sounds/Story/bubble.wav" synth 0.18 sine 500:1100 \
    vol 0.4 fade q 0.01 0.18 0.08
