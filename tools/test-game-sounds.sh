#!/usr/bin/env bash
# Makes the test game's instruction clips (tests/support/activity, built into the test-games
# executable): resources/Tests/Sounds/TestGame/<LANG>/test_game_intro and test_game_question,
# the texts of those keys in each language's table (textActivities), spoken by espeak-ng and
# converted by sox to 8 kHz mono 16-bit WAV. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textActivities"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
for lang in es en ar pt; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$root/resources/Tests/Sounds/TestGame/$upper"
    for key in test_game_intro test_game_question; do
        speak "$out/$key.wav" "$lang" "$(table "$lang" "$key")"
    done
done
