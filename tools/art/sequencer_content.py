"""The step sequencer's pictures and object templates (K5_GME_CMP): the 14 instrument icons
"icons_compositor_atlas_<name>" (each on a round tile of its own colour), the note place,
the recycle bin, the step arrows, the play, pause, restart, confirm and back buttons, and the
templates "PInstrument", "NotePlace" and "InstrumentPattern". Written into the bundle folder
activities/k5_gme_cmp/ and the same files into the built-in AssetBundle/K5_GME_CMP/."""
import json
import math
import os
import shutil

from style import Canvas, GOLD, GOLD_DARK, GREEN, GREY, HOUSE, INK, RESOURCES, WHITE, darker, lighter, star_points

BUNDLE = "AssetBundlesSource/activities/k5_gme_cmp"
BUILT_IN = "AssetBundle/K5_GME_CMP"
S = 144  # icons: shown at 72 px

TILES = {
    "afro": (0xFF, 0x8A, 0x3D), "dj": (0x7A, 0x6C, 0xFF), "drum": (0xFF, 0x49, 0x53), "guitar": (0xF6, 0xB4, 0x00),
    "hat": (0x32, 0xCB, 0xF4), "highheels": (0xFF, 0x64, 0xC2), "leaf": (0x00, 0xC0, 0x80),
    "lighting": (0x4E, 0x5B, 0xD8), "maracas": (0xFF, 0x9E, 0x2E), "radio": (0x2E, 0xB8, 0xA6),
    "rainbow": (0x6C, 0xB8, 0xFF), "rock": (0x9A, 0x6B, 0x4E), "trumpet": (0xE8, 0x3E, 0xFD),
    "violin": (0xC8, 0x5A, 0x2A),
}
BROWN = (0x8A, 0x4B, 0x22)
WOOD = (0xD8, 0x8A, 0x3E)


def tile(name):
    c = Canvas(S, S)
    col = TILES[name]
    c.disc(S / 2, S / 2, S / 2 - 2, lighter(col, 0.75), darker(col), 6)
    return c


def afro(c):  # a djembe: a goblet drum with its skin and cords
    c.polygon([(44, 52), (100, 52), (86, 92), (94, 122), (50, 122), (58, 92)], (0xFF, 0x8A, 0x3D), INK, 4)
    c.disc(72, 50, 30, (0xFF, 0xEE, 0xC8), INK, 4)
    for x in (54, 72, 90):
        c.line([(x, 62), (x + (72 - x) * 0.4, 92)], INK, 3)


def dj(c):  # headphones
    c.d.arc([32 * 4, 30 * 4, 112 * 4, 110 * 4], 180, 360, fill=INK, width=12 * 4)
    c.rounded((26, 66, 52, 112), 12, (0x7A, 0x6C, 0xFF), INK, 4)
    c.rounded((92, 66, 118, 112), 12, (0x7A, 0x6C, 0xFF), INK, 4)


def drum(c):  # a snare with two sticks
    c.line([(40, 30), (70, 62)], WOOD, 7)
    c.line([(104, 30), (74, 62)], WOOD, 7)
    c.rounded((30, 64, 114, 116), 14, (0xFF, 0x49, 0x53), INK, 4)
    c.ellipse((30, 56, 114, 78), INK)
    c.ellipse((34, 59, 110, 75), (0xFF, 0xF4, 0xE8))
    for x in (44, 62, 80, 98):
        c.line([(x, 82), (x + 8, 110)], WHITE, 3)


def guitar(c):
    c.line([(80, 64), (112, 24)], BROWN, 10)
    c.rounded((106, 16, 122, 34), 5, INK)
    c.disc(62, 96, 28, WOOD, INK, 4)
    c.disc(78, 74, 20, WOOD, INK, 4)
    c.disc(64, 94, 26, WOOD)
    c.disc(78, 74, 17, WOOD)
    c.disc(68, 88, 8, INK)
    c.line([(54, 104), (112, 28)], (0xFF, 0xF4, 0xE8), 2)


