"""The lost-pet search's content: the little city (houses, trees, benches, the pets' spots and
the walker's start spots) and the rubbish bin as "Parts" templates under
AssetBundle/VIS_NAT_Home_Adopt_1/, the options' outline pictures under
AssetBundle/Icons/Outline/, and the challenge's portal icon. Y up, metres; the city's ground
is at y = 0. Sounds: tools/adopt-sounds.sh; texts: tools/adopt-texts.py."""
import json
import os

import portal_icons
import style
from style import Canvas

RESOURCES = style.RESOURCES
ROOT = "AssetBundle/VIS_NAT_Home_Adopt_1/"
OUTLINE = "AssetBundle/Icons/Outline/"
LINE = (0x3A, 0x3A, 0x4A)
WHITE = (0xFF, 0xFF, 0xFF)
NATURE = (0x00, 0xB8, 0x7E)
SKY = (0x32, 0x9B, 0xF4)
SUN = (0xFF, 0xC8, 0x2E)
CORAL = (0xFF, 0x6A, 0x5A)
LILAC = (0x6C, 0x7E, 0xFF)
BROWN = (0xB5, 0x74, 0x3A)
GREY = (0xB9, 0xBE, 0xC8)


def write_json(rel, data):
    path = os.path.join(RESOURCES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def rgb(hexs):
    return [int(hexs[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [1]


def house(name, x, z, w, d, h, wall, roof):
    return {"name": name, "position": [x, 0, z], "parts": [
        {"name": "walls", "mesh": "cube", "position": [0, h / 2, 0], "scale": [w, h, d], "color": rgb(wall),
         "collider": "box"},
        {"name": "roof", "mesh": "cube", "position": [0, h + 0.25, 0], "scale": [w + 0.4, 0.5, d + 0.4],
         "color": rgb(roof)},
        {"name": "door", "mesh": "cube", "position": [0, 0.7, -d / 2 - 0.01], "scale": [0.9, 1.4, 0.04],
         "color": rgb("8A5A32")},
        {"name": "window", "mesh": "cube", "position": [w / 4, h * 0.65, -d / 2 - 0.01], "scale": [0.8, 0.8, 0.04],
         "color": rgb("BFE8FF")}]}


def tree(name, x, z, s=1.0):
    return {"name": name, "position": [x, 0, z], "parts": [
        {"name": "trunk", "mesh": "cylinder", "position": [0, 0.8 * s, 0], "scale": [0.3 * s, 0.8 * s, 0.3 * s],
         "color": rgb("8A5A32"), "collider": "box"},
        {"name": "crown", "mesh": "sphere", "position": [0, 2.2 * s, 0], "scale": [1.8 * s, 1.8 * s, 1.8 * s],
         "color": rgb("3DBE6A")}]}


def bench(name, x, z, turn):
    return {"name": name, "position": [x, 0, z], "rotation": [0, turn, 0], "parts": [
        {"name": "seat", "mesh": "cube", "position": [0, 0.45, 0], "scale": [1.6, 0.1, 0.5], "color": rgb("C98A00"),
         "collider": "box"},
        {"name": "back", "mesh": "cube", "position": [0, 0.8, 0.22], "scale": [1.6, 0.5, 0.08], "color": rgb("C98A00")},
        {"name": "legs", "mesh": "cube", "position": [0, 0.2, 0], "scale": [1.4, 0.4, 0.3], "color": rgb("5A5A66")}]}


# Where the lost pets sit: around the square, clear of houses, trees and benches, so a straight
# walk joins any two (the flower bed in the middle is low enough to step onto).
PET_SPOTS = [(-5, -3), (5, -3), (-7, 4), (7, 4), (0, 6), (-3, 11), (3, 11), (0, -1), (-8, -8), (8, -8)]
STARTS = [(0, -11, 0), (-1.5, -11, 10)]


def city():
    parts = [
        {"name": "ground", "mesh": "cube", "position": [0, -0.1, 0], "scale": [34, 0.2, 34], "color": rgb("8ED47A"),
         "collider": "box"},
        {"name": "square", "mesh": "cube", "position": [0, 0.005, 0], "scale": [22, 0.02, 26], "color": rgb("E8DCC4")},
        {"name": "road", "mesh": "cube", "position": [0, 0.01, -13.5], "scale": [34, 0.02, 3], "color": rgb("7A7F8C")},
        {"name": "flowerbed", "position": [0, 0, 1.5], "parts": [
            {"name": "bed", "mesh": "cylinder", "position": [0, 0.1, 0], "scale": [2.6, 0.1, 2.6],
             "color": rgb("8A5A32"), "collider": "box"},
            {"name": "flowers", "parts": [
                {"name": "flower_%d" % i, "mesh": "sphere", "position": [x, 0.3, z], "scale": [0.35, 0.35, 0.35],
                 "color": rgb(c)}
                for i, (x, z, c) in enumerate([(-0.6, 0, "FF64C2"), (0.6, 0, "FFC82E"), (0, 0.6, "6C7EFF"),
                                               (0, -0.6, "FF6A5A"), (0, 0, "FFFFFF")])]}]},
    ]
    walls = ["FFB48A", "FFE08A", "B8E4FF", "F6B8E0", "C8F0B0", "FFD0A0"]
    roofs = ["E05A4A", "6C7EFF", "E08A3C", "9A60D0", "3DA06A", "C0503A"]
    houses = [(-13, -6, 5, 5, 4), (-13, 3, 5, 6, 5), (-13, 12, 5, 5, 4), (13, -6, 5, 5, 5), (13, 3, 5, 6, 4),
              (13, 12, 5, 5, 5), (-6, 15, 6, 3, 4), (6, 15, 6, 3, 5)]
    for i, (x, z, w, d, h) in enumerate(houses):
        p = house("house_%d" % i, x, z, w, d, h, walls[i % len(walls)], roofs[i % len(roofs)])
        # The houses face the square.
        p["rotation"] = [0, 90 if x < 0 else -90, 0] if abs(x) > 10 else [0, 180, 0]
        parts.append(p)
    for i, (x, z) in enumerate([(-9, 0), (9, 0), (-9, 8), (9, 8), (-4, -7), (4, -7), (-10, -11), (10, -11)]):
        parts.append(tree("tree_%d" % i, x, z, 0.9 if i % 2 else 1.1))
    parts += [bench("bench_0", -10, -2, 90), bench("bench_1", 10, 6, -90)]
    parts.append({"name": "PetLocations", "parts": [
        {"name": "spot_%d" % i, "position": [x, 0, z]} for i, (x, z) in enumerate(PET_SPOTS)]})
    parts.append({"name": "PlayerStartLocations", "parts": [
        {"name": "start_%d" % i, "position": [x, 1.35, z], "rotation": [0, turn, 0]}
        for i, (x, z, turn) in enumerate(STARTS)]})
    write_json(ROOT + "City.prefab.json", {"prefab": "Parts", "parts": parts})


def trash():
    write_json(ROOT + "trash.prefab.json", {"prefab": "Parts", "parts": [
        {"name": "bin", "mesh": "cylinder", "position": [0, 0.4, 0], "scale": [0.6, 0.4, 0.6], "color": rgb("5A8A5A"),
         "collider": "box"},
        {"name": "lid", "mesh": "cylinder", "position": [0, 0.83, 0], "scale": [0.66, 0.03, 0.66],
         "color": rgb("3E6A3E")}]})


def cat_face(c, cx, cy, r, fill):
    c.polygon([(cx - r, cy - r * 0.2), (cx - r * 0.8, cy - r * 1.25), (cx - r * 0.25, cy - r * 0.8)], fill, LINE, 6)
    c.polygon([(cx + r, cy - r * 0.2), (cx + r * 0.8, cy - r * 1.25), (cx + r * 0.25, cy - r * 0.8)], fill, LINE, 6)
    c.disc(cx, cy, r, fill, LINE, 8)
    c.disc(cx - r * 0.38, cy - r * 0.1, r * 0.12, LINE)
    c.disc(cx + r * 0.38, cy - r * 0.1, r * 0.12, LINE)
    c.disc(cx, cy + r * 0.25, r * 0.1, CORAL)


def dog_face(c, cx, cy, r, fill):
    c.rounded((cx - r * 1.25, cy - r * 0.7, cx - r * 0.6, cy + r * 0.6), r * 0.3, BROWN, LINE, 6)
    c.rounded((cx + r * 0.6, cy - r * 0.7, cx + r * 1.25, cy + r * 0.6), r * 0.3, BROWN, LINE, 6)
    c.disc(cx, cy, r, fill, LINE, 8)
    c.disc(cx - r * 0.38, cy - r * 0.15, r * 0.12, LINE)
    c.disc(cx + r * 0.38, cy - r * 0.15, r * 0.12, LINE)
    c.disc(cx, cy + r * 0.3, r * 0.18, LINE)


def heart(c, cx, cy, r, fill):
    c.disc(cx - r * 0.5, cy - r * 0.2, r * 0.55, fill, LINE, 6)
    c.disc(cx + r * 0.5, cy - r * 0.2, r * 0.55, fill, LINE, 6)
    c.polygon([(cx - r * 1.02, cy - r * 0.05), (cx + r * 1.02, cy - r * 0.05), (cx, cy + r * 1.1)], fill, LINE, 6)
    c.disc(cx - r * 0.5, cy - r * 0.2, r * 0.45, fill)
    c.disc(cx + r * 0.5, cy - r * 0.2, r * 0.45, fill)


def paw(c, cx, cy, r, fill):
    c.disc(cx, cy + r * 0.3, r * 0.6, fill, LINE, 6)
    for dx, dy in ((-0.7, -0.35), (-0.25, -0.75), (0.25, -0.75), (0.7, -0.35)):
        c.disc(cx + dx * r, cy + dy * r, r * 0.25, fill, LINE, 5)


def person(c, cx, cy, s, fill):
    c.disc(cx, cy - 55 * s, 22 * s, (0xFF, 0xD9, 0xB8), LINE, 6)
    c.rounded((cx - 30 * s, cy - 30 * s, cx + 30 * s, cy + 60 * s), 22 * s, fill, LINE, 6)


def bowl(c, fill):
    c.rounded((48, 150, 208, 210), 30, fill, LINE, 8)
    c.rounded((40, 140, 216, 162), 10, fill, LINE, 6)


def draw(word):
    c = Canvas(256, 256)
    if word == "cat":
        cat_face(c, 128, 138, 74, (0xF2, 0x9A, 0x4A))
    elif word == "volunteer":
        c.rounded((78, 110, 178, 220), 40, (0xFF, 0xD9, 0xB8), LINE, 8)
        for i, x in enumerate((84, 110, 136, 162)):
            c.rounded((x, 40 + (i % 3) * 8, x + 22, 130), 11, (0xFF, 0xD9, 0xB8), LINE, 6)
        c.rounded((40, 120, 90, 150), 14, (0xFF, 0xD9, 0xB8), LINE, 6)
    elif word == "pet_carrier":
        c.rounded((40, 80, 216, 210), 22, SKY, LINE, 8)
        c.rounded((70, 105, 186, 190), 12, WHITE, LINE, 6)
        for x in (100, 128, 156):
            c.line([(x, 108), (x, 188)], LINE, 6)
        c.rounded((98, 40, 158, 86), 16, (0, 0, 0, 0), LINE, 10)
    elif word == "dog_tree":
        c.rounded((40, 100, 70, 220), 8, BROWN, LINE, 6)
        c.disc(55, 80, 44, NATURE, LINE, 6)
        c.line([(70, 150), (150, 160)], CORAL, 6)
        dog_face(c, 180, 165, 42, (0xE3, 0xB1, 0x5F))
    elif word == "care":
        heart(c, 128, 120, 80, CORAL)
    elif word == "doctor":
        c.disc(128, 128, 96, WHITE, LINE, 8)
        c.rounded((108, 62, 148, 194), 8, CORAL)
        c.rounded((62, 108, 194, 148), 8, CORAL)
    elif word == "pets_hospital":
        c.polygon([(30, 110), (128, 30), (226, 110)], CORAL, LINE, 6)
        c.rounded((50, 105, 206, 226), 10, WHITE, LINE, 8)
        c.rounded((116, 125, 140, 205), 4, CORAL)
        c.rounded((88, 153, 168, 177), 4, CORAL)
    elif word == "adult_help":
        person(c, 96, 140, 1.2, LILAC)
        person(c, 178, 170, 0.8, SUN)
    elif word == "collar":
        c.ring(128, 110, 72, 22, CORAL)
        c.disc(128, 196, 30, SUN, LINE, 6)
    elif word == "food_candy":
        c.polygon([(40, 90), (90, 128), (40, 166)], (0xFF, 0x64, 0xC2), LINE, 6)
        c.polygon([(216, 90), (166, 128), (216, 166)], (0xFF, 0x64, 0xC2), LINE, 6)
        c.disc(128, 128, 50, (0xFF, 0x64, 0xC2), LINE, 8)
        c.line([(100, 110), (156, 146)], WHITE, 8)
    elif word == "cat_paw_up":
        paw(c, 128, 140, 76, (0xFF, 0xB4, 0xC8))
    elif word == "care_cat":
        cat_face(c, 110, 150, 62, (0x9A, 0x9A, 0xA2))
        heart(c, 190, 70, 36, CORAL)
    elif word == "checklist":
        c.rounded((60, 40, 196, 226), 14, WHITE, LINE, 8)
        c.rounded((100, 28, 156, 56), 8, GREY, LINE, 6)
        for y in (90, 135, 180):
            c.line([(80, y), (92, y + 12), (112, y - 10)], NATURE, 8)
            c.line([(124, y), (176, y)], LINE, 6)
    elif word == "hands_care":
        c.rounded((30, 150, 130, 200), 24, (0xFF, 0xD9, 0xB8), LINE, 8)
        c.rounded((126, 150, 226, 200), 24, (0xFF, 0xD9, 0xB8), LINE, 8)
        heart(c, 128, 95, 50, CORAL)
    elif word == "cleaning":
        c.polygon([(60, 110), (196, 110), (176, 220), (80, 220)], SKY, LINE, 6)
        for x, y, r in ((90, 80, 22), (135, 60, 28), (180, 88, 18), (160, 30, 14)):
            c.disc(x, y, r, (0xE8, 0xF6, 0xFF), LINE, 5)
    elif word == "food":
        bowl(c, SUN)
        for x in (90, 120, 150, 170):
            c.disc(x, 138, 14, BROWN, LINE, 4)
    elif word == "wanted":
        c.rounded((50, 30, 206, 226), 10, (0xFF, 0xF3, 0xC8), LINE, 8)
        paw(c, 128, 130, 50, BROWN)
        c.line([(80, 200), (176, 200)], LINE, 8)
    elif word == "food_water":
        bowl(c, SKY)
        c.polygon([(128, 40), (160, 100), (96, 100)], SKY, LINE, 6)
        c.disc(128, 104, 33, SKY, LINE, 6)
        c.disc(128, 104, 27, SKY)
    elif word == "hamburger":
        c.rounded((50, 60, 206, 120), 50, (0xE0, 0xA0, 0x50), LINE, 8)
        c.rounded((44, 118, 212, 140), 10, NATURE, LINE, 5)
        c.rounded((50, 138, 206, 168), 10, BROWN, LINE, 6)
        c.rounded((50, 166, 206, 206), 18, (0xE0, 0xA0, 0x50), LINE, 8)
    elif word == "heart_paw":
        heart(c, 128, 120, 86, CORAL)
        paw(c, 128, 118, 34, WHITE)
    elif word == "food_dog":
        bowl(c, CORAL)
        c.rounded((78, 112, 178, 132), 10, WHITE, LINE, 5)
        for x in (78, 178):
            c.disc(x, 112, 13, WHITE, LINE, 4)
            c.disc(x, 132, 13, WHITE, LINE, 4)
    else:
        raise ValueError(word)
    c.save(os.path.join(RESOURCES, OUTLINE + "icon_outline_" + word))


ICONS = ["cat", "volunteer", "pet_carrier", "dog_tree", "care", "doctor", "pets_hospital", "adult_help", "collar",
         "food_candy", "cat_paw_up", "care_cat", "checklist", "hands_care", "cleaning", "food", "wanted",
         "food_water", "hamburger", "heart_paw", "food_dog"]


def main():
    city()
    trash()
    for word in ICONS:
        draw(word)
    portal_icons.icon("VIS_NAT_Home_Adopt_1", "PET")


if __name__ == "__main__":
    main()
