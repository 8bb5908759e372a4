#!/usr/bin/python3
"""The vowel-peeling games' content (PK3_LLV_DVU and its lower-case twin PK3_LLV_DVL).

Each vowel gets a shape picture (the letter in white, which the game tints with the scratch
colour; its opaque pixels are the ones the child covers) and an outline picture (an ink line
round the letter, its inside clear), drawn from the same glyph mask:
  upper case  "activity_lin_template_letter_fill_uppercase_<v>", "..._outline_uppercase_<v>"
              built-in under AssetBundle/Letters/Images Filled/Upper/ and Images Outline/Upper/
              and in the bundle activities/pk3_llv_dvu/;
  Arabic      "filled_<code>", "outline_<code>" (code in lower case) in activities/pk3_llv_dvu/
              and the game's own built-in folder AssetBundle/PK3_LLV_DVU/ (found before the
              letter-filling game's pictures of the same names);
  lower case  "activity_lin_template_letter_fill_lowercase_<v>" in the bundle
              sprites/letters/fill/, "..._outline_lowercase_<v>" in sprites/letters/outline/.
The characters of the words ("Parts" templates, named by their id) go into
activities/pk3_llv_dvu/ and AssetBundle/PK3_LLV_DVU/ and, for the lower-case game, prefabs/experiences/<id>/: the vowel
characters of the tracing games, and the lion and the fox of the Arabic words.
The clips come from tools/peeling-sounds.sh. Needs python3-pil. Run from anywhere.
"""
import json
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from letter_filling import SIZE, dilate, erode, glyph_mask, save, write_json  # noqa: E402
from tracing_content import eyes, part  # noqa: E402

R = style.RESOURCES
SRC = os.path.join(R, "AssetBundlesSource")
DVU = os.path.join(SRC, "activities", "pk3_llv_dvu")
LETTERS = os.path.join(R, "AssetBundle", "Letters")
VOWELS = "aeiou"
ARABIC = ["u064E", "u0650", "u064F", "u0627", "u064A", "u0648"]
# The characters the tracing games ship (their templates are copied).
TRACING = ["airplane", "elephant", "island", "organ", "unicorn", "owl", "rabbit", "wolf"]

LION = [part("body", "capsule", [0, 0.3, 0], [0.32, 0.34, 0.3], "F2B134", [0, 0, 90]),
        part("mane", "sphere", [-0.34, 0.44, 0], [0.46, 0.46, 0.3], "B8661E"),
        part("head", "sphere", [-0.36, 0.44, -0.08], [0.3, 0.28, 0.26], "F2B134"),
        part("nose", "sphere", [-0.36, 0.4, -0.22], [0.07, 0.05, 0.05], "5A3A2A"),
        part("tail", "capsule", [0.4, 0.42, 0], [0.04, 0.16, 0.04], "B8661E", [0, 0, -40])] \
    + [part("leg%d" % i, "cylinder", [x, 0.08, z], [0.08, 0.08, 0.08], "E0A02A")
       for i, (x, z) in enumerate([(-0.2, -0.1), (-0.2, 0.1), (0.2, -0.1), (0.2, 0.1)])] \
    + eyes(0.5, -0.2, 0.07, 0.07)
FOX = [part("body", "capsule", [0, 0.28, 0], [0.26, 0.32, 0.24], "F0782A", [0, 0, 90]),
       part("head", "sphere", [-0.32, 0.42, -0.04], [0.26, 0.24, 0.24], "F0782A"),
       part("snout", "sphere", [-0.34, 0.36, -0.18], [0.12, 0.1, 0.14], "FFFFFF"),
       part("nose", "sphere", [-0.34, 0.37, -0.26], [0.05, 0.05, 0.05], "22222E"),
       part("ear_l", "cube", [-0.42, 0.6, -0.02], [0.08, 0.12, 0.04], "F0782A", [0, 0, 20]),
       part("ear_r", "cube", [-0.24, 0.6, -0.02], [0.08, 0.12, 0.04], "F0782A", [0, 0, -20]),
       part("tail", "capsule", [0.38, 0.3, 0], [0.1, 0.2, 0.1], "F0782A", [0, 0, -60]),
       part("tail_tip", "sphere", [0.52, 0.38, 0], [0.1, 0.1, 0.1], "FFFFFF")] \
    + [part("leg%d" % i, "cylinder", [x, 0.07, z], [0.06, 0.07, 0.06], "5A3A2A")
       for i, (x, z) in enumerate([(-0.16, -0.08), (-0.16, 0.08), (0.16, -0.08), (0.16, 0.08)])] \
    + eyes(0.47, -0.18, 0.06, 0.06)


