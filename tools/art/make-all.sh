#!/usr/bin/env bash
# Re-makes every picture the game ships, in place under resources/: installs the authoring
# packages first (tools/art/deps.sh), then runs each picture script with Debian's Python.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/deps.sh"
py=/usr/bin/python3
for script in language_icons signup_option_pictures hint_pictures preview_pictures models world_content recycling_content counting_content criteria_content face_content colour_content ride_content portal_icons ui_sprites letter_templates intro_frames pet_content story_content; do
  echo "art: $script"
  "$py" "$here/$script.py"
done
echo "art: story-sounds"
"$here/../story-sounds.sh"
echo "art: xylophone_content"
"$py" "$here/xylophone_content.py"
echo "art: ride_sounds"
"$here/ride_sounds.sh"
echo "art: parents"
"$py" "$here/parents/pictures.py"
"$py" "$here/parents/icons.py"
"$here/parents/sounds.sh"
echo "art: tracing_content"
"$py" "$here/tracing_content.py"
echo "art: cursive_content"
"$py" "$here/cursive_content.py"
echo "art: coding_blocks"
"$py" "$here/coding_blocks.py"
echo "art: cells_content"
"$py" "$here/cells_content.py"
"$here/../cells-sounds.sh"
echo "art: letter_filling"
"$py" "$here/letter_filling.py"
"$here/../letter-filling-sounds.sh"
echo "art: passport_content"
"$py" "$here/passport_content.py"
"$here/../../resources/Passports/make-sounds.sh"
echo "art: answer_buttons"
"$py" "$here/answer_buttons.py"
"$here/../answer-button-sounds.sh"
