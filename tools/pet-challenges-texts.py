#!/usr/bin/env python3
"""Adds the pet challenges' texts to the four text tables under textActivities (once: keys
already there are left alone): the runner's instruction and cheer, the bath's lines and its
card words with their praise."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
LANGS = ("en", "es", "pt", "ar")

# key: (en, es, pt, ar)
TEXTS = {
    "companion_control_player_dodge_obstacles": (
        "Swipe to change lanes and jump. Dodge the obstacles and pick up the coins!",
        "¡Desliza para cambiar de carril y saltar. Esquiva los obstáculos y recoge las monedas!",
        "Deslize para mudar de pista e pular. Desvie dos obstáculos e pegue as moedas!",
        "اسحب لتغيير المسار والقفز. تجنب العوائق واجمع العملات!"),
    "companion_expression_lets_go": ("Let's go!", "¡Vamos!", "Vamos lá!", "هيا بنا!"),
    "companion_pet_shower_intro": (
        "Oh no, our pet is very dirty! Let's give it a bath.",
        "¡Oh no, nuestra mascota está muy sucia! Vamos a darle un baño.",
        "Ah não, nosso bichinho está muito sujo! Vamos dar um banho nele.",
        "يا إلهي، حيواننا الأليف متسخ جدا! لنحممه."),
    "companion_pet_shower_1": ("First, what do we need to turn on the water?",
                               "Primero, ¿qué necesitamos para abrir el agua?",
                               "Primeiro, do que precisamos para abrir a água?",
                               "أولا، ماذا نحتاج لفتح الماء؟"),
    "companion_pet_shower_2": ("Now, what do we use to wash its fur?", "Ahora, ¿con qué lavamos su pelo?",
                               "Agora, com o que lavamos o pelo?", "الآن، بماذا نغسل فروه؟"),
    "companion_pet_shower_3": ("What do we use to scrub it clean?", "¿Con qué lo frotamos para limpiarlo?",
                               "Com o que esfregamos para limpar?", "بماذا نفركه لننظفه؟"),
    "companion_pet_shower_4": ("It is all wet! What do we use to dry it?", "¡Está todo mojado! ¿Con qué lo secamos?",
                               "Está todo molhado! Com o que secamos?", "إنه مبلل كله! بماذا نجففه؟"),
    "companion_pet_shower_5": ("Last, what do we use to brush its fur?", "Por último, ¿con qué peinamos su pelo?",
                               "Por último, com o que penteamos o pelo?", "أخيرا، بماذا نمشط فروه؟"),
    "faucet": ("Faucet", "Grifo", "Torneira", "صنبور"),
    "sponge": ("Sponge", "Esponja", "Esponja", "إسفنجة"),
    "hair_comb": ("Comb", "Peine", "Pente", "مشط"),
    "shampoo": ("Shampoo", "Champú", "Xampu", "شامبو"),
    "towel": ("Towel", "Toalla", "Toalha", "منشفة"),
    "faucet_correct": ("Very good! The water is on.", "¡Muy bien! El agua está abierta.",
                       "Muito bem! A água está aberta.", "أحسنت! الماء مفتوح."),
    "shampoo_correct": ("Great! Lots of bubbles.", "¡Genial! Muchas burbujas.", "Ótimo! Muitas bolhas.",
                        "رائع! فقاعات كثيرة."),
    "sponge_correct": ("Well done! Now it is clean.", "¡Bien hecho! Ya está limpio.", "Muito bem! Agora está limpo.",
                       "أحسنت! الآن هو نظيف."),
    "towel_correct": ("Good! Now it is dry.", "¡Bien! Ya está seco.", "Bom! Agora está seco.", "جيد! الآن هو جاف."),
    "hair_comb_correct": ("Beautiful! Our pet is ready.", "¡Precioso! Nuestra mascota está lista.",
                          "Lindo! Nosso bichinho está pronto.", "جميل! حيواننا الأليف جاهز."),
}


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


for n, lang in enumerate(LANGS):
    path = root / "resources" / "I18N" / f"nuvix_{lang}.json"
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    add(lines, "textActivities", [(k, v[n]) for k, v in TEXTS.items()])
    path.write_text("".join(lines), encoding="utf-8")
    json.loads(path.read_text(encoding="utf-8"))
