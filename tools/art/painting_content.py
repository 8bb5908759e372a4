"""The template-painting game's content (K5_GME_PMC): the twelve outline pictures painted
over (seven of the fairy tale under images/redcap/, five artworks under images/artworks/,
the fifth also under images/), the tool bar's seven icons, undo and redo, the blank page,
the back arrow, the colour strip and the size track under ui/, and the templates "toolBar",
"ColorSelector" and "WidthSelector" under prefabs/; built-in under
resources/AssetBundle/K5_GME_PMC/, which the bundle folder activities/k5_gme_pmc links to.
Its clips come from tools/painting-sounds.sh."""
import colorsys
import json
import math
import os
import shutil

import style
from style import Canvas, SS
from PIL import Image

GAME = "AssetBundle/K5_GME_PMC"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k5_gme_pmc")
INK = style.INK + (255,)
W, H = 1200, 560  # an outline, the painting sheet's shape
LW = 12  # outline width


class Outline(Canvas):
    """Line art on a clear page."""

    def __init__(self):
        super().__init__(W, H)

    def path(self, pts, closed=False, width=LW):
        pts = list(pts)
        if closed:
            pts = pts + [pts[0]]
        self.line(pts, INK, width)

    def circle(self, cx, cy, r, width=LW):
        self.ring(cx, cy, r, width, INK)

    def oval(self, box, width=LW):
        self.d.ellipse([v * SS for v in box], outline=INK, width=int(width * SS))

    def box(self, box, radius=16, width=LW):
        self.d.rounded_rectangle([v * SS for v in box], radius * SS, outline=INK, width=int(width * SS))

    def arc(self, box, a0, a1, width=LW):
        self.d.arc([v * SS for v in box], a0, a1, fill=INK, width=int(width * SS))

    def spiral(self, cx, cy, r, turns=2.0, width=LW):
        n = int(60 * turns)
        self.path([(cx + r * t / n * math.cos(t / n * turns * 2 * math.pi),
                    cy + r * t / n * math.sin(t / n * turns * 2 * math.pi)) for t in range(1, n + 1)], width=width)


def figure(c, x, ground, tall, hood=False, hair=False):
    """A person standing on `ground`: head, body, arms, legs."""
    head = tall * 0.16
    hy = ground - tall + head
    c.circle(x, hy, head)
    if hood:
        c.path([(x - head * 1.3, hy + head * 0.6), (x, hy - head * 1.6), (x + head * 1.3, hy + head * 0.6)])
    if hair:
        c.oval((x - head * 0.5, hy - head * 1.7, x + head * 0.5, hy - head * 0.8))
    top = hy + head
    c.path([(x - tall * 0.2, ground - tall * 0.28), (x, top), (x + tall * 0.2, ground - tall * 0.28)], closed=True)
    c.path([(x - tall * 0.08, ground - tall * 0.28), (x - tall * 0.1, ground)])
    c.path([(x + tall * 0.08, ground - tall * 0.28), (x + tall * 0.1, ground)])
    return top


def wolf_head(c, x, y, s):
    c.path([(x - s, y - s * 0.2), (x - s * 0.7, y - s * 1.3), (x - s * 0.3, y - s * 0.6), (x + s * 0.3, y - s * 0.6),
            (x + s * 0.7, y - s * 1.3), (x + s, y - s * 0.2), (x + s * 0.4, y + s * 0.9), (x, y + s * 1.1),
            (x - s * 0.4, y + s * 0.9)], closed=True)
    c.circle(x - s * 0.35, y - s * 0.1, s * 0.12)
    c.circle(x + s * 0.35, y - s * 0.1, s * 0.12)
    c.disc(x, y + s * 0.75, s * 0.15, INK)


def basket(c, x, y, s):
    c.path([(x - s, y), (x + s, y), (x + s * 0.75, y + s * 0.9), (x - s * 0.75, y + s * 0.9)], closed=True)
    c.arc((x - s * 0.8, y - s * 0.9, x + s * 0.8, y + s * 0.9), 180, 360)
    for k in (-0.45, 0, 0.45):
        c.circle(x + k * s, y - s * 0.12, s * 0.22, width=LW * 0.8)


def tree(c, x, ground, tall):
    c.path([(x - 30, ground), (x - 20, ground - tall * 0.45), (x + 20, ground - tall * 0.45), (x + 30, ground)])
    c.oval((x - tall * 0.35, ground - tall, x + tall * 0.35, ground - tall * 0.38))


