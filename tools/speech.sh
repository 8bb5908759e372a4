# Shared by the clip scripts (sourced, not run): speech by espeak-ng, converted by sox.
# The sourcing script sets `root` to the project folder.

# speak <file.wav> <espeak voice> <text> [bits] [speed]: an 8 kHz mono clip, the same on every run.
speak() {
    local out="$1" voice="$2" text="$3" bits="${4:-16}" speed="${5:-150}" tmp
    mkdir -p "$(dirname "$out")"
    tmp="$(mktemp --suffix=.wav)"
    espeak-ng -v "$voice" -s "$speed" -w "$tmp" "$text"
    sox -R "$tmp" -r 8000 -c 1 -b "$bits" "$out"
    rm -f "$tmp"
}

# table_text <lang> <key>: the interface text of the key in that language's table.
table_text() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["textUI"][0][sys.argv[2]])' \
        "$root/resources/I18N/nuvix_$1.json" "$2"
}
