"""The visual-patterns game's pictures: sixteen small scenes of the real world (seventeen
files: the spiral has two) and the sixteen icons of the shapes and patterns they resemble,
the check mark and the soft try-again mark; built-in under resources/AssetBundle/K5_MVL_VPR/
(pictures, marks) and AssetBundle/UI/K5_MVL_VPR/ (icons), and in the bundle folder
activities/k5_mvl_vpr. Its texts go into the four text tables; its clips come from
tools/pattern-sounds.sh."""
import json
import math
import os
import shutil

import style
from style import Canvas
from PIL import Image, ImageChops, ImageDraw

GAME = "AssetBundle/K5_MVL_VPR"
ICONS = "AssetBundle/UI/K5_MVL_VPR"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k5_mvl_vpr")
INK = style.INK
WHITE = style.WHITE
N = 512  # a picture's side
SKY = (0xCF, 0xEB, 0xFF)


def frame(ground=SKY):
    c = Canvas(N, N)
    c.rounded((0, 0, N, N), 48, ground)
    return c


def square():  # a gift box
    c = frame((0xFF, 0xF1, 0xD6))
    c.rounded((116, 136, 396, 416), 14, (0xFF, 0x6B, 0x6B), outline=style.darker((0xFF, 0x6B, 0x6B)), width=12)
    c.rounded((238, 136, 274, 416), 4, (0xFF, 0xD1, 0x4F))
    c.rounded((116, 258, 396, 294), 4, (0xFF, 0xD1, 0x4F))
    c.ellipse((186, 84, 256, 146), (0xFF, 0xD1, 0x4F))
    c.ellipse((256, 84, 326, 146), (0xFF, 0xD1, 0x4F))
    return c


def earth():
    c = frame((0x1E, 0x2A, 0x4A))
    for x, y in ((60, 70), (430, 110), (90, 420), (440, 440), (250, 40)):
        c.disc(x, y, 6, WHITE)
    c.disc(256, 256, 190, (0x3C, 0x8D, 0xF0), outline=(0x27, 0x5F, 0xA8), width=12)
    c.polygon([(170, 140), (260, 120), (290, 190), (230, 250), (160, 230)], (0x4C, 0xC7, 0x6A))
    c.polygon([(280, 290), (360, 260), (390, 330), (320, 390), (270, 360)], (0x4C, 0xC7, 0x6A))
    c.polygon([(120, 300), (170, 290), (180, 350), (130, 360)], (0x4C, 0xC7, 0x6A))
    return c


def triangle():  # a slice of pizza
    c = frame((0xFF, 0xF4, 0xE0))
    c.polygon([(256, 440), (90, 110), (422, 110)], (0xFF, 0xC8, 0x4A), outline=(0xC9, 0x7A, 0x1E), width=14)
    c.rounded((80, 84, 432, 130), 22, (0xD9, 0x8B, 0x3A))
    for x, y in ((220, 190), (300, 210), (255, 290), (210, 250)):
        c.disc(x, y, 24, (0xE8, 0x4A, 0x3C))
    return c


def star():  # a starfish on the sand
    c = frame((0xFF, 0xE8, 0xB5))
    c.polygon(style.star_points(256, 266, 210, 90), (0xFF, 0x8A, 0x3D), outline=(0xC4, 0x5A, 0x16), width=12)
    for r in (40, 90, 140):
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            c.disc(256 + r * math.cos(a), 266 + r * math.sin(a), 9, (0xFF, 0xC2, 0x8A))
    return c


def zigzag():  # a knitted jumper's zigzag stripes
    c = frame((0xE9, 0xF7, 0xEF))
    c.rounded((96, 100, 416, 440), 40, (0x4A, 0x9D, 0xF0), outline=(0x2D, 0x6B, 0xB0), width=12)
    for y in (180, 260, 340):
        pts = [(112 + 36 * i, y + (0 if i % 2 == 0 else 36)) for i in range(9)]
        c.line(pts, WHITE, 16)
    return c


