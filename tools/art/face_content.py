"""The create-a-face game's content: the twelve face-half pictures (the features of each
emotion's top and bottom, drawn over the game's rounded skin), their "FaceHalf" templates,
the face's animator controller, the check mark and the Next button; built-in under
resources/AssetBundle/K7_LIA_CEM/ and in the bundle folder activities/k7_lia_cem. The
emotions' texts go into the four text tables. Its clips come from tools/face-sounds.sh."""
import json
import math
import os
import shutil

import style
from style import Canvas

GAME = "AssetBundle/K7_LIA_CEM"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k7_lia_cem")
INK = style.INK
WHITE = style.WHITE
W, H = 640, 320  # a half at twice the outline's 320 x 160

EMOTIONS = ["happy", "sad", "angry", "surprised", "fear", "disgusted"]
# Skin per emotion, warm and calm; the angry face a little redder.
SKIN = {
    "happy": (0xFF, 0xD5, 0x4F),
    "sad": (0xFF, 0xD5, 0x4F),
    "angry": (0xFF, 0xA0, 0x6E),
    "surprised": (0xFF, 0xD5, 0x4F),
    "fear": (0xFF, 0xD5, 0x4F),
    "disgusted": (0xFF, 0xD5, 0x4F),
}


def eye(c, cx, cy, r, pupil=0.5, look=(0, 0)):
    c.disc(cx, cy, r, WHITE, outline=INK, width=8)
    c.disc(cx + look[0] * r * 0.3, cy + look[1] * r * 0.3, r * pupil, INK)
    c.disc(cx + look[0] * r * 0.3 - r * pupil * 0.35, cy + look[1] * r * 0.3 - r * pupil * 0.35, r * pupil * 0.3, WHITE)


def brow(c, x0, y0, x1, y1):
    c.line([(x0, y0), (x1, y1)], INK, 18)


def arc(c, cx, cy, rx, ry, a0, a1, width=18, n=24):
    pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
            cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    c.line(pts, INK, width)


def top(name):
    c = Canvas(W, H)
    lx, rx, y = 200, 440, 200
    if name == "happy":
        eye(c, lx, y, 46)
        eye(c, rx, y, 46)
        arc(c, lx, 120, 50, 22, 200, 340)
        arc(c, rx, 120, 50, 22, 200, 340)
    elif name == "sad":
        eye(c, lx, y, 44, look=(0, 0.6))
        eye(c, rx, y, 44, look=(0, 0.6))
        brow(c, lx - 50, 140, lx + 40, 112)
        brow(c, rx + 50, 140, rx - 40, 112)
        c.polygon([(rx + 30, 250), (rx + 45, 290), (rx + 15, 290)], (0x5A, 0xB4, 0xFF))
        c.disc(rx + 30, 292, 16, (0x5A, 0xB4, 0xFF))
    elif name == "angry":
        eye(c, lx, y + 10, 40, pupil=0.6)
        eye(c, rx, y + 10, 40, pupil=0.6)
        brow(c, lx - 60, 120, lx + 50, 165)
        brow(c, rx + 60, 120, rx - 50, 165)
    elif name == "surprised":
        eye(c, lx, y, 58, pupil=0.35)
        eye(c, rx, y, 58, pupil=0.35)
        arc(c, lx, 100, 55, 28, 200, 340)
        arc(c, rx, 100, 55, 28, 200, 340)
    elif name == "fear":
        eye(c, lx, y, 54, pupil=0.28, look=(0.5, 0))
        eye(c, rx, y, 54, pupil=0.28, look=(0.5, 0))
        brow(c, lx - 45, 125, lx + 45, 100)
        brow(c, rx + 45, 125, rx - 45, 100)
        c.disc(560, 120, 18, (0x9F, 0xDD, 0xFF))
    elif name == "disgusted":
        # One eye squeezed shut, the other half closed.
        arc(c, lx, y, 44, 20, 20, 160)
        arc(c, lx, y - 10, 44, 14, 200, 340)
        eye(c, rx, y, 40, pupil=0.5)
        c.rounded((rx - 48, y - 52, rx + 48, y - 4), 16, SKIN[name])
        c.line([(rx - 48, y - 6), (rx + 48, y - 6)], INK, 12)
        brow(c, lx - 50, 130, lx + 40, 150)
        brow(c, rx - 45, 110, rx + 55, 125)
    return c


def bottom(name):
    c = Canvas(W, H)
    cx, y = 320, 110
    if name == "happy":
        c.d.chord(c._box((200, 20, 440, 200)), 0, 180, fill=INK)
        c.d.chord(c._box((228, 110, 412, 190)), 0, 180, fill=(0xFF, 0x6F, 0x7D))
        c.disc(150, 80, 30, (0xFF, 0x9E, 0x9E))
        c.disc(490, 80, 30, (0xFF, 0x9E, 0x9E))
    elif name == "sad":
        arc(c, cx, y + 70, 100, 60, 200, 340, width=20)
    elif name == "angry":
        c.rounded((220, 80, 420, 150), 24, WHITE, outline=INK, width=10)
        c.line([(255, 115), (385, 115)], INK, 8)
        for x in (270, 320, 370):
            c.line([(x, 88), (x, 142)], INK, 6)
    elif name == "surprised":
        c.ellipse((265, 40, 375, 190), INK)
        c.ellipse((285, 110, 355, 180), (0xFF, 0x6F, 0x7D))
    elif name == "fear":
        pts = [(220 + i * 20, 110 + (18 if i % 2 else -18)) for i in range(11)]
        c.line(pts, INK, 16)
    elif name == "disgusted":
        arc(c, cx, y + 30, 95, 30, 190, 350, width=18)
        c.rounded((330, 110, 390, 190), 28, (0xFF, 0x6F, 0x7D), outline=INK, width=8)
    return c


