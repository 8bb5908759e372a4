"""The connect-emotions game's content: the six emotion faces (a face picture without eyes,
three eye pictures and an "EmotionFace" template per emotion, "prefabs/<emotion>"), the six
symbols "icon_relation_<emotion>" and the sound button's speaker; built-in under
resources/AssetBundle/K7_LIA_CFE/ and in the bundle folder activities/k7_lia_cfe. The
instructions' texts go into the four text tables. Its clips come from
tools/emotions-sounds.sh."""
import math
import os
import shutil

import style
from face_content import add_texts, arc, brow, write_json
from style import Canvas

GAME = "AssetBundle/K7_LIA_CFE"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k7_lia_cfe")
INK = style.INK
WHITE = style.WHITE
S = 512  # a face at a little over twice its 150-unit holder on the reference screen

EMOTIONS = ["happy", "sad", "angry", "surprised", "fear", "disgusted"]
SKIN = {
    "happy": (0xFF, 0xD5, 0x4F),
    "sad": (0xFF, 0xD5, 0x4F),
    "angry": (0xFF, 0xA0, 0x6E),
    "surprised": (0xFF, 0xD5, 0x4F),
    "fear": (0xFF, 0xE2, 0x8A),
    "disgusted": (0xC8, 0xE2, 0x7A),
}
PINK = (0xFF, 0x6F, 0x7D)
CHEEK = (0xFF, 0x9E, 0x9E)
WATER = (0x5A, 0xB4, 0xFF)
# Eyes as shares of the face, from its lower left: centre x, centre y, size.
EYES = {
    "happy": ("face_eye", 0.2),
    "sad": ("face_eye_down", 0.19),
    "angry": ("face_eye", 0.18),
    "surprised": ("face_eye_small", 0.25),
    "fear": ("face_eye_small", 0.23),
    "disgusted": ("face_eye_down", 0.17),
}
EYE_X, EYE_Y = (0.34, 0.66), 0.57


def eye_y_px():
    return S * (1 - EYE_Y)


def face(name):
    c = Canvas(S, S)
    c.disc(S / 2, S / 2, S / 2 - 8, SKIN[name], outline=INK, width=20)
    lx, rx = S * EYE_X[0], S * EYE_X[1]
    ey = eye_y_px()
    if name == "happy":
        arc(c, lx, ey - 62, 46, 22, 200, 340)
        arc(c, rx, ey - 62, 46, 22, 200, 340)
        c.d.chord(c._box((156, 290, 356, 440)), 0, 180, fill=INK)
        c.d.chord(c._box((184, 365, 328, 430)), 0, 180, fill=PINK)
        c.disc(110, 330, 30, CHEEK)
        c.disc(402, 330, 30, CHEEK)
    elif name == "sad":
        brow(c, lx - 48, ey - 48, lx + 40, ey - 78)
        brow(c, rx + 48, ey - 48, rx - 40, ey - 78)
        arc(c, S / 2, 420, 86, 50, 200, 340, width=20)
        c.polygon([(rx + 20, ey + 52), (rx + 36, ey + 92), (rx + 4, ey + 92)], WATER)
        c.disc(rx + 20, ey + 96, 17, WATER)
    elif name == "angry":
        brow(c, lx - 54, ey - 86, lx + 46, ey - 46)
        brow(c, rx + 54, ey - 86, rx - 46, ey - 46)
        c.rounded((166, 340, 346, 410), 24, WHITE, outline=INK, width=10)
        c.line([(196, 375), (316, 375)], INK, 8)
        for x in (211, 256, 301):
            c.line([(x, 348), (x, 402)], INK, 6)
    elif name == "surprised":
        arc(c, lx, ey - 58, 52, 30, 200, 340)
        arc(c, rx, ey - 58, 52, 30, 200, 340)
        c.ellipse((206, 320, 306, 450), INK)
        c.ellipse((224, 380, 288, 440), PINK)
    elif name == "fear":
        brow(c, lx - 44, ey - 56, lx + 44, ey - 80)
        brow(c, rx + 44, ey - 56, rx - 44, ey - 80)
        pts = [(166 + i * 18, 380 + (16 if i % 2 else -16)) for i in range(11)]
        c.line(pts, INK, 15)
        c.polygon([(440, 120), (456, 160), (424, 160)], (0x9F, 0xDD, 0xFF))
        c.disc(440, 164, 17, (0x9F, 0xDD, 0xFF))
    elif name == "disgusted":
        brow(c, lx - 46, ey - 50, lx + 44, ey - 36)
        brow(c, rx - 44, ey - 70, rx + 50, ey - 56)
        pts = [(170 + i * 22, 385 + 12 * math.sin(i * 1.4)) for i in range(9)]
        c.line(pts, INK, 16)
        c.rounded((262, 388, 316, 456), 26, PINK, outline=INK, width=8)
    return c