def ground_line(c, y=520):
    c.path([(40, y), (W - 40, y)], width=LW * 0.8)


def redcap_basket():
    c = Outline()
    ground_line(c)
    basket(c, 600, 300, 220)
    tree(c, 150, 520, 360)
    tree(c, 1050, 520, 320)
    return c


def redcap_grandma():
    c = Outline()
    c.box((300, 300, 900, 520), 30)
    c.box((260, 180, 330, 520), 20)
    c.circle(520, 250, 80)
    c.circle(490, 245, 20, width=8)
    c.circle(550, 245, 20, width=8)
    c.oval((460, 140, 580, 200))
    c.arc((480, 260, 560, 310), 20, 160, width=8)
    c.path([(600, 330), (880, 330)])
    return c


def redcap_mother_giving():
    c = Outline()
    ground_line(c)
    figure(c, 380, 520, 440, hair=True)
    figure(c, 800, 520, 300, hood=True)
    basket(c, 600, 330, 70)
    c.path([(440, 320), (540, 330)])
    c.path([(740, 360), (660, 340)])
    return c


def redcap_mother_kiss():
    c = Outline()
    ground_line(c)
    figure(c, 480, 520, 440, hair=True)
    figure(c, 700, 520, 300, hood=True)
    heart = [(600 + 40 * 16 * math.sin(t) ** 3 / 16, 110 - 40 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t)
              - math.cos(4 * t)) / 16) for t in [i * 2 * math.pi / 60 for i in range(60)]]
    c.path(heart, closed=True)
    return c


def redcap_wolf_shaken_woodcutter():
    c = Outline()
    ground_line(c)
    figure(c, 360, 520, 420)
    c.path([(430, 320), (560, 180)])
    c.path([(540, 150), (600, 200), (580, 220), (520, 170)], closed=True)
    wolf_head(c, 820, 300, 130)
    for k in range(3):
        c.arc((950 + 30 * k, 220, 1010 + 30 * k, 380), -60, 60, width=8)
    return c


def redcap_wolf_sleeping():
    c = Outline()
    ground_line(c)
    c.oval((300, 320, 800, 520))
    wolf_head(c, 860, 400, 100)
    c.path([(300, 440), (180, 400), (220, 470)])
    for i, (x, y, s) in enumerate([(900, 220, 40), (960, 160, 52), (1030, 90, 64)]):
        c.path([(x, y), (x + s, y), (x, y + s), (x + s, y + s)], width=8)
    return c


def redcap_woodcutter():
    c = Outline()
    ground_line(c)
    figure(c, 520, 520, 440)
    c.path([(590, 330), (700, 200)])
    c.path([(680, 170), (740, 220), (720, 240), (660, 190)], closed=True)
    tree(c, 900, 520, 420)
    c.box((180, 440, 360, 510), 30)
    return c


def artwork_hokusai_great_wave():
    c = Outline()
    c.path([(40, 470), (300, 460), (520, 470), (760, 450), (1160, 470)])
    c.path([(80, 480), (200, 300), (360, 150), (560, 110), (700, 160), (740, 240), (680, 290), (620, 250)])
    for k in range(6):
        c.arc((560 + 22 * k, 90 + 8 * k, 720 - 10 * k, 230 - 6 * k), 180, 320, width=8)
    c.path([(860, 460), (980, 280), (1100, 460)])
    c.path([(940, 340), (980, 300), (1020, 340)], width=8)
    return c


def artwork_vangogh_starry_night():
    c = Outline()
    c.spiral(380, 200, 110, 2.2)
    c.spiral(700, 140, 70, 1.8)
    c.circle(1030, 110, 60)
    for x, y in [(180, 90), (560, 60), (880, 230), (1120, 260)]:
        c.circle(x, y, 24, width=8)
    c.path([(160, 540), (200, 300), (240, 140), (280, 300), (320, 540)])
    for i in range(4):
        x = 560 + 130 * i
        c.path([(x, 540), (x, 450), (x + 50, 400), (x + 100, 450), (x + 100, 540)])
    return c


def artwork_monet_water_lilies():
    c = Outline()
    c.arc((150, 40, 1050, 520), 200, 340)
    c.arc((150, 90, 1050, 570), 200, 340)
    for x, y, r in [(220, 430, 70), (480, 470, 60), (760, 420, 80), (1010, 480, 60), (620, 350, 45)]:
        c.oval((x - r, y - r * 0.45, x + r, y + r * 0.45))
        c.path([(x, y), (x + r * 0.8, y - r * 0.2)], width=8)
    return c


