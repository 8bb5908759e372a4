"""The letter-monster game's content (PK3_LLV_MAC), under resources/AssetBundle/PK3_LLV_MAC/
(the bundle folder activities/pk3_llv_mac links to it).

- ui/: the letter card (white, rounded), the card and bar star (white, tinted by the game),
  the bar star's frame, the back button (an arrow on a white disc), the monster's body, the
  hint bubble (a speaker in a speech bubble) and the three cookies (round, square, star).
- cards/: the card pictures, "activity_lin_template_letter_fill_uppercase_<letter>" for the
  capitals ("nn" for Ñ) and "filled_<code>" for the Arabic letter codes: the letter in white
  with a dark outline, so the card's colour tints it; drawn from the filled letters of the
  letter-filling games (resources/AssetBundle/Letters/).
- prefabs/: the templates of the monster and the three cookies, naming their builders."""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

R = style.RESOURCES
OUT = os.path.join(R, "AssetBundle", "PK3_LLV_MAC")
LETTERS = os.path.join(R, "AssetBundle", "Letters")
ARABIC = ["u064E", "u0650", "u064F", "u0627", "u064A", "u0648", "u0628", "u062A", "u062C", "u062F", "u0632",
          "u0633", "u0634", "u0641", "u0643", "u0644", "u0645", "u0646", "u0631", "u0647", "u0636", "u0635",
          "u0637", "u0638", "u0630", "u062E", "u062B", "u062D", "u0639", "u063A", "u0642", "u066E"]
LATIN = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["NN"]
MONSTER = (0x32, 0x9B, 0xF4)
COOKIE = (0xE0, 0xA8, 0x5C)


def rel(path):
    return os.path.relpath(os.path.join(OUT, path), R)


def card():
    c = style.Canvas(256, 320)
    c.rounded((4, 4, 252, 316), 36, style.WHITE, outline=style.GREY, width=6)
    c.save(rel("ui/card"))


def star(name, size, frame=False):
    c = style.Canvas(size, size)
    h = size / 2
    if frame:
        c.disc(h, h, h - 2, style.WHITE)
    else:
        c.polygon(style.star_points(h, h, h - 3, h * 0.45), style.WHITE)
    c.save(rel("ui/" + name))


def back_button():
    c = style.Canvas(192, 192)
    c.disc(96, 96, 90, style.WHITE, outline=style.GREY, width=8)
    red = style.HOUSE["LIN"]
    c.line([(132, 96), (64, 96)], red, 20)
    c.line([(64, 96), (96, 62)], red, 20)
    c.line([(64, 96), (96, 130)], red, 20)
    c.save(rel("ui/back_button"))


def monster():
    c = style.Canvas(240, 260)
    dark = style.darker(MONSTER)
    c.ellipse((24, 236, 216, 258), (0, 0, 0, 40))  # the soft shadow
    c.rounded((40, 200, 90, 250), 22, MONSTER, outline=dark, width=6)  # feet
    c.rounded((150, 200, 200, 250), 22, MONSTER, outline=dark, width=6)
    c.disc(120, 130, 110, MONSTER, outline=dark, width=8)  # body
    c.disc(120, 138, 86, style.lighter(MONSTER, 0.25))
    for x in (86, 154):  # eyes
        c.disc(x, 52, 28, style.WHITE, outline=dark, width=5)
        c.disc(x + 4, 56, 12, style.INK)
        c.disc(x + 8, 50, 4, style.WHITE)
    c.ellipse((58, 96, 182, 176), dark)  # the open mouth
    c.ellipse((70, 108, 170, 170), (0x5A, 0x10, 0x20))
    c.ellipse((92, 140, 148, 172), (0xFF, 0x7A, 0x8A))  # tongue
    c.polygon([(84, 102), (96, 102), (90, 118)], style.WHITE)
    c.polygon([(144, 102), (156, 102), (150, 118)], style.WHITE)
    c.save(rel("ui/monster_body"))