def eye_picture(kind):
    c = Canvas(128, 128)
    c.disc(64, 64, 60, WHITE, outline=INK, width=9)
    pupil, dy = {"face_eye": (26, 0), "face_eye_down": (24, 16), "face_eye_small": (15, 0)}[kind]
    c.disc(64, 64 + dy, pupil, INK)
    c.disc(64 - pupil * 0.35, 64 + dy - pupil * 0.35, max(5, pupil * 0.32), WHITE)
    return c


def cloud(c, cx, cy, w, colour):
    r = w / 4
    outline = style.darker(colour)
    for dx, dy, k in ((-1.2, 0.3, 1.0), (0, -0.2, 1.35), (1.2, 0.3, 1.0)):
        c.disc(cx + dx * r, cy + dy * r, r * k, outline)
    c.rounded((cx - 2.1 * r, cy, cx + 2.1 * r, cy + 1.3 * r), r * 0.65, outline)
    for dx, dy, k in ((-1.2, 0.3, 1.0), (0, -0.2, 1.35), (1.2, 0.3, 1.0)):
        c.disc(cx + dx * r, cy + dy * r, r * k - 9, colour)
    c.rounded((cx - 2.1 * r + 9, cy + 9, cx + 2.1 * r - 9, cy + 1.3 * r - 9), r * 0.5, colour)


def symbol(name):
    c = Canvas(256, 256)
    if name == "happy":  # a sun
        for i in range(12):
            a = math.pi * i / 6
            c.line([(128 + 78 * math.cos(a), 128 + 78 * math.sin(a)),
                    (128 + 112 * math.cos(a), 128 + 112 * math.sin(a))], style.GOLD_DARK, 16)
        c.disc(128, 128, 68, style.GOLD, outline=style.GOLD_DARK, width=9)
    elif name == "sad":  # a rain cloud
        cloud(c, 128, 100, 200, (0xC9, 0xD3, 0xE0))
        for x, y in ((78, 190), (128, 212), (178, 190)):
            c.polygon([(x, y - 26), (x + 13, y), (x - 13, y)], WATER)
            c.disc(x, y + 2, 14, WATER)
    elif name == "angry":  # a storm cloud and its bolt
        cloud(c, 128, 84, 200, (0x8E, 0x8E, 0xA6))
        c.polygon([(140, 128), (100, 190), (130, 190), (112, 246), (172, 168), (140, 168), (160, 128)],
                  style.GOLD, outline=style.GOLD_DARK, width=5)
    elif name == "surprised":  # a burst with a "!"
        c.polygon(style.star_points(128, 128, 118, 78, 10), (0xFF, 0x8A, 0x3D), outline=(0xC2, 0x55, 0x10), width=8)
        c.rounded((114, 62, 142, 150), 14, WHITE)
        c.disc(128, 182, 17, WHITE)
    elif name == "fear":  # a ghost
        pts = [(48, 230), (48, 110)]
        pts += [(128 + 80 * math.cos(math.pi + math.pi * i / 16), 110 + 80 * math.sin(math.pi + math.pi * i / 16))
                for i in range(1, 16)]
        pts += [(208, 110), (208, 230), (181, 206), (155, 230), (128, 206), (101, 230), (75, 206)]
        c.polygon(pts, WHITE, outline=INK, width=9)
        c.ellipse((92, 100, 120, 140), INK)
        c.ellipse((136, 100, 164, 140), INK)
        c.ellipse((114, 158, 142, 196), INK)
    elif name == "disgusted":  # a green splat with its smell
        green = (0x7C, 0xC5, 0x3A)
        c.polygon(style.star_points(128, 170, 78, 54, 8), green, outline=style.darker(green), width=8)
        for x in (86, 128, 170):
            pts = [(x + 12 * math.sin(i * 1.2), 96 - i * 11) for i in range(8)]
            c.line(pts, (0x6E, 0x9E, 0x3A), 10)
    return c


