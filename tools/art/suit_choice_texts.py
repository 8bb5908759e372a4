"""The suit choice game's companion lines in the four text tables (textActivities of
resources/I18N/nuvix_<lang>.json): the introduction and the question of each of the six
places. tools/suit-choice-sounds.sh speaks them."""
import json
import os

import style

# key: (en, es, pt, ar)
LINES = {
    "companion_intro_help_me_take_decision": (
        "Help me choose what to wear!", "¡Ayúdame a elegir qué ponerme!",
        "Ajude-me a escolher o que vestir!", "ساعدني في اختيار ما ألبسه!"),
    "companion_question_context_rain": (
        "It is raining! What do I need to stay dry?", "¡Está lloviendo! ¿Qué necesito para no mojarme?",
        "Está chovendo! Do que preciso para não me molhar?", "إنها تمطر! ماذا أحتاج حتى لا أبتل؟"),
    "companion_question_context_snow": (
        "Brr, it is so cold! What do I put on?", "¡Brr, qué frío hace! ¿Qué me pongo?",
        "Brr, que frio! O que eu visto?", "الجو بارد جدا! ماذا ألبس؟"),
    "companion_question_context_mud": (
        "The path is full of mud! What do I put on my feet?", "¡El camino está lleno de barro! ¿Qué me pongo en los pies?",
        "O caminho está cheio de lama! O que coloco nos pés?", "الطريق مليء بالطين! ماذا ألبس في قدمي؟"),
    "companion_question_context_library": (
        "I am in the library! What do I need to read?", "¡Estoy en la biblioteca! ¿Qué necesito para leer?",
        "Estou na biblioteca! Do que preciso para ler?", "أنا في المكتبة! ماذا أحتاج للقراءة؟"),
    "companion_question_context_kitchen": (
        "It is time to eat! What do I need at the table?", "¡Es hora de comer! ¿Qué necesito en la mesa?",
        "É hora de comer! Do que preciso na mesa?", "حان وقت الأكل! ماذا أحتاج على المائدة؟"),
    "companion_question_context_beach": (
        "Let us swim in the sea! What helps me float?", "¡Vamos a nadar en el mar! ¿Qué me ayuda a flotar?",
        "Vamos nadar no mar! O que me ajuda a flutuar?", "هيا نسبح في البحر! ما الذي يساعدني على الطفو؟"),
}

LANGS = ("en", "es", "pt", "ar")


def main():
    for i, lang in enumerate(LANGS):
        path = os.path.join(style.RESOURCES, "I18N", "nuvix_%s.json" % lang)
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        section = table["textActivities"][0]
        for key, texts in LINES.items():
            section[key] = texts[i]
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(table, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
