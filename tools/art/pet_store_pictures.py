#!/usr/bin/env python3
"""The pet store's pictures: one per item of resources/Pets/PetCatalog.json under
"Pets/Pet Store/Images/", the store's buttons, tabs and badges, and the joystick arrows."""
import json
import math
import os

import style
from style import Canvas, darker, lighter

S = 192  # item pictures, drawn at twice the card's picture size


def bone(c, col=(0xF6, 0xDC, 0xA4)):
    o = (0xC0, 0x8A, 0x3A)
    c.rounded((52, 82, 140, 110), 14, col, o, 6)
    for x in (48, 144):
        for y in (78, 114):
            c.disc(x, y, 20, col, o, 6)
    c.rounded((52, 85, 140, 107), 10, col)


def cookies(c, col=(0xB8, 0x73, 0x33)):
    for dx, dy in ((-28, 16), (28, 16), (0, -22)):
        c.disc(96 + dx, 100 + dy, 40, col, darker(col), 6)
        for a in range(3):
            t = a * 2.1 + dx
            c.disc(96 + dx + 16 * math.cos(t), 100 + dy + 16 * math.sin(t), 5, darker(col, 0.45))


def bowl(c, liquid, bowl_col=(0x32, 0x9B, 0xF4)):
    c.ellipse((30, 74, 162, 112), liquid)
    c.polygon([(22, 92), (170, 92), (148, 160), (44, 160)], bowl_col, darker(bowl_col), 6)


def ball(c, col, stripe):
    c.disc(96, 100, 66, col, darker(col), 7)
    c.line([(40, 80), (152, 120)], stripe, 14)
    c.ellipse((58, 52, 86, 76), lighter(col, 0.6))


def wool(c, col=(0xFF, 0x64, 0xC2)):
    c.disc(96, 100, 64, col, darker(col), 7)
    for k in range(-2, 3):
        c.line([(52 + k * 6, 60 - k * 14), (140 + k * 6, 140 - k * 14)], darker(col, 0.8), 5)
    c.line([(150, 140), (176, 170)], darker(col, 0.8), 5)


def house(c, col):
    c.polygon([(24, 92), (96, 28), (168, 92)], darker(col, 0.75), darker(col, 0.5), 6)
    c.rounded((40, 88, 152, 168), 8, col, darker(col), 6)
    c.rounded((76, 112, 116, 168), 18, (0x3A, 0x2A, 0x30))


def bed(c, col):
    c.ellipse((22, 84, 170, 168), darker(col))
    c.ellipse((32, 90, 160, 156), col)
    c.ellipse((52, 104, 140, 146), lighter(col, 0.5))


def coat(c, col):
    c.polygon([(40, 60), (152, 60), (172, 120), (140, 132), (136, 166), (56, 166), (52, 132), (20, 120)], col,
              darker(col), 6)
    for y in (92, 122, 150):
        c.disc(96, y, 7, style.WHITE)


def shovel(c):
    c.line([(96, 24), (96, 110)], (0x9B, 0x6B, 0x4A), 14)
    c.polygon([(58, 104), (134, 104), (124, 168), (96, 180), (68, 168)], (0xB0, 0xB8, 0xC4), (0x6A, 0x72, 0x80), 6)


def hat(c):
    col = (0xFF, 0x49, 0x53)
    c.polygon([(46, 160), (146, 160), (96, 28)], col, darker(col), 6)
    for x, y in ((80, 132), (110, 110), (92, 82)):
        c.disc(x, y, 8, style.GOLD)
    c.disc(96, 28, 14, style.GOLD, style.GOLD_DARK, 4)


DRAW = {
    "bone": bone,
    "cookies": cookies,
    "milk": lambda c: bowl(c, style.WHITE),
    "water": lambda c: bowl(c, (0x7A, 0xD3, 0xFF), (0x16, 0xCC, 0x90)),
    "ball": lambda c: ball(c, (0xFF, 0xC8, 0x2E), (0xFF, 0x49, 0x53)),
    "ball_wool": wool,
    "house": None,
    "bed_normal": None,
    "coat_sunshine": None,
    "shovel": shovel,
    "hat_party": hat,
}

KIND_COLOUR = {"dog": (0xC9, 0x8A, 0x55), "cat": (0xF2, 0x9A, 0x4A), "all": (0x6C, 0x7E, 0xFF)}


def item_picture(item_id):
    kind, rest = item_id.split("_", 2)[1], item_id.split("_", 2)[2]
    c = Canvas(S, S)
    if rest == "house":
        house(c, KIND_COLOUR[kind])
    elif rest == "bed_normal":
        bed(c, (0x32, 0x9B, 0xF4) if kind == "dog" else (0xE8, 0x3E, 0xFD))
    elif rest == "coat_sunshine":
        coat(c, style.GOLD)
    elif DRAW.get(rest):
        DRAW[rest](c)
    else:
        c.disc(96, 96, 60, KIND_COLOUR.get(kind, style.GREY), style.GREY, 6)
    c.save("Pets/Pet Store/Images/" + item_id)


