#!/usr/bin/env bash
# Makes the xylophone's bar notes under resources/AssetBundle/Xylophone/Sounds/Notes/ and in
# the bundle folder activities/xylophone/sounds/notes/: DO RE MI FA SOL LA SI from C4 and
# DO_minus, the high C, as short struck tones (sox, 22 kHz mono, repeatable).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/AssetBundle/Xylophone/Sounds/Notes"
bundle="$root/resources/AssetBundlesSource/activities/xylophone/sounds/notes"
mkdir -p "$out" "$bundle"
names=(DO RE MI FA SOL LA SI DO_minus)
notes=(C4 D4 E4 F4 G4 A4 B4 C5)
for i in "${!names[@]}"; do
    # A plucked tone with a fast attack and a ringing decay, like a struck bar.
    sox -n -r 22050 -c 1 -b 16 "$out/${names[$i]}.wav" synth 1.2 pluck "${notes[$i]}" fade q 0.005 1.2 1.0 vol 0.8
    cp "$out/${names[$i]}.wav" "$bundle/${names[$i]}.wav"
done