def waves():  # the sea
    c = frame(SKY)
    c.disc(400, 110, 50, (0xFF, 0xD1, 0x4F))
    c.d.rectangle(c._box((0, 230, N, N)), fill=(0x3C, 0x8D, 0xF0))
    for y in (270, 340, 410):
        pts = [(x, y + 22 * math.sin(x / 40.0)) for x in range(0, N + 1, 8)]
        c.line(pts, WHITE, 14)
    return c


def spiral(n):  # a snail's shell, or a lollipop
    if n == 0:
        c = frame((0xE4, 0xF6, 0xD9))
        c.rounded((70, 350, 440, 420), 34, (0xC9, 0xA0, 0x7A))
        c.line([(120, 360), (90, 290)], (0xC9, 0xA0, 0x7A), 18)
        shell, line, cx, cy, rmax = (0xFF, 0xB3, 0x5C), (0x9A, 0x5A, 0x1E), 270, 250, 150
    else:
        c = frame((0xFF, 0xE6, 0xF2))
        c.rounded((244, 300, 268, 480), 10, WHITE, outline=style.GREY, width=4)
        shell, line, cx, cy, rmax = (0xFF, 0x7E, 0xB6), WHITE, 256, 210, 160
    c.disc(cx, cy, rmax, shell, outline=style.darker(shell), width=10)
    pts = []
    for k in range(0, 361):
        a = k / 360 * 3.3 * 2 * math.pi
        r = 8 + (rmax - 26) * k / 360
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.line(pts, line, 14)
    return c


def arc():  # a rainbow
    c = frame(SKY)
    for i, col in enumerate([(0xFF, 0x5A, 0x5A), (0xFF, 0xA6, 0x3D), (0xFF, 0xD8, 0x4A), (0x5C, 0xD6, 0x6B),
                             (0x4A, 0x9D, 0xF0), (0x9B, 0x6B, 0xE0)]):
        r = 220 - 26 * i
        c.d.arc(c._box((256 - r, 380 - r, 256 + r, 380 + r)), 180, 360, fill=col, width=26 * style.SS)
    c.disc(90, 390, 60, WHITE)
    c.disc(140, 400, 50, WHITE)
    c.disc(420, 390, 60, WHITE)
    c.disc(370, 400, 50, WHITE)
    return c


def concentric():  # a tree trunk's rings
    c = frame((0xE4, 0xF6, 0xD9))
    c.disc(256, 256, 200, (0x9A, 0x6A, 0x3A))
    for k, r in enumerate(range(180, 10, -34)):
        c.disc(256, 256, r, (0xF0, 0xC8, 0x8E) if k % 2 == 0 else (0xD9, 0xA8, 0x68))
    return c


def intersection():  # two rings of a chain, crossing
    c = frame((0xF1, 0xEE, 0xFF))
    c.ring(200, 256, 120, 26, (0x4A, 0x9D, 0xF0))
    c.ring(312, 256, 120, 26, (0xFF, 0x8A, 0x3D))
    return c


def dotted():  # a road with its dashed middle line
    c = frame((0x8E, 0xD8, 0x7A))
    c.d.rectangle(c._box((0, 176, N, 336)), fill=(0x6A, 0x6E, 0x78))
    for x in range(20, N, 90):
        c.rounded((x, 246, x + 50, 266), 8, WHITE)
    return c


def perspective():  # railway tracks to the horizon
    c = frame(SKY)
    c.polygon([(0, 200), (N, 200), (N, N), (0, N)], (0x9E, 0xD7, 0x7E))
    for k in range(8):
        y = 210 + 40 * k * (1 + k * 0.12)
        half = 20 + (y - 200) * 0.7
        c.line([(256 - half, y), (256 + half, y)], (0x9A, 0x6A, 0x3A), 10 + k)
    c.line([(246, 200), (60, 500)], (0x6A, 0x6E, 0x78), 14)
    c.line([(266, 200), (452, 500)], (0x6A, 0x6E, 0x78), 14)
    return c


def person():  # a face
    c = frame((0xFF, 0xEE, 0xF4))
    c.disc(256, 256, 170, style.SKIN, outline=(0xC9, 0x93, 0x6E), width=10)
    c.ellipse((110, 80, 402, 200), (0x6B, 0x45, 0x2A))
    for x in (196, 316):
        c.disc(x, 240, 26, WHITE, outline=INK, width=6)
        c.disc(x, 244, 12, INK)
    c.d.arc(c._box((186, 250, 326, 350)), 20, 160, fill=INK, width=12 * style.SS)
    return c


