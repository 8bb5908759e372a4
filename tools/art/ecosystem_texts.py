"""The ecosystems game's texts (K6_LNL_AEC) in the four text tables (resources/I18N/nuvix_<lang>.json):
its two instructions, the five places' names and the eleven facts in textActivities, and the
animal names the tables did not have yet in textNameCharacters. tools/ecosystem-sounds.sh
speaks them."""
import json
import os

import style

LANGS = ("en", "es", "pt", "ar")
# key: (en, es, pt, ar)
ACTIVITIES = {
    "companion_intro_help_me_find_ecosystem_animal": (
        "Let's travel the world! Help me find the animal that lives in each place.",
        "¡Viajemos por el mundo! Ayúdame a encontrar el animal que vive en cada lugar.",
        "Vamos viajar pelo mundo! Ajude-me a encontrar o animal que vive em cada lugar.",
        "لنسافر حول العالم! ساعدني في إيجاد الحيوان الذي يعيش في كل مكان."),
    "companion_what_animal_live_this_place": (
        "Which animal lives in this place?", "¿Qué animal vive en este lugar?", "Que animal vive neste lugar?",
        "أي حيوان يعيش في هذا المكان؟"),
    "savanna": ("The savanna", "La sabana", "A savana", "السافانا"),
    "polar": ("The polar lands", "Las tierras polares", "As terras polares", "الأراضي القطبية"),
    "jungle": ("The jungle", "La selva", "A selva", "الغابة الاستوائية"),
    "marine": ("The sea", "El mar", "O mar", "البحر"),
    "desert": ("The desert", "El desierto", "O deserto", "الصحراء"),
    "companion_tips_ecosystem_deserts_most_challenging": (
        "Deserts are hard places to live: very hot days, cold nights and little water.",
        "Los desiertos son lugares difíciles: días muy calurosos, noches frías y poca agua.",
        "Os desertos são lugares difíceis: dias muito quentes, noites frias e pouca água.",
        "الصحارى أماكن صعبة للعيش: أيام حارة جدا وليال باردة وماء قليل."),
    "companion_tips_ecosystem_deserts_good_location": (
        "Desert animals hide from the sun and come out when it is cool.",
        "Los animales del desierto se esconden del sol y salen cuando hace fresco.",
        "Os animais do deserto se escondem do sol e saem quando está fresco.",
        "تختبئ حيوانات الصحراء من الشمس وتخرج عندما يبرد الجو."),
    "companion_tips_ecosystem_savannas_scarce_vegetation": (
        "Savannas are wide grasslands with only a few trees.",
        "Las sabanas son grandes praderas con pocos árboles.",
        "As savanas são grandes campos com poucas árvores.",
        "السافانا مراع واسعة فيها أشجار قليلة."),
    "companion_tips_ecosystem_many_animals_migrate_out": (
        "When it does not rain, many savanna animals travel far to find water.",
        "Cuando no llueve, muchos animales de la sabana viajan lejos para buscar agua.",
        "Quando não chove, muitos animais da savana viajam longe para achar água.",
        "عندما لا تمطر تسافر حيوانات كثيرة في السافانا بعيدا لتجد الماء."),
    "companion_tips_ecosystem_rainforests_called": (
        "Jungles are also called rainforests, because it rains there almost every day.",
        "Las selvas también se llaman bosques lluviosos, porque allí llueve casi todos los días.",
        "As selvas também são chamadas florestas tropicais, porque lá chove quase todos os dias.",
        "تسمى الغابات الاستوائية أيضا الغابات المطيرة لأن المطر يهطل فيها كل يوم تقريبا."),
    "companion_tips_ecosystem_poles_susface_planet": (
        "The poles are the coldest places on our planet, covered with ice and snow.",
        "Los polos son los lugares más fríos del planeta, cubiertos de hielo y nieve.",
        "Os polos são os lugares mais frios do planeta, cobertos de gelo e neve.",
        "القطبان أبرد مكانين على كوكبنا ويغطيهما الجليد والثلج."),
    "companion_tips_ecosystem_northern_polar_called_arctic": (
        "The land around the North Pole is called the Arctic.",
        "La zona alrededor del Polo Norte se llama Ártico.",
        "A região em volta do Polo Norte se chama Ártico.",
        "تسمى المنطقة حول القطب الشمالي المنطقة القطبية الشمالية."),
    "companion_tips_ecosystem_polar_habitants_very_cold": (
        "Polar animals have thick fur or fat to keep warm in the cold.",
        "Los animales polares tienen pelo grueso o grasa para no pasar frío.",
        "Os animais polares têm pelo grosso ou gordura para não sentir frio.",
        "للحيوانات القطبية فرو كثيف أو دهون لتبقى دافئة في البرد."),
    "companion_tips_ecosystem_ocenas_cover_70_earths_surface": (
        "Oceans cover most of the Earth: seventy parts out of every hundred.",
        "Los océanos cubren la mayor parte de la Tierra: setenta de cada cien partes.",
        "Os oceanos cobrem a maior parte da Terra: setenta de cada cem partes.",
        "تغطي المحيطات معظم الأرض: سبعين جزءا من كل مئة."),
    "companion_tips_ecosystem_did_you_know_70_oxygen": (
        "Did you know? Tiny sea plants make much of the air we breathe.",
        "¿Sabías que las pequeñas plantas del mar hacen gran parte del aire que respiramos?",
        "Você sabia? As pequenas plantas do mar fazem grande parte do ar que respiramos.",
        "هل تعلم؟ نباتات البحر الصغيرة تصنع كثيرا من الهواء الذي نتنفسه."),
    "companion_tips_ecosystem_ocenas_two_thirds_our_planet": (
        "If you look at our planet from space, you see mostly blue sea.",
        "Si miras nuestro planeta desde el espacio, ves sobre todo mar azul.",
        "Se você olhar nosso planeta do espaço, verá principalmente mar azul.",
        "إذا نظرت إلى كوكبنا من الفضاء ترى في الغالب بحرا أزرق."),
}
NAMES = {
    "lizard": ("Lizard", "Lagartija", "Lagartixa", "سحلية"),
    "lion": ("Lion", "León", "Leão", "أسد"),
    "zebra": ("Zebra", "Cebra", "Zebra", "حمار وحشي"),
    "monkey": ("Monkey", "Mono", "Macaco", "قرد"),
    "frog_s": ("Frog", "Rana", "Sapo", "ضفدع"),
    "turtle": ("Turtle", "Tortuga", "Tartaruga", "سلحفاة"),
    "dolphin": ("Dolphin", "Delfín", "Golfinho", "دلفين"),
    "sealion": ("Sea lion", "León marino", "Leão-marinho", "أسد البحر"),
}


def main():
    for i, lang in enumerate(LANGS):
        path = os.path.join(style.RESOURCES, "I18N", "nuvix_%s.json" % lang)
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        for key, texts in ACTIVITIES.items():
            table["textActivities"][0][key] = texts[i]
        names = table["textNameCharacters"][0]
        for key, texts in NAMES.items():
            names.setdefault(key, texts[i])
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(table, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