def speaker():
    c = Canvas(128, 128)
    c.polygon([(16, 48), (40, 48), (70, 20), (70, 108), (40, 80), (16, 80)], WHITE)
    for r in (26, 44):
        pts = [(64 + r * math.cos(math.radians(a)), 64 + r * math.sin(math.radians(a))) for a in range(-45, 46, 9)]
        c.line(pts, WHITE, 9)
    return c


def template(name):
    kind, size = EYES[name]
    return {"prefab": "EmotionFace", "face": "face_" + name, "eye": kind,
            "eyes": [[EYE_X[0], EYE_Y, size], [EYE_X[1], EYE_Y, size]], "blink": name != "disgusted"}


TEXTS = {
    "textActivities": {
        "companion_help_me_connect_emotions": {
            "es": "¡Ayúdame a unir las emociones!", "en": "Help me connect the emotions!",
            "pt": "Ajude-me a ligar as emoções!", "ar": "ساعدني في ربط المشاعر!"},
        "companion_help_me_connect_emotions_with_symbols": {
            "es": "Une cada cara con su símbolo", "en": "Connect each face with its symbol",
            "pt": "Ligue cada cara ao seu símbolo", "ar": "صل كل وجه برمزه"},
        "companion_help_me_connect_emotions_with_sounds": {
            "es": "Une cada cara con su sonido", "en": "Connect each face with its sound",
            "pt": "Ligue cada cara ao seu som", "ar": "صل كل وجه بصوته"},
        "companion_help_me_connect_similar_emotions": {
            "es": "Une las caras que sienten lo mismo", "en": "Connect the faces that feel the same",
            "pt": "Ligue as caras que sentem o mesmo", "ar": "صل الوجوه التي تشعر بالشعور نفسه"},
    },
}


def copy_to_bundle(path, to):
    out = os.path.join(BUNDLE, to)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    shutil.copy(os.path.join(style.RESOURCES, path + ".png"), out + ".png")


def main():
    if os.path.isdir(BUNDLE):
        for sub in ("prefabs", "sprites"):
            shutil.rmtree(os.path.join(BUNDLE, sub), ignore_errors=True)
    for name in EMOTIONS:
        face(name).save("%s/Sprites/face_%s" % (GAME, name))
        copy_to_bundle("%s/Sprites/face_%s" % (GAME, name), "sprites/face_" + name)
        symbol(name).save("%s/icon_relation_%s" % (GAME, name))
        copy_to_bundle("%s/icon_relation_%s" % (GAME, name), "icon_relation_" + name)
        write_json(os.path.join(style.RESOURCES, GAME, "prefabs", name + ".json"), template(name))
        write_json(os.path.join(BUNDLE, "prefabs", name + ".prefab.json"), template(name))
    for kind in ("face_eye", "face_eye_down", "face_eye_small"):
        eye_picture(kind).save("%s/Sprites/%s" % (GAME, kind))
        copy_to_bundle("%s/Sprites/%s" % (GAME, kind), "sprites/" + kind)
    speaker().save(GAME + "/UI/speaker")
    add_texts(TEXTS)


if __name__ == "__main__":
    main()