def buttons():
    c = Canvas(160, 64)
    c.rounded((2, 2, 158, 62), 28, style.WHITE, lighter(style.GREY, 0.3), 4)
    c.save("Pets/Pet Store/button_back", border=(30, 30, 30, 30))
    c = Canvas(128, 64)
    c.rounded((2, 2, 126, 80), 22, style.WHITE)
    c.save("Pets/Pet Store/tab_back", border=(24, 4, 24, 24))
    c = Canvas(64, 64)
    c.disc(32, 32, 30, (0xFF, 0x49, 0x53), style.WHITE, 5)
    c.save("Pets/Pet Store/badge")


def icons():
    def icon(path, draw, size=96):
        c = Canvas(size, size)
        draw(c)
        c.save("Pets/Pet Store/" + path)

    def store(c):  # a shop with an awning
        c.rounded((16, 40, 80, 86), 6, style.WHITE, style.INK, 4)
        for i in range(4):
            col = (0xFF, 0x49, 0x53) if i % 2 == 0 else style.WHITE
            c.polygon([(12 + i * 18, 18), (30 + i * 18, 18), (30 + i * 18, 42), (12 + i * 18, 42)], col)
        c.rounded((10, 14, 86, 22), 4, (0xFF, 0x49, 0x53))
        c.rounded((38, 56, 58, 86), 4, (0x32, 0x9B, 0xF4))

    def inventory(c):  # a backpack
        col = (0x16, 0xCC, 0x90)
        c.rounded((22, 22, 74, 88), 16, col, darker(col), 4)
        c.rounded((32, 52, 64, 76), 6, lighter(col, 0.5))
        c.line([(36, 24), (36, 12), (60, 12), (60, 24)], darker(col), 6)

    def close(c):
        c.line([(28, 28), (68, 68)], style.INK, 12)
        c.line([(68, 28), (28, 68)], style.INK, 12)

    def plus(c):
        c.disc(48, 48, 42, (0x16, 0xCC, 0x90), style.WHITE, 5)
        c.line([(48, 24), (48, 72)], style.WHITE, 12)
        c.line([(24, 48), (72, 48)], style.WHITE, 12)

    def use(c):  # a hand throwing: an arrow towards a paw
        c.line([(18, 70), (62, 30)], style.WHITE, 12)
        c.polygon([(50, 18), (78, 18), (78, 46)], style.WHITE)

    def remove(c):  # a coat hanger
        c.line([(48, 18), (48, 34)], style.WHITE, 8)
        c.line([(12, 72), (48, 36), (84, 72), (12, 72)], style.WHITE, 8)

    def no_coins(c):  # an empty purse and a coin
        c.disc(62, 46, 26, style.GOLD, style.GOLD_DARK, 5)
        c.rounded((14, 50, 70, 90), 14, (0x9B, 0x6B, 0x4A), darker((0x9B, 0x6B, 0x4A)), 4)

    def play_games(c):  # a play triangle
        c.polygon([(30, 16), (80, 48), (30, 80)], style.WHITE)

    icon("icon_store", store)
    icon("icon_inventory", inventory)
    icon("icon_close", close)
    icon("plus", plus)
    icon("icon_use", use)
    icon("icon_remove", remove)
    icon("no_coins", no_coins)
    icon("icon_play_games", play_games)


def arrows():
    """The joystick's arrow sprites: two arrows (move) or four (move and turn)."""
    for name, dirs in (("2axis", (90, 270)), ("4axis", (0, 90, 180, 270))):
        c = Canvas(128, 128)
        c.disc(64, 64, 60, (255, 255, 255, 160), style.GREY, 4)
        for d in dirs:
            a = math.radians(d)
            cx, cy = 64 + 38 * math.cos(a), 64 - 38 * math.sin(a)
            tip = (64 + 54 * math.cos(a), 64 - 54 * math.sin(a))
            l = (cx + 14 * math.cos(a + math.pi / 2), cy - 14 * math.sin(a + math.pi / 2))
            r = (cx + 14 * math.cos(a - math.pi / 2), cy - 14 * math.sin(a - math.pi / 2))
            c.polygon([tip, l, r], style.INK)
        c.save("UI/icon_arrow_" + name)


def main():
    with open(os.path.join(style.RESOURCES, "Pets", "PetCatalog.json")) as f:
        catalog = json.load(f)
    for kind in ("itemsDog", "itemsCat", "itemsAll"):
        for item in catalog[kind]:
            item_picture(item["id"])
    buttons()
    icons()
    arrows()
    style.write_borders("UI/SpriteBorders.json")


if __name__ == "__main__":
    main()
