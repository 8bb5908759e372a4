#!/usr/bin/env python3
"""The ants-and-values game's content: the ant template ("ANV_Ant", with its controller's
path), the meadow with its three paths and the anthill ("ANV_Environment"), and the ant's
controller (float "speed", bool "paused"). Built-in under resources/AssetBundle/S1G7_LIE_ANV/
and the two templates also in the bundle folder activities/s1g7_lie_anv/prefabs/. Also adds the
game's three companion lines to the four text tables (keys already there are left alone)."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parents[2]
game = root / "resources" / "AssetBundle" / "S1G7_LIE_ANV"
bundle = root / "resources" / "AssetBundlesSource" / "activities" / "s1g7_lie_anv"

CONTROLLER = "AssetBundle/S1G7_LIE_ANV/animators/ant"
ANT = {"prefab": "ANV_Ant", "animator": CONTROLLER}
# Three paths from the left of the meadow to the anthill on the right; the first is the
# shortest, the next ones wind further.
ENVIRONMENT = {
    "prefab": "ANV_Environment",
    "goal": [6.2, 0, 1.5],
    "paths": [
        [[-6.5, 0, 1.5], [-3.5, 0, 0.6], [-0.5, 0, 2.2], [2.5, 0, 0.9], [6.4, 0, 1.5]],
        [[-6.5, 0, -1.8], [-3.5, 0, -2.5], [-0.5, 0, -1.2], [2.5, 0, -2.0], [4.5, 0, -0.3], [6.4, 0, 1.5]],
        [[-6.5, 0, 4.6], [-3.5, 0, 5.2], [-0.5, 0, 3.9], [2.5, 0, 4.9], [4.5, 0, 3.3], [6.4, 0, 1.5]],
    ],
}
ANIMATOR = {
    "name": "Ant",
    "parameters": [{"name": "speed", "type": "Float"}, {"name": "paused", "type": "Bool"}],
    "layers": [{
        "name": "Base Layer",
        "defaultState": "walk",
        "anyState": [],
        "states": [
            {"name": "walk", "length": 0.6, "loop": True,
             "transitions": [{"to": "stand", "conditions": [{"parameter": "paused", "mode": "If"}], "duration": 0.1}]},
            {"name": "stand", "length": 1.0, "loop": True,
             "transitions": [{"to": "walk", "conditions": [{"parameter": "paused", "mode": "IfNot"}], "duration": 0.1}]},
        ],
    }],
}

TEXTS = {
    "companion_intro_ants_community": {
        "en": "The ants are building a happy community. Let's help them!",
        "es": "Las hormigas construyen una comunidad feliz. ¡Vamos a ayudarlas!",
        "pt": "As formigas estão construindo uma comunidade feliz. Vamos ajudá-las!",
        "ar": "النمل يبني مجتمعا سعيدا. هيا نساعده!",
    },
    "companion_instructions_ants": {
        "en": "Pull the leaves with bad values away from the ants",
        "es": "Quita a las hormigas las hojas con valores malos",
        "pt": "Tire das formigas as folhas com valores ruins",
        "ar": "أبعد عن النمل الأوراق ذات القيم السيئة",
    },
    "companion_wrong_pick_ants": {
        "en": "Oh no, that one is a good value! Let it go home",
        "es": "¡Oh no, ese es un buen valor! Déjalo llegar a casa",
        "pt": "Ah não, esse é um bom valor! Deixe-o chegar em casa",
        "ar": "أوه لا، هذه قيمة طيبة! دعها تصل إلى البيت",
    },
}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def add_texts():
    for lang in ("en", "es", "pt", "ar"):
        path = root / "resources" / "I18N" / f"nuvix_{lang}.json"
        lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
        start = lines.index('  "textActivities": [\n')
        end = next(i for i in range(start, len(lines)) if lines[i] == "    }\n")
        present = set(json.loads("{" + "".join(lines[start + 2:end]).rstrip().rstrip(",") + "}"))
        new = [(k, v[lang]) for k, v in TEXTS.items() if k not in present]
        if new:
            if not lines[end - 1].rstrip().endswith(","):
                lines[end - 1] = lines[end - 1].rstrip("\n") + ",\n"
            text = [f"      {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)},\n" for k, v in new]
            text[-1] = text[-1].rstrip(",\n") + "\n"
            lines[end:end] = text
            path.write_text("".join(lines), encoding="utf-8")
        json.loads(path.read_text(encoding="utf-8"))


write(game / "prefabs" / "animal_ant_animation.json", ANT)
write(game / "prefabs" / "ant_environment.json", ENVIRONMENT)
write(game / "animators" / "ant.json", ANIMATOR)
write(bundle / "prefabs" / "animal_ant_animation.prefab.json", ANT)
write(bundle / "prefabs" / "ant_environment.prefab.json", ENVIRONMENT)
add_texts()