def hat(c):  # a top hat
    c.ellipse((22, 92, 122, 118), INK)
    c.rounded((42, 34, 102, 106), 10, INK)
    c.rounded((46, 38, 98, 100), 8, (0x3A, 0x5A, 0x8A))
    c.rounded((42, 78, 102, 92), 2, (0x32, 0xCB, 0xF4))


def highheels(c):  # a shoe with a heel
    c.polygon([(30, 96), (60, 96), (100, 62), (118, 70), (116, 100), (30, 108)], (0xFF, 0x64, 0xC2), INK, 4)
    c.line([(108, 100), (104, 124)], INK, 7)
    c.disc(112, 68, 7, WHITE)


def leaf(c):
    c.polygon([(36, 108), (40, 60), (70, 32), (112, 30), (110, 72), (84, 100)], (0x00, 0xC0, 0x80), INK, 4)
    c.line([(36, 110), (100, 42)], darker((0x00, 0xC0, 0x80), 0.55), 4)


def lighting(c):  # a lightning bolt
    c.polygon([(80, 18), (40, 80), (68, 80), (56, 126), (104, 58), (76, 58), (92, 18)], GOLD, GOLD_DARK, 4)


def maracas(c):
    for cx, cy, ex, ey, col in ((54, 54, 86, 112, (0xFF, 0x9E, 0x2E)), (90, 58, 60, 116, (0x16, 0xCC, 0x90))):
        c.line([(cx, cy), (ex, ey)], WOOD, 9)
        c.disc(cx, cy, 24, col, INK, 4)
        c.disc(cx - 6, cy - 6, 5, WHITE)


def radio(c):
    c.line([(50, 46), (94, 22)], INK, 4)
    c.rounded((22, 46, 122, 114), 14, (0x2E, 0xB8, 0xA6), INK, 4)
    c.disc(52, 80, 20, INK)
    c.disc(52, 80, 14, (0xEE, 0xEE, 0xEE))
    c.rounded((80, 62, 112, 74), 4, (0xFF, 0xF4, 0xE8), INK, 2)
    c.disc(88, 96, 7, INK)
    c.disc(106, 96, 7, INK)


def rainbow(c):
    colours = [(0xFF, 0x49, 0x53), (0xFF, 0x9E, 0x2E), GOLD, (0x16, 0xCC, 0x90), (0x32, 0x9B, 0xF4), (0x7A, 0x6C, 0xFF)]
    for i, col in enumerate(colours):
        r = 54 - i * 7
        c.d.arc([(72 - r) * 4, (100 - r) * 4, (72 + r) * 4, (100 + r) * 4], 180, 360, fill=col, width=7 * 4)
    c.disc(30, 104, 12, WHITE)
    c.disc(114, 104, 12, WHITE)


def rock(c):  # the rock hand: a fist with two fingers up
    skin = (0xFF, 0xD9, 0xB8)
    c.rounded((46, 64, 100, 118), 18, skin, INK, 4)
    c.rounded((48, 22, 64, 76), 8, skin, INK, 4)
    c.rounded((84, 22, 100, 76), 8, skin, INK, 4)
    c.rounded((50, 60, 62, 76), 4, skin)
    c.rounded((86, 60, 98, 76), 4, skin)
    c.line([(64, 82), (84, 82)], INK, 3)


def trumpet(c):
    col = GOLD
    c.line([(24, 70), (96, 70)], GOLD_DARK, 12)
    c.line([(24, 70), (96, 70)], col, 7)
    c.polygon([(92, 70), (122, 44), (122, 96)], col, GOLD_DARK, 4)
    for x in (50, 64, 78):
        c.rounded((x - 4, 46, x + 4, 66), 3, GOLD_DARK)
    c.rounded((40, 76, 86, 92), 8, col, GOLD_DARK, 3)


def violin(c):
    body = (0xC8, 0x5A, 0x2A)
    c.line([(72, 20), (72, 64)], INK, 8)
    c.disc(72, 82, 22, body, INK, 4)
    c.disc(72, 108, 26, body, INK, 4)
    c.disc(72, 82, 19, body)
    c.disc(72, 106, 23, body)
    c.line([(72, 66), (72, 124)], INK, 2)
    c.line([(30, 124), (118, 40)], (0xEE, 0xE0, 0xC8), 4)


