"""The birthday party game's pictures, built-in under resources/AssetBundle/K6_LIA_PEM/UI/ and the
answer icons also in the bundle activities/k6_lia_pem (ui/): the companion's speech bubble, the
answer buttons' shadow and face, and the fourteen answer icons "icon_intra_<name>"."""
import math
import os
import shutil

import style
from style import Canvas, WHITE, INK, GOLD, GREEN, BLUE, SKIN, HOUSE

PINK = HOUSE["INTRA"]
RED = HOUSE["LIN"]
UI = os.path.join("AssetBundle", "K6_LIA_PEM", "UI")
BUNDLE_UI = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k6_lia_pem", "ui")


def bubble():
    c = Canvas(612, 384)
    c.rounded((8, 8, 604, 330), 70, WHITE, outline=style.GREY, width=6)
    c.polygon([(70, 320), (150, 320), (40, 380)], WHITE, outline=style.GREY, width=5)
    c.rounded((14, 300, 180, 326), 10, WHITE)
    c.save(os.path.join(UI, "bubble"))


def bubble_lines():
    c = Canvas(612, 384)
    for y in (250, 284):
        c.line([(150, y), (460, y)], style.lighter(style.GREY, 0.3), 8)
    c.save(os.path.join(UI, "bubble_lines"))


def icon_frame():
    c = Canvas(256, 256)
    c.rounded((6, 6, 250, 250), 60, WHITE)
    c.save(os.path.join(UI, "icon_frame"))


def button_shadow():
    c = Canvas(256, 256)
    c.disc(128, 136, 118, (0, 0, 0, 255))
    c.save(os.path.join(UI, "button_shadow"))


def button_face():
    c = Canvas(256, 256)
    c.disc(128, 124, 118, WHITE, outline=style.lighter(PINK, 0.2), width=12)
    c.save(os.path.join(UI, "button_face"))


def icon_yes_no():
    c = Canvas(256, 256)
    c.line([(52, 134), (106, 188), (204, 72)], WHITE, 34)
    c.save(os.path.join(UI, "icon_yes"))
    c = Canvas(256, 256)
    c.line([(66, 66), (190, 190)], WHITE, 34)
    c.line([(66, 190), (190, 66)], WHITE, 34)
    c.save(os.path.join(UI, "icon_no"))


def face(c, cx, cy, r, mouth, skin=SKIN, brows=None):
    c.disc(cx, cy, r, skin, outline=style.darker(skin, 0.75), width=max(2, r / 14))
    e = r * 0.12
    for s in (-1, 1):
        c.disc(cx + s * r * 0.36, cy - r * 0.18, e, INK)
        if brows == "sad":
            c.line([(cx + s * r * 0.52, cy - r * 0.42), (cx + s * r * 0.2, cy - r * 0.54)], INK, r / 12)
        if brows == "up":
            c.line([(cx + s * r * 0.52, cy - r * 0.45), (cx + s * r * 0.2, cy - r * 0.55)], INK, r / 12)
    w = r / 9
    if mouth == "smile":
        pts = [(cx + r * 0.45 * math.cos(a), cy + r * 0.12 + r * 0.35 * math.sin(a))
               for a in [math.pi * k / 12 for k in range(2, 11)]]
        c.line(pts, INK, w)
    elif mouth == "frown":
        pts = [(cx + r * 0.4 * math.cos(a), cy + r * 0.62 - r * 0.28 * math.sin(a))
               for a in [math.pi * k / 12 for k in range(2, 11)]]
        c.line(pts, INK, w)
    elif mouth == "flat":
        c.line([(cx - r * 0.3, cy + r * 0.42), (cx + r * 0.3, cy + r * 0.42)], INK, w)
    elif mouth == "wavy":
        pts = [(cx - r * 0.4 + r * 0.8 * k / 12, cy + r * 0.42 + r * 0.08 * math.sin(k * 1.6)) for k in range(13)]
        c.line(pts, INK, w)
    elif mouth == "o":
        c.disc(cx, cy + r * 0.42, r * 0.13, INK)


def icon(name, draw):
    c = Canvas(256, 256)
    draw(c)
    c.save(os.path.join(UI, "icon_intra_" + name))


def heart(c, cx, cy, r, fill):
    c.disc(cx - r * 0.5, cy - r * 0.2, r * 0.55, fill)
    c.disc(cx + r * 0.5, cy - r * 0.2, r * 0.55, fill)
    c.polygon([(cx - r * 1.02, cy - r * 0.05), (cx + r * 1.02, cy - r * 0.05), (cx, cy + r * 1.0)], fill)