def checkmark():
    c = Canvas(240, 240)
    c.disc(120, 120, 110, style.GREEN, outline=style.darker(style.GREEN), width=10)
    c.line([(65, 125), (105, 165), (178, 85)], WHITE, 26)
    return c


def next_button():
    c = Canvas(280, 280)
    c.disc(140, 140, 130, style.GREEN, outline=style.darker(style.GREEN), width=11)
    c.polygon([(105, 75), (205, 140), (105, 205)], WHITE)
    return c


def controller():
    triggers = EMOTIONS + ["clean"]
    states = [{"name": "idle", "length": 1.0, "loop": True}]
    for t in EMOTIONS:
        states.append({"name": t, "length": 1.0, "loop": True})
    return {
        "name": "FaceExpressions",
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "idle",
            "anyState": [{"to": t if t != "clean" else "idle", "conditions": [{"parameter": t, "mode": "If"}],
                          "duration": 0.1} for t in triggers],
            "states": states,
        }],
    }


def template(name, half):
    data = {"prefab": "FaceHalf", "half": half, "features": "face_%s_%s" % (name, half),
            "skin": [round(v / 255, 4) for v in SKIN[name]] + [1.0],
            "radii": [80, 80, 10, 10] if half == "top" else [10, 10, 80, 80]}
    if name == "angry":
        # Switched on when placed: a squarer, tense face.
        data["angryRadii"] = [22, 22, 4, 4] if half == "top" else [4, 4, 22, 22]
    return data


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


TEXTS = {
    "textActivities": {
        "companion_help_me_create_funny_faces": {
            "es": "¡Ayúdame a crear caras divertidas!", "en": "Help me create funny faces!",
            "pt": "Ajude-me a criar caras engraçadas!", "ar": "ساعدني في صنع وجوه مضحكة!"},
        "companion_help_me_create_a_face": {
            "es": "Ayúdame a crear una cara", "en": "Help me create a face that is",
            "pt": "Ajude-me a criar uma cara", "ar": "ساعدني في صنع وجه"},
    },
    "textNameCharacters": {
        "happy": {"es": "feliz", "en": "happy", "pt": "feliz", "ar": "سعيد"},
        "sad": {"es": "triste", "en": "sad", "pt": "triste", "ar": "حزين"},
        "angry": {"es": "enojada", "en": "angry", "pt": "zangada", "ar": "غاضب"},
        "surprised": {"es": "sorprendida", "en": "surprised", "pt": "surpresa", "ar": "متفاجئ"},
        "fear": {"es": "asustada", "en": "scared", "pt": "assustada", "ar": "خائف"},
        "disgusted": {"es": "con asco", "en": "disgusted", "pt": "com nojo", "ar": "مشمئز"},
    },
}


def add_texts(texts):
    for lang in ("es", "en", "pt", "ar"):
        path = os.path.join(style.RESOURCES, "I18N", "nuvix_%s.json" % lang)
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        for section, keys in texts.items():
            for key, by_lang in keys.items():
                table[section][0][key] = by_lang[lang]
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(table, ensure_ascii=False, indent=2) + "\n")


def main():
    if os.path.isdir(BUNDLE):
        for sub in ("prefabs", "sprites"):
            shutil.rmtree(os.path.join(BUNDLE, sub), ignore_errors=True)
    for name in EMOTIONS:
        for half, draw in (("top", top), ("bottom", bottom)):
            sprite = "face_%s_%s" % (name, half)
            draw(name).save("%s/Sprites/%s" % (GAME, sprite))
            os.makedirs(os.path.join(BUNDLE, "sprites"), exist_ok=True)
            shutil.copy(os.path.join(style.RESOURCES, GAME, "Sprites", sprite + ".png"),
                        os.path.join(BUNDLE, "sprites", sprite + ".png"))
            title = "%s %s" % (name.capitalize(), half.capitalize())
            write_json(os.path.join(style.RESOURCES, GAME, "Prefabs", title + ".json"), template(name, half))
            write_json(os.path.join(BUNDLE, "prefabs", title.lower() + ".prefab.json"), template(name, half))
    checkmark().save(GAME + "/UI/checkmark")
    next_button().save(GAME + "/UI/next")
    write_json(os.path.join(style.RESOURCES, GAME, "Animators", "FaceExpressions.json"), controller())
    add_texts(TEXTS)


if __name__ == "__main__":
    main()
