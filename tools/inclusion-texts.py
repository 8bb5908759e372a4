#!/usr/bin/env python3
"""Adds the values-and-inclusion game's texts to the four text tables (once: keys already
there are left alone): its two instructions under textActivities and the value words under
textWords."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent

ACTIVITIES = {
    "companion_help_me_create_inclusive_and_diverse_community": {
        "en": "Help me build a community where everyone belongs!",
        "es": "¡Ayúdame a crear una comunidad donde todos tengan un lugar!",
        "pt": "Ajude-me a criar uma comunidade onde todos tenham lugar!",
        "ar": "ساعدني في بناء مجتمع يتسع للجميع!",
    },
    "companion_add_good_values_to_include_citizen": {
        "en": "Drag the good values onto the land to welcome a friend",
        "es": "Arrastra los buenos valores a la tierra para recibir a un amigo",
        "pt": "Arraste os bons valores para a terra para receber um amigo",
        "ar": "اسحب القيم الطيبة إلى الأرض لتستقبل صديقا",
    },
}

# key: (en, es, pt, ar)
WORDS = {
    "value_give": ("give", "dar", "dar", "العطاء"),
    "value_help": ("help", "ayudar", "ajudar", "المساعدة"),
    "value_empathy": ("empathy", "empatía", "empatia", "التعاطف"),
    "value_friends": ("friends", "amigos", "amigos", "الأصدقاء"),
    "value_effort": ("effort", "esfuerzo", "esforço", "الاجتهاد"),
    "value_will": ("willpower", "voluntad", "vontade", "الإرادة"),
    "value_fun": ("fun", "diversión", "diversão", "المرح"),
    "value_cheer_up": ("cheer up", "animar", "animar", "التشجيع"),
    "value_friendly": ("friendly", "amable", "amigável", "اللطف"),
    "value_love": ("love", "amor", "amor", "الحب"),
    "value_mercy": ("mercy", "misericordia", "misericórdia", "الرحمة"),
    "value_compassionate": ("caring", "compasivo", "compassivo", "الشفقة"),
    "value_educated": ("polite", "educado", "educado", "التهذيب"),
    "value_honest": ("honest", "honesto", "honesto", "الصدق"),
    "value_democratic": ("fair vote", "democrático", "democrático", "الديمقراطية"),
    "value_optimism": ("optimism", "optimismo", "otimismo", "التفاؤل"),
    "value_collaboration": ("teamwork", "colaboración", "colaboração", "التعاون"),
    "value_fellowship": ("fellowship", "compañerismo", "companheirismo", "الزمالة"),
    "value_team": ("team", "equipo", "equipe", "الفريق"),
    "value_dedication": ("dedication", "dedicación", "dedicação", "التفاني"),
    "value_planification": ("planning", "planificación", "planejamento", "التخطيط"),
    "value_objectives": ("aims", "objetivos", "objetivos", "الأهداف"),
    "value_hope": ("hope", "esperanza", "esperança", "الأمل"),
    "value_resilience": ("resilience", "resiliencia", "resiliência", "الصمود"),
    "value_goals": ("goals", "metas", "metas", "الغايات"),
    "value_commitment": ("commitment", "compromiso", "compromisso", "الالتزام"),
    "value_confidence": ("confidence", "confianza", "confiança", "الثقة"),
    "value_motivation": ("motivation", "motivación", "motivação", "الحماس"),
    "value_hate": ("hate", "odio", "ódio", "الكراهية"),
    "value_envy": ("envy", "envidia", "inveja", "الحسد"),
    "value_selfishness": ("selfishness", "egoísmo", "egoísmo", "الأنانية"),
    "value_advantage": ("taking advantage", "aprovecharse", "aproveitar-se", "الاستغلال"),
    "value_destroy": ("destroy", "destruir", "destruir", "التخريب"),
    "value_violence": ("violence", "violencia", "violência", "العنف"),
    "value_opportunism": ("opportunism", "oportunismo", "oportunismo", "الانتهازية"),
    "value_confrontation": ("fighting", "confrontación", "confronto", "المواجهة"),
    "value_disrespectful": ("rude", "irrespetuoso", "desrespeitoso", "قلة الاحترام"),
    "value_insensitive": ("uncaring", "insensible", "insensível", "القسوة"),
    "value_gossip": ("gossip", "chisme", "fofoca", "النميمة"),
    "value_intrigue": ("scheming", "intriga", "intriga", "الدسائس"),
    "value_annoying": ("annoying", "molestar", "incomodar", "الإزعاج"),
    "value_dishonest": ("dishonest", "deshonesto", "desonesto", "الكذب"),
    "value_dictatorship": ("bossiness", "dictadura", "ditadura", "الاستبداد"),
    "value_pessimist": ("pessimist", "pesimista", "pessimista", "المتشائم"),
    "value_passive": ("passive", "pasivo", "passivo", "السلبية"),
    "value_pessimism": ("pessimism", "pesimismo", "pessimismo", "التشاؤم"),
    "value_irresponsible": ("careless", "irresponsable", "irresponsável", "الاستهتار"),
    "value_aggressive": ("aggressive", "agresivo", "agressivo", "العدوانية"),
    "value_procrastination": ("putting off", "postergar", "procrastinar", "التسويف"),
    "value_least_effort": ("least effort", "mínimo esfuerzo", "mínimo esforço", "التكاسل"),
    "value_individualism": ("going alone", "individualismo", "individualismo", "الفردية"),
    "value_improvisation": ("no plan", "improvisación", "improviso", "الارتجال"),
    "value_disintegrates": ("split up", "desintegrar", "desintegrar", "التفرقة"),
    "value_isolate": ("isolate", "aislar", "isolar", "العزل"),
    "value_conflictive": ("quarrelsome", "conflictivo", "conflituoso", "المشاكسة"),
    "value_laziness": ("laziness", "pereza", "preguiça", "الكسل"),
}
LANGS = ("en", "es", "pt", "ar")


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
    add(lines, "textActivities", [(k, v[lang]) for k, v in ACTIVITIES.items()])
    add(lines, "textWords", [(k, v[n]) for k, v in WORDS.items()])
    path.write_text("".join(lines), encoding="utf-8")
    json.loads(path.read_text(encoding="utf-8"))