def hint_bubble():
    c = style.Canvas(600, 600)
    c.disc(300, 280, 260, style.WHITE, outline=style.GREY, width=18)
    c.polygon([(420, 480), (560, 590), (360, 520)], style.WHITE)
    ink = style.HOUSE["LIN"]
    c.rounded((170, 220, 250, 340), 12, ink)  # a speaker
    c.polygon([(240, 230), (340, 150), (340, 410), (240, 330)], ink)
    for r in (80, 130):
        c.d.arc([v * style.SS for v in (300 - r + 60, 280 - r, 300 + r + 60, 280 + r)], -45, 45,
                fill=ink, width=22 * style.SS)
    c.save(rel("ui/hint_bubble"))


def cookies():
    dark = style.darker(COOKIE, 0.6)
    spots = [(20, 22), (42, 18), (46, 40), (18, 44), (32, 50)]
    for name, shape in (("cookie_round", "round"), ("cookie_square", "square"), ("cookie_star", "star")):
        c = style.Canvas(64, 64)
        if shape == "round":
            c.disc(32, 32, 30, COOKIE, outline=dark, width=3)
        elif shape == "square":
            c.rounded((4, 4, 60, 60), 12, COOKIE, outline=dark, width=3)
        else:
            c.polygon(style.star_points(32, 33, 31, 19), COOKIE, outline=dark, width=3)
        for x, y in spots:
            c.disc(x, y, 2.5, dark)
        c.save(rel("ui/" + name))


def icon(src, name, fallback=""):
    """The letter of `src` in white with a dark outline, centred on a 200 px square."""
    if os.path.exists(src):
        mask = Image.open(src).convert("RGBA").getchannel("A")
    else:  # a letter the filling games do not draw: its glyph
        from PIL import ImageFont
        mask = Image.new("L", (400, 400), 0)
        ImageDraw.Draw(mask).text((200, 200), fallback, font=ImageFont.truetype(style.FONT, 300), fill=255, anchor="mm")
    box = mask.getbbox()
    if box is None:
        raise SystemExit("empty letter picture " + src)
    mask = mask.crop(box)
    k = 150.0 / max(mask.size)
    mask = mask.resize((max(1, int(mask.size[0] * k)), max(1, int(mask.size[1] * k))), Image.LANCZOS)
    square = Image.new("L", (200, 200), 0)
    square.paste(mask, ((200 - mask.size[0]) // 2, (200 - mask.size[1]) // 2))
    outline = square.filter(ImageFilter.MaxFilter(11))
    out = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    out.paste(Image.new("RGBA", (200, 200), style.INK + (255,)), (0, 0), outline)
    out.paste(Image.new("RGBA", (200, 200), style.WHITE + (255,)), (0, 0), square)
    path = os.path.join(OUT, "cards", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out.save(path, optimize=True)


def card_pictures():
    upper = os.path.join(LETTERS, "Images Filled", "Upper", "Sprites")
    for letter in LATIN:
        icon(os.path.join(upper, "upper_filled_" + letter + ".png"),
             "activity_lin_template_letter_fill_uppercase_" + letter.lower())
    for code in ARABIC:
        icon(os.path.join(LETTERS, "AR", "filled", "filled_" + code + ".png"), "filled_" + code,
             chr(int(code[1:], 16)))


def prefabs():
    folder = os.path.join(OUT, "prefabs")
    os.makedirs(folder, exist_ok=True)
    items = {"phonetic_alphabet_monster_01": {"prefab": "letters/mac_monster", "sprite": "ui/monster_body"},
             "phonetic_alphabet_cookie": {"prefab": "letters/mac_cookie", "sprite": "ui/cookie_round"},
             "phonetic_alphabet_cookie_square": {"prefab": "letters/mac_cookie", "sprite": "ui/cookie_square"},
             "phonetic_alphabet_cookie_star": {"prefab": "letters/mac_cookie", "sprite": "ui/cookie_star"}}
    for name, data in items.items():
        with open(os.path.join(folder, name + ".prefab.json"), "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    card()
    star("card_star", 96)
    star("bar_star_frame", 96, frame=True)
    back_button()
    monster()
    hint_bubble()
    cookies()
    card_pictures()
    prefabs()