def candy(c, cx, cy, r, fill):
    c.polygon([(cx - r * 0.8, cy), (cx - r * 1.6, cy - r * 0.6), (cx - r * 1.6, cy + r * 0.6)], GOLD)
    c.polygon([(cx + r * 0.8, cy), (cx + r * 1.6, cy - r * 0.6), (cx + r * 1.6, cy + r * 0.6)], GOLD)
    c.disc(cx, cy, r, fill, outline=style.darker(fill), width=4)


def cross(c, cx, cy, r):
    c.line([(cx - r, cy - r), (cx + r, cy + r)], RED, r / 3)
    c.line([(cx - r, cy + r), (cx + r, cy - r)], RED, r / 3)


def tick(c, cx, cy, r):
    c.line([(cx - r, cy), (cx - r * 0.3, cy + r * 0.7), (cx + r, cy - r * 0.8)], GREEN, r / 3)


def cake(c, cx, cy, r):
    c.rounded((cx - r, cy - r * 0.2, cx + r, cy + r * 0.8), r * 0.2, (0xF7, 0xB2, 0x67), outline=(0xC9, 0x7A, 0x30),
              width=5)
    c.rounded((cx - r, cy - r * 0.3, cx + r, cy + r * 0.05), r * 0.15, (0xFF, 0xF3, 0xE0))
    c.disc(cx, cy - r * 0.5, r * 0.18, RED)


def arrow(c, x0, x1, y, fill):
    c.line([(x0, y), (x1 - 20, y)], fill, 18)
    c.polygon([(x1, y), (x1 - 40, y - 30), (x1 - 40, y + 30)], fill)


def pictures():
    bubble()
    bubble_lines()
    icon_frame()
    button_shadow()
    button_face()
    icon_yes_no()
    icon("talk_parents", lambda c: (face(c, 92, 110, 70, "smile"), face(c, 180, 160, 50, "smile"),
                                    c.rounded((150, 30, 236, 84), 22, BLUE), c.text(193, 57, "...", 30, WHITE)))
    icon("share_others", lambda c: (face(c, 80, 140, 58, "smile"), face(c, 176, 140, 58, "smile"),
                                    heart(c, 128, 52, 26, PINK)))
    icon("dont_share", lambda c: (face(c, 118, 136, 84, "frown", brows="sad"), cross(c, 206, 58, 30)))
    icon("say_hi", lambda c: (face(c, 110, 140, 80, "smile"), c.rounded((150, 16, 246, 80), 26, GREEN),
                              c.text(198, 48, "Hi!", 36, WHITE)))
    icon("dont_say_hi", lambda c: (face(c, 118, 140, 84, "flat"), cross(c, 208, 52, 28)))
    icon("happy", lambda c: face(c, 128, 128, 110, "smile", brows="up"))
    icon("wait_turn", lambda c: (face(c, 96, 150, 70, "smile"), c.disc(186, 70, 52, WHITE, outline=BLUE, width=8),
                                 c.line([(186, 70), (186, 38)], INK, 8), c.line([(186, 70), (210, 82)], INK, 8)))
    icon("get_out", lambda c: (face(c, 92, 128, 72, "frown", brows="sad"), arrow(c, 160, 246, 128, RED)))
    icon("celebrate_happy", lambda c: (face(c, 128, 140, 86, "smile", brows="up"),
                                       [c.disc(x, y, 10, col) for x, y, col in
                                        ((30, 40, PINK), (70, 20, GOLD), (190, 24, BLUE), (230, 60, GREEN),
                                         (226, 200, PINK), (28, 196, GOLD))]))
    icon("share_candies", lambda c: (candy(c, 128, 150, 46, PINK), heart(c, 80, 60, 26, RED), heart(c, 176, 60, 26, RED)))
    icon("confused", lambda c: (face(c, 108, 140, 84, "wavy"), c.text(210, 60, "?", 90, BLUE)))
    icon("try_new_flavor", lambda c: (cake(c, 110, 140, 80), tick(c, 206, 70, 34)))
    icon("dont_try_anything", lambda c: (cake(c, 110, 140, 80), cross(c, 206, 70, 30)))
    icon("disgust", lambda c: face(c, 128, 128, 110, "wavy", skin=(0xB5, 0xE6, 0x8C), brows="sad"))
    os.makedirs(BUNDLE_UI, exist_ok=True)
    folder = os.path.join(style.RESOURCES, UI)
    for f in sorted(os.listdir(folder)):
        if f.startswith("icon_intra_"):
            shutil.copy(os.path.join(folder, f), os.path.join(BUNDLE_UI, f))


if __name__ == "__main__":
    pictures()