DRAW = {"afro": afro, "dj": dj, "drum": drum, "guitar": guitar, "hat": hat, "highheels": highheels, "leaf": leaf,
        "lighting": lighting, "maracas": maracas, "radio": radio, "rainbow": rainbow, "rock": rock,
        "trumpet": trumpet, "violin": violin}


def note_place():
    c = Canvas(128, 128)
    c.disc(64, 64, 60, (0xD8, 0xB8, 0xE8), (0xB0, 0x88, 0xC8), 6)
    c.disc(64, 64, 52, WHITE)
    return c


def recicle_bin():
    c = Canvas(240, 240)
    green = (0x16, 0xCC, 0x90)
    c.rounded((66, 34, 174, 58), 10, green, darker(green), 6)
    c.rounded((104, 18, 136, 40), 8, green, darker(green), 5)
    c.polygon([(56, 64), (184, 64), (168, 220), (72, 220)], green, darker(green), 8)
    for x in (96, 120, 144):
        c.line([(x, 88), (x, 196)], WHITE, 9)
    return c


def arrow(direction):
    c = Canvas(112, 112)
    col = HOUSE["MUS"]
    pts = [(18, 34), (62, 34), (62, 14), (100, 56), (62, 98), (62, 78), (18, 78)]
    if direction == "up":
        pts = [(y, 112 - x) for x, y in pts]
    c.polygon(pts, col, darker(col), 6)
    return c


def button(kind):
    c = Canvas(192, 192)
    col = {"play": GREEN, "pause": HOUSE["MUS"], "restart": (0xFF, 0x9E, 0x2E), "confirm": GREEN, "back": GREY}[kind]
    c.disc(96, 96, 90, col, darker(col), 8)
    if kind == "play":
        c.polygon([(74, 52), (142, 96), (74, 140)], WHITE)
    elif kind == "pause":
        c.rounded((62, 54, 88, 138), 8, WHITE)
        c.rounded((104, 54, 130, 138), 8, WHITE)
    elif kind == "restart":
        c.d.arc([52 * 4, 52 * 4, 140 * 4, 140 * 4], 40, 330, fill=WHITE, width=18 * 4)
        c.polygon([(122, 38), (150, 70), (112, 80)], WHITE)
    elif kind == "confirm":
        c.line([(54, 100), (84, 130), (140, 64)], WHITE, 20)
    else:
        c.polygon([(48, 96), (96, 52), (96, 78), (146, 78), (146, 114), (96, 114), (96, 140)], WHITE)
    return c


def templates():
    return {
        "PInstrument": {"prefab": "PInstrument", "size": [72, 72], "dropSound": "sounds/drop"},
        "NotePlace": {"prefab": "NotePlace", "sprite": "images/note_place", "color": [0.98, 0.85, 1.0, 1.0]},
        "InstrumentPattern": {"prefab": "InstrumentPattern", "size": [100, 100]},
    }


def main():
    for name, draw in DRAW.items():
        c = tile(name)
        draw(c)
        c.save(f"{BUNDLE}/images/icons_compositor_atlas_{name}")
    note_place().save(f"{BUNDLE}/images/note_place")
    recicle_bin().save(f"{BUNDLE}/images/recicle_bin")
    arrow("right").save(f"{BUNDLE}/images/arrow_right")
    arrow("up").save(f"{BUNDLE}/images/arrow_up")
    for kind in ("play", "pause", "restart", "confirm", "back"):
        button(kind).save(f"{BUNDLE}/images/button_{kind}")
    for name, data in templates().items():
        path = os.path.join(RESOURCES, BUNDLE, "prefabs", "ui", name + ".prefab.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    # The built-in copy: images and templates (the sounds script copies its clips).
    src = os.path.join(RESOURCES, BUNDLE)
    dst = os.path.join(RESOURCES, BUILT_IN)
    for sub, out in (("images", "images"), ("prefabs/ui", "prefabs/UI")):
        os.makedirs(os.path.join(dst, out), exist_ok=True)
        for f in sorted(os.listdir(os.path.join(src, sub))):
            shutil.copyfile(os.path.join(src, sub, f), os.path.join(dst, out, f))


if __name__ == "__main__":
    main()
