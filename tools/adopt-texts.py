#!/usr/bin/env python3
"""Adds the lost-pet search's texts to the four text tables (once: keys already there are
left alone): the companion's lines under textActivities, each option's words under
"companion_home_adopt_" + its id, and the map button's word under textUI."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
LANGS = ("en", "es", "pt", "ar")
P = "companion_home_adopt_"

# key: (en, es, pt, ar)
LINES = {
    P + "intro_you_have_a_mission": (
        "We have a mission! Six pets are lost in the city. Let's find them and help them.",
        "¡Tenemos una misión! Seis mascotas están perdidas en la ciudad. Vamos a encontrarlas y ayudarlas.",
        "Temos uma missão! Seis bichinhos estão perdidos na cidade. Vamos encontrá-los e ajudá-los.",
        "لدينا مهمة! ستة حيوانات أليفة ضائعة في المدينة. لنجدها ونساعدها."),
    P + "move_with_joystick": (
        "Walk with the joystick. Open the map to see where they are.",
        "Camina con el joystick. Abre el mapa para ver dónde están.",
        "Caminhe com o joystick. Abra o mapa para ver onde estão.",
        "امشِ بعصا التحكم. افتح الخريطة لترى أين هي."),
    P + "pet_is_too_far": ("That pet is too far away. Walk closer!", "Esa mascota está muy lejos. ¡Acércate más!",
                           "Esse bichinho está muito longe. Chegue mais perto!", "هذا الحيوان بعيد جدا. اقترب أكثر!"),
    P + "select_best_option": ("What is the best thing to do?", "¿Qué es lo mejor que podemos hacer?",
                               "Qual é a melhor coisa a fazer?", "ما هو أفضل شيء نفعله؟"),
    P + "pet_message_found_pet": ("You found a lost pet! It looks sad.", "¡Encontraste una mascota perdida! Se ve triste.",
                                  "Você encontrou um bichinho perdido! Ele parece triste.",
                                  "وجدت حيوانا أليفا ضائعا! يبدو حزينا."),
    P + "pet_message_found_cat": ("You found a lost cat! It looks sad.", "¡Encontraste un gato perdido! Se ve triste.",
                                  "Você encontrou um gato perdido! Ele parece triste.", "وجدت قطة ضائعة! تبدو حزينة."),
    P + "pet_message_found_dog": ("You found a lost dog! It looks sad.", "¡Encontraste un perro perdido! Se ve triste.",
                                  "Você encontrou um cachorro perdido! Ele parece triste.", "وجدت كلبا ضائعا! يبدو حزينا."),
    "companion_oh_no_times_up_try_again": ("Oh no, time is up! Let's try again.", "¡Oh no, se acabó el tiempo! Intentémoslo otra vez.",
                                           "Ah não, o tempo acabou! Vamos tentar de novo.", "يا إلهي، انتهى الوقت! لنحاول مرة أخرى."),
}

OPTIONS = {
    "bad_1": ("Take it home without asking", "Llevarlo a casa sin preguntar", "Levar para casa sem perguntar",
              "آخذه إلى البيت دون أن أسأل"),
    "good_1": ("Ask a volunteer for help", "Pedir ayuda a un voluntario", "Pedir ajuda a um voluntário",
               "أطلب المساعدة من متطوع"),
    "good_2": ("Carry it gently in a pet carrier", "Llevarlo con cuidado en un transportín",
               "Levar com cuidado numa caixa de transporte", "أحمله بلطف في صندوق نقل"),
    "bad_2": ("Tie it to a tree", "Atarlo a un árbol", "Amarrar numa árvore", "أربطه بشجرة"),
    "good_3": ("Talk to it softly", "Hablarle con cariño", "Falar com carinho", "أكلمه بلطف"),
    "good_4": ("Take it to the vet", "Llevarlo al veterinario", "Levar ao veterinário", "آخذه إلى الطبيب البيطري"),
    "bad_3": ("Leave it alone at the pet hospital door", "Dejarlo solo en la puerta del hospital",
              "Deixar sozinho na porta do hospital", "أتركه وحده عند باب المستشفى"),
    "good_5": ("Ask a grown-up for help", "Pedir ayuda a un adulto", "Pedir ajuda a um adulto", "أطلب المساعدة من شخص كبير"),
    "good_6": ("Take it to the vet", "Llevarlo al veterinario", "Levar ao veterinário", "آخذه إلى الطبيب البيطري"),
    "bad_4": ("Tie it to a tree", "Atarlo a un árbol", "Amarrar numa árvore", "أربطه بشجرة"),
    "good_7": ("Look for a name on its collar", "Buscar un nombre en su collar", "Procurar um nome na coleira",
               "أبحث عن اسم على طوقه"),
    "bad_5": ("Give it candy", "Darle caramelos", "Dar doces", "أعطيه حلوى"),
    "bad_6": ("Pull its paw", "Tirarle de la pata", "Puxar a pata", "أشد مخلبه"),
    "good_8": ("Stroke it gently", "Acariciarlo con suavidad", "Fazer carinho com cuidado", "أمسح عليه بلطف"),
    "good_9": ("Check that it is healthy", "Revisar que esté sano", "Ver se está saudável", "أتأكد أنه بصحة جيدة"),
    "good_10": ("Dry it with care", "Secarlo con cuidado", "Secar com cuidado", "أجففه بعناية"),
    "good_11": ("Give it love", "Darle cariño", "Dar carinho", "أعطيه الحب"),
    "good_12": ("Look for its collar tag", "Buscar la placa de su collar", "Procurar a plaquinha da coleira",
                "أبحث عن بطاقة طوقه"),
    "good_13": ("Lift it gently out of the bin", "Sacarlo con cuidado del cubo", "Tirar com cuidado do lixo",
                "أخرجه بلطف من سلة المهملات"),
    "good_14": ("Give it a bath", "Darle un baño", "Dar um banho", "أحممه"),
    "bad_7": ("Let it eat from the bin", "Dejar que coma de la basura", "Deixar comer do lixo", "أتركه يأكل من القمامة"),
    "good_15": ("Put up a lost pet poster", "Poner un cartel de mascota perdida", "Colar um cartaz de bichinho perdido",
                "أعلق ملصق حيوان ضائع"),
    "good_16": ("Call an animal shelter", "Llamar a un refugio de animales", "Ligar para um abrigo de animais",
                "أتصل بملجأ للحيوانات"),
    "good_17": ("Check that it is well", "Revisar que esté bien", "Ver se está bem", "أتأكد أنه بخير"),
    "bad_8": ("Chase it", "Perseguirlo", "Correr atrás dele", "أطارده"),
    "good_18": ("Give it fresh water", "Darle agua fresca", "Dar água fresca", "أعطيه ماء نظيفا"),
    "bad_9": ("Give it a hamburger", "Darle una hamburguesa", "Dar um hambúrguer", "أعطيه هامبرغر"),
    "good_19": ("Ask a volunteer for help", "Pedir ayuda a un voluntario", "Pedir ajuda a um voluntário",
                "أطلب المساعدة من متطوع"),
    "good_20": ("Take it to the vet", "Llevarlo al veterinario", "Levar ao veterinário", "آخذه إلى الطبيب البيطري"),
    "good_21": ("Give it dog food", "Darle comida para perros", "Dar ração de cachorro", "أعطيه طعام الكلاب"),
    "good_22": ("Check that it is healthy", "Revisar que esté sano", "Ver se está saudável", "أتأكد أنه بصحة جيدة"),
    "good_23": ("Adopt it and love it", "Adoptarlo y quererlo", "Adotar e dar amor", "أتبناه وأحبه"),
    "good_24": ("Feed it with care", "Alimentarlo con cuidado", "Alimentar com cuidado", "أطعمه بعناية"),
    "bad_10": ("Pull its tail", "Tirarle de la cola", "Puxar o rabo", "أشد ذيله"),
}

UI = {"ui_map": ("Map", "Mapa", "Mapa", "الخريطة")}


def add(lines, section, entries):
    start = lines.index(f'  "{section}": [\n')
    end = next(i for i in range(start, len(lines)) if lines[i] == "    }\n")
    present = set(json.loads("{" + "".join(lines[start + 2:end]).rstrip().rstrip(",") + "}"))
    new = [(k, v) for k, v in entries if k not in present]
    if not new:
        return
    if not lines[end - 1].rstrip().endswith(","):
        lines[end - 1] = lines[end - 1].rstrip("\n") + ",\n"
    text = [f"      {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)},\n" for k, v in new]
    text[-1] = text[-1].rstrip(",\n") + "\n"
    lines[end:end] = text


if __name__ == "__main__":
    for n, lang in enumerate(LANGS):
        path = root / "resources" / "I18N" / f"nuvix_{lang}.json"
        lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
        entries = [(k, v[n]) for k, v in LINES.items()] + [(P + k, v[n]) for k, v in OPTIONS.items()]
        add(lines, "textActivities", entries)
        add(lines, "textUI", [(k, v[n]) for k, v in UI.items()])
        path.write_text("".join(lines), encoding="utf-8")
        json.loads(path.read_text(encoding="utf-8"))