def artwork_klimt_tree_of_life():
    c = Outline()
    ground_line(c, 530)
    c.path([(570, 530), (585, 300), (615, 300), (630, 530)])
    for side in (-1, 1):
        for k, (dx, dy, r) in enumerate([(150, 250, 70), (310, 180, 80), (460, 260, 60)]):
            x = 600 + side * dx
            c.path([(600, 300 - 20 * k), (x, dy + r)])
            c.spiral(x, dy, r, 2.0, width=8)
    c.spiral(600, 120, 70, 2.0, width=8)
    return c


def artwork_mondrian_composition():
    c = Outline()
    c.box((60, 30, 1140, 530), 0, width=16)
    for x in (330, 820, 980):
        c.path([(x, 30), (x, 530)], width=16)
    for y in (200, 390):
        c.path([(60, y), (1140, y)], width=16)
    c.path([(330, 460), (820, 460)], width=16)
    return c


REDCAP = ["basket", "grandma", "mother_giving", "mother_kiss", "wolf_shaken_woodcutter", "wolf_sleeping",
          "woodcutter"]
ARTWORKS = ["hokusai_great_wave", "vangogh_starry_night", "monet_water_lilies", "klimt_tree_of_life",
            "mondrian_composition"]


def tool_icon(name):
    c = Canvas(176, 176)
    orange = style.HOUSE.get("VIS", (0xFF, 0x4B, 0x00)) if isinstance(style.HOUSE, dict) else (0xFF, 0x4B, 0x00)
    ink = style.INK
    if name in ("regular", "wide", "pencil"):
        w = {"regular": 26, "wide": 44, "pencil": 14}[name]
        c.line([(34, 142), (70, 100), (108, 118), (142, 40)], (0x2F, 0x7D, 0xF6), w)
        c.polygon([(112, 26), (150, 64), (92, 122), (54, 84)], (0xFF, 0xD2, 0x1F), outline=style.darker((0xFF, 0xD2, 0x1F)), width=6)
        c.polygon([(54, 84), (92, 122), (40, 136)], style.SKIN, outline=style.darker(style.SKIN), width=6)
    elif name == "eraser":
        c.polygon([(40, 110), (110, 40), (150, 80), (80, 150)], (0xFF, 0x9E, 0xB5), outline=style.darker((0xFF, 0x9E, 0xB5)), width=7)
        c.polygon([(40, 110), (72, 78), (112, 118), (80, 150)], style.WHITE, outline=style.GREY, width=7)
    elif name == "palette":
        c.disc(88, 88, 72, (0xF6, 0xD8, 0xA8), outline=style.darker((0xF6, 0xD8, 0xA8)), width=7)
        for (x, y), col in zip([(60, 56), (100, 46), (132, 76), (56, 104)],
                               [(0xF0, 0x3A, 0x3A), (0x2F, 0x7D, 0xF6), (0x2F, 0xB8, 0x4F), (0xFF, 0xD2, 0x1F)]):
            c.disc(x, y, 15, col)
        c.disc(110, 122, 16, style.WHITE)
    elif name == "size":
        for i, r in enumerate((12, 22, 34)):
            c.disc(34 + i * 50 + r * 0.3, 88, r, ink)
    elif name == "camera":
        c.rounded((20, 52, 156, 146), 18, (0x5A, 0x6B, 0x80), outline=style.darker((0x5A, 0x6B, 0x80)), width=7)
        c.rounded((56, 34, 112, 60), 8, (0x5A, 0x6B, 0x80))
        c.disc(88, 99, 32, style.WHITE, outline=ink, width=8)
    c.save(f"{GAME}/ui/icon_paint_2d_tool_{name}")


def arrow_icon(path, left):
    c = Canvas(176, 176)
    c.disc(88, 88, 80, style.WHITE, outline=style.GREY, width=6)
    pts = [(40, 88), (92, 40), (92, 70), (140, 70), (140, 106), (92, 106), (92, 136)]
    if not left:
        pts = [(176 - x, y) for x, y in pts]
    c.polygon(pts, (0xFF, 0x4B, 0x00), outline=style.darker((0xFF, 0x4B, 0x00)), width=6)
    c.save(path)


