"""The chromatic-circle game's pictures: the paint board, the colour circle of eight segments
and its inner circle, a gap's disc and the empty slot under it, the colour button's paint
drop (white, tinted by the game), the check mark and the Next button; built-in under
resources/AssetBundle/K5_MVL_VCR/UI/. Its texts go into the four text tables; its clips come
from tools/chromatic-sounds.sh."""
import json
import math
import os

import style
from style import Canvas

GAME = "AssetBundle/K5_MVL_VCR"
WHITE = style.WHITE
# The eight colours in the order of their gaps, clockwise from the top, as the game gives them.
COLOURS = [(240, 199, 96), (251, 174, 100), (250, 116, 120), (221, 153, 251),
           (82, 146, 241), (53, 202, 146), (111, 238, 89), (181, 219, 104)]


def segments(c, cx, cy, r, colours, outline):
    """Eight pie slices, the first centred at the top, clockwise, with white seams."""
    box = c._box((cx - r, cy - r, cx + r, cy + r))
    for i, colour in enumerate(colours):
        mid = -90 + 45 * i  # Pillow's angles run clockwise from three o'clock
        c.d.pieslice(box, mid - 22.5, mid + 22.5, fill=colour)
    for i in range(8):
        a = math.radians(-90 + 45 * i + 22.5)
        c.line([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], WHITE, 5)
    c.ring(cx, cy, r, 8, outline)


def board():
    c = Canvas(960, 960)
    c.disc(480, 480, 476, style.GREY)
    c.disc(480, 480, 462, WHITE)
    c.ring(480, 480, 446, 4, (0xE4, 0xE8, 0xF0))
    return c


def circle():
    """The wheel under the gaps: gaps stand 170 units out, 50 wide, on a circle of 440."""
    c = Canvas(880, 880)
    segments(c, 440, 440, 436, COLOURS, style.darker(style.GREY, 0.9))
    c.disc(440, 440, 238, (0, 0, 0, 0))
    c.ring(440, 440, 238, 8, style.darker(style.GREY, 0.9))
    return c


def inner_circle():
    c = Canvas(400, 400)
    segments(c, 200, 200, 196, [style.lighter(col, 0.35) for col in COLOURS], style.darker(style.GREY, 0.9))
    c.disc(200, 200, 40, WHITE, outline=style.GREY, width=6)
    return c


def gap():
    """A disc the game tints with the gap's colour: its rim comes out a darker shade."""
    c = Canvas(200, 200)
    c.disc(100, 100, 98, (0xC8, 0xC8, 0xC8))
    c.disc(100, 100, 86, WHITE)
    return c


def slot():
    """The empty place of a gap: a pale disc in a dashed grey ring."""
    c = Canvas(208, 208)
    c.disc(104, 104, 100, (0xF4, 0xF6, 0xFA))
    box = c._box((8, 8, 200, 200))
    for i in range(12):
        start = i * 30
        c.d.arc(box, start, start + 18, fill=style.GREY, width=8 * style.SS)
    return c


def drop():
    """The colour button: a round paint drop with a point at the top, white for the tint."""
    c = Canvas(240, 240)
    rim = (0xB4, 0xB4, 0xB4)
    pts = [(120, 12)]
    for k in range(0, 181):
        a = math.radians(-30 + k * (240 / 180))
        pts.append((120 + 88 * math.cos(a), 148 + 88 * math.sin(a)))
    c.polygon(pts, rim)
    inner = [(120, 34)]
    for k in range(0, 181):
        a = math.radians(-30 + k * (240 / 180))
        inner.append((120 + 76 * math.cos(a), 148 + 76 * math.sin(a)))
    c.polygon(inner, WHITE)
    return c


def checkmark():
    c = Canvas(320, 320)
    c.disc(160, 160, 150, style.GREEN, outline=style.darker(style.GREEN), width=12)
    c.line([(88, 166), (140, 218), (236, 112)], WHITE, 34)
    return c


def next_button():
    c = Canvas(320, 320)
    c.disc(160, 160, 150, style.GREEN, outline=style.darker(style.GREEN), width=12)
    c.polygon([(122, 86), (236, 160), (122, 234)], WHITE)
    return c


TEXTS = {
    "textActivities": {
        "companion_help_me_complete_chromatic_circle": {
            "es": "¡Ayúdame a completar el círculo cromático!", "en": "Help me complete the colour circle!",
            "pt": "Ajude-me a completar o círculo cromático!", "ar": "ساعدني في إكمال دائرة الألوان!"},
        "companion_find_missing_color": {
            "es": "Encuentra los colores que faltan", "en": "Find the missing colours",
            "pt": "Encontre as cores que faltam", "ar": "ابحث عن الألوان الناقصة"},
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
    for name, draw in (("board", board), ("circle", circle), ("inner_circle", inner_circle), ("gap", gap),
                       ("slot", slot), ("drop", drop), ("checkmark", checkmark), ("next", next_button)):
        draw().save("%s/UI/%s" % (GAME, name))
    add_texts(TEXTS)


if __name__ == "__main__":
    main()