def shape(mask):
    """The letter in white: the game tints it; every opaque pixel is to be covered."""
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    img.paste(style.WHITE + (255,), (0, 0), mask)
    return img


def outline(mask):
    """An ink line round the letter, over its edge, its inside clear."""
    ring = ImageChops.subtract(dilate(mask, 6), erode(mask, 2))
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    img.paste(style.INK + (255,), (0, 0), ring)
    return img


def mark_mask(text):
    """A combining mark alone: written on a tatweel, less the tatweel (no placeholder
    circle), scaled like a letter."""
    font = ImageFont.truetype(style.FONT, 900)
    on, bar = Image.new("L", (1600, 1600), 0), Image.new("L", (1600, 1600), 0)
    ImageDraw.Draw(on).text((800, 800), "\u0640" + text, font=font, fill=255, anchor="mm")
    ImageDraw.Draw(bar).text((800, 800), "\u0640", font=font, fill=255, anchor="mm")
    big = ImageChops.subtract(on, dilate(bar, 3))
    glyph = big.crop(big.getbbox())
    k = min(300.0 / glyph.height, 440.0 / glyph.width)
    glyph = glyph.resize((max(1, int(glyph.width * k)), max(1, int(glyph.height * k))), Image.LANCZOS)
    mask = Image.new("L", (SIZE, SIZE), 0)
    mask.paste(glyph, ((SIZE - glyph.width) // 2, (SIZE - glyph.height) // 2))
    return mask.point(lambda v: 255 if v > 127 else 0)


def pictures(text, fill_paths, line_paths):
    mask = mark_mask(text) if 0x064B <= ord(text[0]) <= 0x0652 else glyph_mask(text)
    for p in fill_paths:
        save(shape(mask), p)
    for p in line_paths:
        save(outline(mask), p)


def letters():
    for v in VOWELS:
        fill = "activity_lin_template_letter_fill_uppercase_" + v + ".png"
        line = "activity_lin_template_letter_outline_uppercase_" + v + ".png"
        pictures(v.upper(),
                 [os.path.join(LETTERS, "Images Filled", "Upper", fill), os.path.join(DVU, fill)],
                 [os.path.join(LETTERS, "Images Outline", "Upper", line), os.path.join(DVU, line)])
        pictures(v, [os.path.join(SRC, "sprites", "letters", "fill",
                                  "activity_lin_template_letter_fill_lowercase_" + v + ".png")],
                 [os.path.join(SRC, "sprites", "letters", "outline",
                               "activity_lin_template_letter_outline_lowercase_" + v + ".png")])
    for code in ARABIC:
        own = os.path.join(R, "AssetBundle", "PK3_LLV_DVU")
        pictures(chr(int(code[1:], 16)),
                 [os.path.join(d, "filled_" + code.lower() + ".png") for d in (DVU, own)],
                 [os.path.join(d, "outline_" + code.lower() + ".png") for d in (DVU, own)])


def characters():
    models = {"lion": {"prefab": "Parts", "parts": LION}, "fox": {"prefab": "Parts", "parts": FOX}}
    for k in TRACING:
        with open(os.path.join(R, "AssetBundle", "PK3_LKV_TVU", k, "Models", k + ".json")) as f:
            models[k] = json.load(f)
    for k, data in sorted(models.items()):
        write_json(os.path.join(DVU, k + ".prefab.json"), data)
        write_json(os.path.join(R, "AssetBundle", "PK3_LLV_DVU", k + ".json"), data)
    for k in ["airplane", "elephant", "island", "organ", "unicorn"]:
        write_json(os.path.join(SRC, "prefabs", "experiences", k, k + ".prefab.json"), models[k])


if __name__ == "__main__":
    letters()
    characters()
