#!/usr/bin/python3
"""Draws the tracing and colouring templates from the path files they go with, and the
letter cards of the selection widget.

Templates (resources/Patterns/Templates/, 256 x 256, transparent with an opaque shape):
  a.png, f_cursive.png   the strokes of "a_lower" and "f_upper_cursive", drawn thick;
  b_filled.png, b_outline.png, d_filled.png, d_outline.png
                         the closed outlines of "b_upper" and "d_upper", filled or drawn.
Cards (resources/Images/Test/Cards/Letters/fc_<code>_1.png, 200 x 200): a rounded card
with the letter.

Every picture is drawn from the same path files the widgets read, so the shape under the
finger is the shape of the picture. Needs python3-pil. Run from anywhere.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "resources")
SIZE = 256
INK = (40, 40, 60, 255)
PEN = 26  # stroke width of traced templates, in pixels


def load_curve(name, resolution=24):
    """The strokes of a path file, as in the game's reader: N x R + 1 points each."""
    tokens = open(os.path.join(RES, "Patterns", "Letters", name + ".txt")).read().split()
    if tokens[0] != "NUVIXB3PATH00":
        sys.exit("not a path file: " + name)
    i = 1
    count = int(tokens[i]); i += 1
    strokes = []
    for _ in range(count):
        n = int(tokens[i]); i += 1
        if n == 0:
            continue
        pts = [(float(tokens[i + 2 * k]), float(tokens[i + 2 * k + 1])) for k in range(4 * n)]
        i += 8 * n
        stroke = []
        for s in range(n):
            c = pts[4 * s:4 * s + 4]
            for k in range(resolution):
                t = k / resolution
                u = 1 - t
                stroke.append(tuple(u ** 3 * c[0][d] + 3 * t * u * u * c[1][d] + 3 * t * t * u * c[2][d]
                                    + t ** 3 * c[3][d] for d in range(2)))
        stroke.append(pts[-1])
        strokes.append(stroke)
    return strokes


def to_pixels(stroke, size=SIZE):
    # Path space has y up from the bottom; pictures have y down from the top.
    return [(x * size, (1 - y) * size) for x, y in stroke]


def traced(name, out):
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for stroke in load_curve(name):
        pts = to_pixels(stroke)
        if len(pts) > 1:
            d.line(pts, fill=INK, width=PEN, joint="curve")
        for x, y in (pts[0], pts[-1]):
            d.ellipse((x - PEN / 2, y - PEN / 2, x + PEN / 2, y + PEN / 2), fill=INK)
    save(img, os.path.join(RES, "Patterns", "Templates", out))


def closed(name, out_filled, out_outline):
    strokes = [to_pixels(s) for s in load_curve(name)]
    filled = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    ImageDraw.Draw(filled).polygon([p for s in strokes for p in s], fill=INK)
    save(filled, os.path.join(RES, "Patterns", "Templates", out_filled))
    outline = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(outline)
    for s in strokes:
        d.line(s + [s[0]], fill=INK, width=8, joint="curve")
    save(outline, os.path.join(RES, "Patterns", "Templates", out_outline))


def card(code, colour):
    size = 200
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((6, 6, size - 6, size - 6), radius=28, fill=colour, outline=(255, 255, 255, 255), width=6)
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 120)
    except OSError:
        font = ImageFont.load_default()
    d.text((size / 2, size / 2), code, font=font, fill=(255, 255, 255, 255), anchor="mm")
    save(img, os.path.join(RES, "Images", "Test", "Cards", "Letters", "fc_%s_1.png" % code))


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def main():
    traced("a_lower", "a.png")
    traced("f_upper_cursive", "f_cursive.png")
    closed("b_upper", "b_filled.png", "b_outline.png")
    closed("d_upper", "d_filled.png", "d_outline.png")
    card("a", (255, 140, 60, 255))
    card("b", (70, 150, 230, 255))


if __name__ == "__main__":
    main()
