#!/usr/bin/env bash
# Makes the DJ game's clips: for each of the 14 genres a 3 s sample and a 10 s party track
# (sox synths: a repeated bar whose pitch follows the genre's tone and whose tempo its speed),
# built-in under resources/AssetBundle/K5_LML_DJG/ ("<id>", "Music/<id>") and in the bundle
# folder activities/k5_lml_djg/ ("samples/<id>", "music/<id>"); and per language (espeak-ng)
# the instructions, the tone clips "acute" and "grave" and the spoken genre names, built-in
# under Companion/Instructions/Sounds/<LANG>/, Music Genres/Tones/<LANG>/ and Music
# Genres/Names/<LANG>/, and in activities/k5_lml_djg_sounds/<lang>/ (names under
# "names/<LANG>/", tones under "tones/"). Needs espeak-ng and sox. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
table() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]][0][sys.argv[3]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2" "$3"
}
res="$root/resources/AssetBundle"
bundle="$root/resources/AssetBundlesSource/activities/k5_lml_djg"
sounds="$root/resources/AssetBundlesSource/activities/k5_lml_djg_sounds"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# id, synth, base note frequency (low genres under 260 Hz, high ones over 500), beat seconds.
genres=(
    "electronic square 130 0.16" "samba pluck 196 0.13" "pop triangle 220 0.2" "folk pluck 165 0.2"
    "relaxation sine 110 0.4" "rockandroll sawtooth 660 0.15" "classical triangle 880 0.3"
    "jazz square 587 0.32" "joropo pluck 784 0.13" "hiphop sawtooth 523 0.2"
    "rock sawtooth 523 0.18" "tango triangle 147 0.25" "rockmetal square 622 0.12" "soul sine 196 0.3"
)
mkdir -p "$res/K5_LML_DJG/Music" "$bundle/samples" "$bundle/music"
for g in "${genres[@]}"; do
    read -r id synth base beat <<<"$g"
    # One bar: eight notes of a small tune over the base, a rest on the sixth.
    parts=()
    i=0
    for step in 0 4 7 12 7 -1 4 0; do
        f="$tmp/$id-$i.wav"
        if [[ "$step" == -1 ]]; then
            sox -R -n -r 8000 -c 1 -b 8 "$f" trim 0 "$beat"
        else
            freq="$(python3 -c "print(round($base * 2 ** ($step / 12), 2))")"
            sox -R -n -r 8000 -c 1 -b 8 "$f" synth "$beat" "$synth" "$freq" fade 0 "$beat" 0.05 vol 0.6
        fi
        parts+=("$f")
        i=$((i + 1))
    done
    sox -R "${parts[@]}" "$tmp/$id-bar.wav"
    sox -R "$tmp/$id-bar.wav" "$tmp/$id-long.wav" repeat 40
    sox -R "$tmp/$id-long.wav" "$res/K5_LML_DJG/$id.wav" trim 0 3 fade 0 3 0.2
    sox -R "$tmp/$id-long.wav" "$res/K5_LML_DJG/Music/$id.wav" trim 0 10 fade 0 10 0.5
    cp "$res/K5_LML_DJG/$id.wav" "$bundle/samples/$id.wav"
    cp "$res/K5_LML_DJG/Music/$id.wav" "$bundle/music/$id.wav"
done

messages=(companion_intro_help_me_recognize_musical_genres companion_what_musical_genre
    companion_intro_help_me_recognize_music_tone companion_choose_grave_sound companion_choose_acute_sound)
for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    out="$sounds/$lang"
    mkdir -p "$out/tones" "$out/names/$upper"
    for key in "${messages[@]}"; do
        speak "$res/Companion/Instructions/Sounds/$upper/$key.wav" "$lang" "$(table "$lang" textActivities "$key")" 8 145
        cp "$res/Companion/Instructions/Sounds/$upper/$key.wav" "$out/$key.wav"
    done
    speak "$res/Music Genres/Tones/$upper/acute.wav" "$lang" "$(table "$lang" textActivities music_tone_high)" 8 140
    speak "$res/Music Genres/Tones/$upper/grave.wav" "$lang" "$(table "$lang" textActivities music_tone_low)" 8 140
    cp "$res/Music Genres/Tones/$upper/acute.wav" "$res/Music Genres/Tones/$upper/grave.wav" "$out/tones/"
    for g in "${genres[@]}"; do
        read -r id _ <<<"$g"
        speak "$res/Music Genres/Names/$upper/$id.wav" "$lang" "$(table "$lang" textNameCharacters "$id")" 8 140
        cp "$res/Music Genres/Names/$upper/$id.wav" "$out/names/$upper/$id.wav"
    done
done