def grid():  # a box of eggs
    c = frame((0xFF, 0xF6, 0xE4))
    c.rounded((60, 120, 452, 400), 24, (0xC8, 0xB0, 0x92), outline=(0x96, 0x7D, 0x5E), width=10)
    for row in range(2):
        for col in range(3):
            c.ellipse((96 + col * 112, 146 + row * 124, 192 + col * 112, 250 + row * 124), WHITE)
    return c


def parallel():  # a zebra crossing
    c = frame((0x6A, 0x6E, 0x78))
    for x in range(60, 460, 80):
        c.rounded((x, 90, x + 44, 422), 8, WHITE)
    return c


def perpendicular():  # a window and its cross
    c = frame((0xFF, 0xE8, 0xC8))
    c.rounded((106, 96, 406, 416), 12, SKY, outline=(0xA0, 0x6A, 0x3A), width=24)
    c.rounded((244, 96, 268, 416), 2, (0xA0, 0x6A, 0x3A))
    c.rounded((106, 244, 406, 268), 2, (0xA0, 0x6A, 0x3A))
    return c


PICTURES = {
    "picture_shape_square": square, "picture_earth_circle": earth, "picture_triangle": triangle,
    "picture_shape_star": star, "picture_lines_zigzag": zigzag, "picture_water_waves": waves,
    "picture_spiral": lambda: spiral(0), "picture_spiral-1": lambda: spiral(1), "picture_shape_arc": arc,
    "picture_pencil_circle_concentric": concentric, "picture_circles_intersection": intersection,
    "picture_line_dotted": dotted, "picture_lines_depth": perspective,
    "picture_people_face_people": person, "picture_circles_grid": grid, "picture_line_paralell": parallel,
    "picture_perpendicular": perpendicular,
}

S = 240  # an icon's side
L = 18  # an icon's line


def icon(draw):
    c = Canvas(S, S)
    draw(c)
    return c


def i_spiral(c):
    pts = []
    for k in range(0, 301):
        a = k / 300 * 2.6 * 2 * math.pi
        r = 6 + 84 * k / 300
        pts.append((120 + r * math.cos(a), 120 + r * math.sin(a)))
    c.line(pts, INK, L)


ICON_DRAWINGS = {
    "icon_shape_pattern_triangle": lambda c: c.polygon([(120, 30), (28, 200), (212, 200)], INK),
    "icon_shape_pattern_rectangle": lambda c: c.rounded((40, 40, 200, 200), 10, INK),
    "icon_shape_pattern_circle": lambda c: c.disc(120, 120, 90, INK),
    "icon_shape_pattern_star": lambda c: c.polygon(style.star_points(120, 128, 100, 42), INK),
    "icon_shape_pattern_line_zigzag": lambda c: c.line([(24 + 32 * i, 90 if i % 2 == 0 else 150) for i in range(7)],
                                                       INK, L),
    "icon_shape_pattern_line_wave": lambda c: c.line([(x, 120 + 36 * math.sin(x / 22.0)) for x in range(24, 217, 4)],
                                                     INK, L),
    "icon_shape_pattern_spiral": i_spiral,
    "icon_shape_pattern_arc": lambda c: c.d.arc(c._box((30, 60, 210, 240)), 180, 360, fill=INK, width=L * style.SS),
    "icon_shape_pattern_circle_concentric": lambda c: [c.ring(120, 120, r, L, INK) for r in (96, 62, 28)],
    "icon_shape_pattern_circle_intersection": lambda c: [c.ring(x, 120, 62, L, INK) for x in (84, 156)],
    "icon_shape_pattern_line_dotted": lambda c: [c.rounded((x, 110, x + 26, 130), 9, INK) for x in range(22, 210, 42)],
    "icon_shape_pattern_line_depth_3": lambda c: [c.line([(120, 36), (x, 208)], INK, L) for x in (30, 120, 210)],
    "icon_shape_pattern_line_paralell": lambda c: [c.line([(40, y), (200, y)], INK, L) for y in (70, 120, 170)],
    "icon_shape_pattern_line_perpendicular": lambda c: (c.line([(120, 30), (120, 210)], INK, L),
                                                        c.line([(30, 120), (210, 120)], INK, L)),
    "icon_shape_pattern_people": lambda c: (c.disc(120, 76, 44, INK),
                                            c.d.pieslice(c._box((44, 130, 196, 282)), 180, 360, fill=INK)),
    "icon_shape_pattern_group": lambda c: [(c.disc(x, y, 26, INK),
                                            c.d.pieslice(c._box((x - 40, y + 30, x + 40, y + 110)), 180, 360,
                                                         fill=INK)) for x, y in ((60, 70), (180, 70), (120, 100))],
}


