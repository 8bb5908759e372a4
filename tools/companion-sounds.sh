#!/usr/bin/env bash
# Makes the companion's built-in voice clips (espeak-ng) and the activity effect sounds (sox)
# under resources/. Needs the Debian packages espeak-ng and sox. Run from anywhere.
set -euo pipefail
res="$(cd "$(dirname "$0")/.." && pwd)/resources"

# say <file.wav> <espeak voice> <text>: mono 16-bit at 22050 Hz.
say() {
    mkdir -p "$(dirname "$1")"
    espeak-ng -v "$2" -s 150 -w "$1.tmp.wav" "$3"
    sox "$1.tmp.wav" -r 22050 -c 1 -b 16 "$1"
    rm -f "$1.tmp.wav"
}

specials="$res/Companion/Sounds/Congrats Specials"

# The hello clip of CompanionConstants::HELLO_SOUND_PATH, in each language's folder.
say "$res/Sounds/ES/Test/Teacher/Names/name_robot.wav" es "¡Hola! Soy tu amigo robot."
say "$res/Sounds/EN/Test/Teacher/Names/name_robot.wav" en "Hello! I am your robot friend."
say "$res/Sounds/PT/Test/Teacher/Names/name_robot.wav" pt "Olá! Eu sou o seu amigo robô."
say "$res/Sounds/AR/Test/Teacher/Names/name_robot.wav" ar "مرحبا! أنا صديقك الروبوت."

# Everyday congratulations, named by their text keys and saying the texts of the tables.
congrats="$res/Companion/Sounds/Congrats"
say "$congrats/ES/companion_great.wav" es "¡Genial!"
say "$congrats/ES/companion_very_good.wav" es "¡Muy bien!"
say "$congrats/ES/companion_fantastic.wav" es "¡Fantástico!"
say "$congrats/EN/companion_great.wav" en "Great!"
say "$congrats/EN/companion_very_good.wav" en "Very good!"
say "$congrats/EN/companion_fantastic.wav" en "Fantastic!"
say "$congrats/PT/companion_great.wav" pt "Ótimo!"
say "$congrats/PT/companion_very_good.wav" pt "Muito bem!"
say "$congrats/PT/companion_fantastic.wav" pt "Fantástico!"
say "$congrats/AR/companion_great.wav" ar "رائع!"
say "$congrats/AR/companion_very_good.wav" ar "أحسنت!"
say "$congrats/AR/companion_fantastic.wav" ar "مذهل!"

# Specials, listed in this order: new record, activity completed, game completed.
say "$specials/ES/1_new_record.wav" es "¡Nuevo récord!"
say "$specials/ES/2_activity_completed.wav" es "¡Completaste la actividad!"
say "$specials/ES/3_game_completed.wav" es "¡Terminaste el juego!"
say "$specials/EN/1_new_record.wav" en "A new record!"
say "$specials/EN/2_activity_completed.wav" en "You completed the activity!"
say "$specials/EN/3_game_completed.wav" en "You finished the game!"
say "$specials/PT/1_new_record.wav" pt "Novo recorde!"
say "$specials/PT/2_activity_completed.wav" pt "Você completou a atividade!"
say "$specials/PT/3_game_completed.wav" pt "Você terminou o jogo!"
say "$specials/AR/1_new_record.wav" ar "رقم قياسي جديد!"
say "$specials/AR/2_activity_completed.wav" ar "أكملت النشاط!"
say "$specials/AR/3_game_completed.wav" ar "أنهيت اللعبة!"

# Effects: a rising chime, a low buzz, a short fanfare and a longer one.
fx="$res/Companion/Sounds/Effects"
mkdir -p "$fx"
sox -n -r 22050 -c 1 -b 16 "$fx/success.wav" synth 0.12 sine 660 : synth 0.2 sine 990 fade 0 0.2 0.1
sox -n -r 22050 -c 1 -b 16 "$fx/wrong.wav" synth 0.35 square 150 vol 0.4 fade 0 0.35 0.1
sox -n -r 22050 -c 1 -b 16 "$fx/level_completed.wav" \
    synth 0.15 sine 523 : synth 0.15 sine 659 : synth 0.3 sine 784 fade 0 0.3 0.15
sox -n -r 22050 -c 1 -b 16 "$fx/activity_completed.wav" \
    synth 0.15 sine 523 : synth 0.15 sine 659 : synth 0.15 sine 784 : synth 0.5 sine 1047 fade 0 0.5 0.3
