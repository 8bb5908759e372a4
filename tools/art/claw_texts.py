"""The emotion claw's companion lines (S1G7_GME_EPN) in the four text tables (textActivities
of resources/I18N/nuvix_<lang>.json): the intro and the two requests. tools/claw-sounds.sh
speaks them."""
import json
import os

import style

LANGS = ("en", "es", "pt", "ar")
# key: (en, es, pt, ar)
LINES = {
    "companion_help_me_arrange_emotions": (
        "Help me sort the emotions! Move the claw and press the button to pick one up.",
        "¡Ayúdame a ordenar las emociones! Mueve la garra y pulsa el botón para tomar una.",
        "Ajude-me a organizar as emoções! Mova a garra e aperte o botão para pegar uma.",
        "ساعدني في ترتيب المشاعر! حرك المخلب واضغط الزر لتلتقط واحدة."),
    "companion_arrange_positive_emotion": (
        "Find a positive emotion!", "¡Busca una emoción positiva!", "Encontre uma emoção positiva!",
        "ابحث عن شعور إيجابي!"),
    "companion_arrange_negative_emotion": (
        "Find a negative emotion!", "¡Busca una emoción negativa!", "Encontre uma emoção negativa!",
        "ابحث عن شعور سلبي!"),
}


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