def checkmark():
    c = Canvas(280, 280)
    c.disc(236, 44, 40, style.GREEN, outline=style.darker(style.GREEN), width=6)
    c.line([(216, 46), (232, 62), (258, 32)], WHITE, 10)
    return c


def errormark():
    """Soft: a pale veil over the button with a round try-again arrow, no red, no cross."""
    c = Canvas(280, 280)
    c.rounded((0, 0, 280, 280), 40, (0xFF, 0xFF, 0xFF, 150))
    pts = [(140 + 62 * math.cos(math.radians(a)), 140 + 62 * math.sin(math.radians(a))) for a in range(-60, 241, 6)]
    c.line(pts, (0xFF, 0x9E, 0x3D), 16)
    end = pts[-1]
    c.polygon([(end[0] - 28, end[1] + 4), (end[0] + 20, end[1] - 22), (end[0] + 18, end[1] + 30)], (0xFF, 0x9E, 0x3D))
    return c


def next_button():
    c = Canvas(320, 320)
    c.disc(160, 160, 150, style.GREEN, outline=style.darker(style.GREEN), width=12)
    c.polygon([(122, 86), (236, 160), (122, 234)], WHITE)
    return c


TEXTS = {
    "textActivities": {
        "companion_help_me_recognize_visual_patterns": {
            "es": "¡Ayúdame a reconocer figuras y patrones!", "en": "Help me recognise shapes and patterns!",
            "pt": "Ajude-me a reconhecer formas e padrões!", "ar": "ساعدني في التعرف على الأشكال والأنماط!"},
        "companion_which_shape_similar_to_image": {
            "es": "¿A qué figura se parece la imagen?", "en": "Which shape does the picture look like?",
            "pt": "Com que forma a imagem se parece?", "ar": "أي شكل يشبه الصورة؟"},
        "companion_which_pattern_similar_to_image": {
            "es": "¿A qué patrón se parece la imagen?", "en": "Which pattern does the picture look like?",
            "pt": "Com que padrão a imagem se parece?", "ar": "أي نمط يشبه الصورة؟"},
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


def copy_to_bundle(path, sub):
    os.makedirs(os.path.join(BUNDLE, sub), exist_ok=True)
    shutil.copy(os.path.join(style.RESOURCES, path + ".png"),
                os.path.join(BUNDLE, sub, os.path.basename(path) + ".png"))


def clipped(c):
    """The picture inside its rounded frame only."""
    mask = Image.new("L", c.img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, c.img.size[0] - 1, c.img.size[1] - 1), 48 * style.SS, fill=255)
    c.img.putalpha(ImageChops.multiply(c.img.getchannel("A"), mask))
    return c


def main():
    for sub in ("pictures", "icons"):
        shutil.rmtree(os.path.join(BUNDLE, sub), ignore_errors=True)
    for name, draw in PICTURES.items():
        clipped(draw()).save("%s/%s" % (GAME, name))
        copy_to_bundle("%s/%s" % (GAME, name), "pictures")
    for name, draw in ICON_DRAWINGS.items():
        icon(draw).save("%s/%s" % (ICONS, name))
        copy_to_bundle("%s/%s" % (ICONS, name), "icons")
    checkmark().save(GAME + "/UI/checkmark")
    errormark().save(GAME + "/UI/errormark")
    next_button().save(GAME + "/UI/next")
    add_texts(TEXTS)


if __name__ == "__main__":
    main()
