#!/usr/bin/env python3
"""Adds the good-citizen game's texts to the four text tables (keys already there are left
alone): its instructions, street tips and questions under textActivities and the four magic
words under textWords. The clips of the same names come from tools/good-citizen-sounds.sh."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parents[2]
LANGS = ("en", "es", "pt", "ar")

# key: (en, es, pt, ar)
ACTIVITIES = {
    "companion_help_me_to_be_good_citizen": (
        "Let's be good citizens! Help the people of the city",
        "¡Seamos buenos ciudadanos! Ayuda a la gente de la ciudad",
        "Vamos ser bons cidadãos! Ajude as pessoas da cidade",
        "لنكن مواطنين صالحين! ساعد أهل المدينة"),
    "companion_help_me_climb_stairs": (
        "I can't go up the stairs. Can you help me?",
        "No puedo subir las escaleras. ¿Me ayudas?",
        "Não consigo subir a escada. Você me ajuda?",
        "لا أستطيع صعود الدرج. هل تساعدني؟"),
    "companion_help_grandpa_cross_street": (
        "Help grandpa cross the street safely",
        "Ayuda al abuelo a cruzar la calle con cuidado",
        "Ajude o vovô a atravessar a rua com cuidado",
        "ساعد الجد على عبور الشارع بأمان"),
    "companion_what_i_have_to_do_go_hospital": (
        "I need to get to the hospital. Can you push me?",
        "Necesito llegar al hospital. ¿Me empujas?",
        "Preciso chegar ao hospital. Você me empurra?",
        "أحتاج إلى الوصول إلى المستشفى. هل تدفعني؟"),
    "companion_help_me_find_pet_owner": (
        "This puppy is lost. Help me find its owner!",
        "Este perrito está perdido. ¡Ayúdame a encontrar a su dueño!",
        "Este cachorro está perdido. Ajude-me a achar o dono!",
        "هذا الجرو تائه. ساعدني في العثور على صاحبه!"),
    "companion_tips_cross_the_street_peatonal_bridge": (
        "Cross the street on the bridge or at the crossing",
        "Cruza la calle por el puente o por el paso de peatones",
        "Atravesse a rua pela ponte ou pela faixa de pedestres",
        "اعبر الشارع من الجسر أو من ممر المشاة"),
    "companion_tips_cross_the_street_peatonal_traffic_light_is_green": (
        "The light is green: now we can cross",
        "El semáforo está en verde: ahora podemos cruzar",
        "O sinal está verde: agora podemos atravessar",
        "الإشارة خضراء: الآن يمكننا العبور"),
    "companion_tips_cross_the_street_peatonal_traffic_light_is_red": (
        "Wait! The light is red. Cross when it turns green",
        "¡Espera! El semáforo está en rojo. Cruza cuando esté en verde",
        "Espere! O sinal está vermelho. Atravesse quando ficar verde",
        "انتظر! الإشارة حمراء. اعبر عندما تصبح خضراء"),
    "companion_what_should_i_say": (
        "What should I say?",
        "¿Qué debo decir?",
        "O que devo dizer?",
        "ماذا يجب أن أقول؟"),
    "companion_what_should_i_say_after_receive_help": (
        "Someone helped us. What should we say?",
        "Alguien nos ayudó. ¿Qué debemos decir?",
        "Alguém nos ajudou. O que devemos dizer?",
        "ساعدنا أحدهم. ماذا يجب أن نقول؟"),
}
WORDS = {
    "magic_word_please": ("please", "por favor", "por favor", "من فضلك"),
    "magic_word_excuse_me": ("excuse me", "permiso", "com licença", "عفوا"),
    "magic_word_thanks": ("thank you", "gracias", "obrigado", "شكرا"),
    "magic_word_help": ("can I help?", "¿te ayudo?", "posso ajudar?", "هل أساعدك؟"),
}


def add(lines, section, entries):
    """Inserts `"key": "text"` lines at the end of the section's first object."""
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
    add(lines, "textActivities", [(k, v[n]) for k, v in ACTIVITIES.items()])
    add(lines, "textWords", [(k, v[n]) for k, v in WORDS.items()])
    path.write_text("".join(lines), encoding="utf-8")
    json.loads(path.read_text(encoding="utf-8"))