def turn_icon(path, left):
    """Undo and redo: a half-turn arrow over the top, its head down on one side."""
    c = Canvas(176, 176)
    c.disc(88, 88, 80, style.WHITE, outline=style.GREY, width=6)
    orange = (0xFF, 0x4B, 0x00)
    c.d.arc([v * SS for v in (46, 52, 130, 136)], 180, 360, fill=orange, width=18 * SS)
    head = [(30, 92), (76, 92), (53, 124)]
    if not left:
        head = [(176 - x, y) for x, y in head]
    c.polygon(head, orange)
    c.save(path)


def new_page():
    c = Canvas(400, 400)
    c.rounded((90, 40, 310, 360), 24, style.WHITE, outline=style.GREY, width=10)
    c.rounded((180, 120, 220, 280), 12, (0xFF, 0x4B, 0x00))
    c.rounded((120, 180, 280, 220), 12, (0xFF, 0x4B, 0x00))
    c.save(f"{GAME}/ui/icon_paint_2d_new_page")


def colour_strip():
    """A readable strip: black, the hues, white; the game reads its middle row."""
    w, h = 512, 32
    img = Image.new("RGBA", (w, h))
    for x in range(w):
        t = x / (w - 1)
        if t < 0.06:
            rgb = (0, 0, 0)
        elif t > 0.94:
            rgb = (255, 255, 255)
        else:
            r, g, b = colorsys.hsv_to_rgb((t - 0.06) / 0.88 * 0.9, 0.85, 0.95)
            rgb = (int(r * 255), int(g * 255), int(b * 255))
        for y in range(h):
            img.putpixel((x, y), rgb + (255,))
    full = os.path.join(style.RESOURCES, GAME, "ui", "color_strip.png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    img.save(full, optimize=True)


def width_track():
    c = Canvas(640, 64)
    c.polygon([(8, 26), (632, 4), (632, 60), (8, 38)], (0xD9, 0xD9, 0xD9), outline=style.GREY, width=4)
    c.save(f"{GAME}/ui/width_track")


TOOLS = ["regular", "wide", "pencil", "eraser", "palette", "size", "camera"]


def templates():
    folder = os.path.join(style.RESOURCES, GAME, "prefabs")
    os.makedirs(folder, exist_ok=True)
    data = {
        "toolBar": {"prefab": "PMC_ToolBar", "tools": TOOLS, "icons": "ui/icon_paint_2d_tool_", "button": 88},
        "ColorSelector": {"prefab": "PMC_ColorSelector", "strip": "ui/color_strip", "size": [640, 56], "y": 160},
        "WidthSelector": {"prefab": "PMC_WidthSelector", "track": "ui/width_track", "size": [480, 56], "y": 160},
    }
    for name, d in data.items():
        with open(os.path.join(folder, name.lower() + ".prefab.json"), "w") as f:
            json.dump(d, f, indent=1)
            f.write("\n")


def link_bundle():
    """The bundle folder is a link to the built-in folder."""
    if os.path.isdir(BUNDLE) and not os.path.islink(BUNDLE):
        shutil.rmtree(BUNDLE)
    elif os.path.lexists(BUNDLE):
        os.remove(BUNDLE)
    os.symlink(os.path.join("..", "..", "AssetBundle", "K5_GME_PMC"), BUNDLE)


def main():
    for name in REDCAP:
        globals()["redcap_" + name]().save(f"{GAME}/images/redcap/template_redcap_{name}")
    for name in ARTWORKS:
        globals()["artwork_" + name]().save(f"{GAME}/images/artworks/template_artwork_{name}")
    last = f"template_artwork_{ARTWORKS[-1]}.png"
    shutil.copy(os.path.join(style.RESOURCES, GAME, "images", "artworks", last),
                os.path.join(style.RESOURCES, GAME, "images", last))
    for t in TOOLS:
        tool_icon(t)
    turn_icon(f"{GAME}/ui/icon_paint_2d_button_arrow_left_undo", True)
    turn_icon(f"{GAME}/ui/icon_paint_2d_button_arrow_right_redo", False)
    arrow_icon(f"{GAME}/ui/button_back", True)
    new_page()
    colour_strip()
    width_track()
    templates()
    os.makedirs(os.path.join(style.RESOURCES, GAME, "sounds"), exist_ok=True)
    link_bundle()


if __name__ == "__main__":
    main()
