#!/usr/bin/env python3
"""Adds the vet visit's texts to the four text tables (once: keys already there are left
alone): the companion's lines under textActivities and the five body parts' names under
textNameCharacters."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
LANGS = ("en", "es", "pt", "ar")

# key: (en, es, pt, ar)
LINES = {
    "companion_pet_vet_steps_intro": (
        "Welcome to the vet! Let's check our friend from head to paws. Drag each name to its body part.",
        "¡Bienvenidos al veterinario! Revisemos a nuestro amigo de la cabeza a las patas. Arrastra cada nombre a su parte del cuerpo.",
        "Bem-vindos ao veterinário! Vamos examinar nosso amigo da cabeça às patas. Arraste cada nome até a parte do corpo.",
        "مرحبا بكم عند الطبيب البيطري! لنفحص صديقنا من الرأس إلى الأقدام. اسحب كل اسم إلى جزء الجسم."),
    "companion_drag_pet_part": ("Drag the name", "Arrastra el nombre", "Arraste o nome", "اسحب الاسم"),
    "ears_correct": (
        "The ears! We clean them gently with a soft cloth, never with sticks.",
        "¡Las orejas! Las limpiamos con cuidado con un paño suave, nunca con palitos.",
        "As orelhas! Limpamos com cuidado com um pano macio, nunca com cotonetes.",
        "الأذنان! ننظفهما بلطف بقطعة قماش ناعمة، وليس بالأعواد أبدا."),
    "eyes_correct": (
        "The eyes! They should be bright and clean. The vet checks them.",
        "¡Los ojos! Deben estar brillantes y limpios. El veterinario los revisa.",
        "Os olhos! Devem estar brilhantes e limpos. O veterinário examina.",
        "العينان! يجب أن تكونا لامعتين ونظيفتين. الطبيب البيطري يفحصهما."),
    "mouth_correct": (
        "The mouth! Healthy teeth need good food and a pet toothbrush.",
        "¡La boca! Los dientes sanos necesitan buena comida y un cepillo para mascotas.",
        "A boca! Dentes saudáveis precisam de boa comida e uma escova para bichinhos.",
        "الفم! الأسنان الصحية تحتاج إلى طعام جيد وفرشاة أسنان للحيوانات."),
    "paws_correct": (
        "The paws! We keep the nails short and the pads clean.",
        "¡Las patas! Mantenemos las uñas cortas y las almohadillas limpias.",
        "As patas! Mantemos as unhas curtas e as almofadinhas limpas.",
        "الأقدام! نبقي الأظافر قصيرة والوسائد نظيفة."),
    "fur_correct": (
        "The fur! We brush it often so it stays soft and shiny.",
        "¡El pelaje! Lo cepillamos a menudo para que esté suave y brillante.",
        "O pelo! Escovamos sempre para ficar macio e brilhante.",
        "الفرو! نمشطه كثيرا ليبقى ناعما ولامعا."),
    "companion_pet_vet_completed": (
        "Well done! Our friend is healthy and happy. Thank you for taking care of it!",
        "¡Muy bien! Nuestro amigo está sano y feliz. ¡Gracias por cuidarlo!",
        "Muito bem! Nosso amigo está saudável e feliz. Obrigado por cuidar dele!",
        "أحسنت! صديقنا بصحة جيدة وسعيد. شكرا لأنك اعتنيت به!"),
}

NAMES = {
    "ears": ("Ears", "Orejas", "Orelhas", "الأذنان"),
    "eyes": ("Eyes", "Ojos", "Olhos", "العينان"),
    "mouth": ("Mouth", "Boca", "Boca", "الفم"),
    "paws": ("Paws", "Patas", "Patas", "الأقدام"),
    "fur": ("Fur", "Pelaje", "Pelo", "الفرو"),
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


if __name__ == "__main__":
    for n, lang in enumerate(LANGS):
        path = root / "resources" / "I18N" / f"nuvix_{lang}.json"
        lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
        add(lines, "textActivities", [(k, v[n]) for k, v in LINES.items()])
        add(lines, "textNameCharacters", [(k, v[n]) for k, v in NAMES.items()])
        path.write_text("".join(lines), encoding="utf-8")
        json.loads(path.read_text(encoding="utf-8"))
