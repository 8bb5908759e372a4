#!/usr/bin/env bash
# Makes the login and sign-up screens' spoken clips (espeak-ng, then sox to 8 kHz mono) under
# resources/Companion/Sounds/LogIn SignUp/<LANG>/, one per message, saying the text of the
# message's key in that language's table. Needs espeak-ng, sox and python3. Run from anywhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/speech.sh"
out="$root/resources/Companion/Sounds/LogIn SignUp"
keys=(login_using_account_data login_awesome_lets_play login_write_email_account_recover
      login_done_review_email login_set_up_new_password login_done_now_can_log_in
      sign_up_companion_welcome sign_up_companion_firts_set_email_password
      sign_up_companion_your_data_now_save sign_up_companion_add_name_age
      sign_up_companion_woohoo_nice_name sign_up_companion_now_set_profile_child
      sign_up_companion_choose_learning_goals_child sign_up_companion_nice_selection_learning_goals
      sign_up_companion_choose_nice_color sign_up_companion_awesome_love_color
      sign_up_companion_child_profile_ready sign_up_companion_ok_we_are_ready
      sign_up_companion_lets_start sign_up_companion_account_ready_created
      sign_up_companion_set_languages
      goals_linguistic goals_logical goals_kinesthetic goals_naturalist goals_visual
      goals_musical goals_interpersonal goals_intrapersonal)

for lang in es en pt ar; do
    upper="$(echo "$lang" | tr a-z A-Z)"
    for key in "${keys[@]}"; do
        speak "$out/$upper/$key.wav" "$lang" "$(table_text "$lang" "$key")"
    done
done
