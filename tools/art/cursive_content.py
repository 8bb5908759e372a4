#!/usr/bin/python3
"""The cursive letters' content: path files and pictures for the 27 letters in both cases
(a to z and "nn", the n with its tilde), from the single-stroke script font of Debian's
hershey-fonts-data (tools/art/deps.sh), each picture drawn from the path file it goes with.

  resources/Patterns/Letters/<l>_<type>_cursive.txt      the path files ("lower", "upper")
  AssetBundle/Letters/Images Tracing/Cursive/activity_trace_letter_cursive_fill_<type>case_<l>.png
                                                         the letter's picture (grid and template)
  AssetBundle/K5_LKL_LCL/UI/star, dot, Prefabs/blackDot   the grid's star, the dot and its template
and the pictures and the dot's template in the bundle folder activities/k5_lkl_lcl/ (its clips,
under sounds/<lang>/ there, come from tools/cursive-sounds.sh). The existing
"a_upper_cursive" and "f_upper_cursive" path files are kept. Needs python3-pil.
"""
import os

from PIL import Image, ImageDraw

import style
import tracing_content as tc

FONT = "/usr/share/hershey-fonts/scripts.jhf"
LETTERS = [chr(c) for c in range(ord("a"), ord("n") + 1)] + ["nn"] + [chr(c) for c in range(ord("o"), ord("z") + 1)]
KEPT = {"a_upper_cursive", "f_upper_cursive"}
SIZE = 256
INK = style.HOUSE["LIN"]


def glyphs():
    """ASCII code -> list of strokes of (x, y) font units, y down."""
    text = open(FONT).read().replace("\n", "")
    out, i, code = {}, 0, 32
    while i < len(text):
        count = int(text[i + 5:i + 8])
        body = text[i + 8:i + 8 + 2 * count]
        i += 8 + 2 * count
        strokes, cur = [], []
        for k in range(2, len(body), 2):
            pair = body[k:k + 2]
            if pair == " R":
                if cur:
                    strokes.append(cur)
                cur = []
                continue
            cur.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
        if cur:
            strokes.append(cur)
        out[code] = strokes
        code += 1
    return out


def normalised(strokes):
    """Font units to path space (x right, y up, 0 to 1), centred on the glyph's ink."""
    xs = [p[0] for s in strokes for p in s]
    cx = (min(xs) + max(xs)) / 2
    return [[(round(0.5 + (x - cx) / 40, 4), round(0.55 - y / 40, 4)) for x, y in s] for s in strokes]


def tilde():
    """The tilde over an n, a small wave above the x-height."""
    return [(0.4, 0.7), (0.45, 0.74), (0.5, 0.71), (0.55, 0.68), (0.6, 0.72)]


def as_path(strokes):
    out = []
    for s in strokes:
        # Repeated points would make segments of no length, which a finger can never follow.
        s = [p for k, p in enumerate(s) if k == 0 or p != s[k - 1]]
        if len(s) == 1:
            out.append([[s[0], s[0], s[0], s[0]]])
        else:
            out.append([tc.seg_line(s[k], s[k + 1]) for k in range(len(s) - 1)])
    return out


def picture(strokes, paths):
    ss = 2
    size = SIZE * ss
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for width, colour in ((30, style.darker(INK)), (20, INK)):
        for stroke in strokes:
            pts = [tc.to_px(p, size) for p in tc.sample(stroke)]
            d.line(pts, fill=colour + (255,), width=width * ss, joint="curve")
            for x, y in (pts[0], pts[-1]):
                r = width * ss / 2
                d.ellipse((x - r, y - r, x + r, y + r), fill=colour + (255,))
    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    for p in paths:
        os.makedirs(os.path.dirname(p), exist_ok=True)
        img.save(p, optimize=True)


def ui():
    """The grid's star (white, tinted grey or yellow by the game) and the black dot."""
    c = style.Canvas(64, 64)
    c.polygon(style.star_points(32, 33, 30, 13), style.WHITE)
    c.save("AssetBundle/K5_LKL_LCL/UI/star")
    c = style.Canvas(32, 32)
    c.disc(16, 16, 15, (0x22, 0x22, 0x2E))
    c.disc(11, 11, 4, style.WHITE)
    c.save("AssetBundle/K5_LKL_LCL/UI/dot")
    dot = {"prefab": "UIDot"}
    tc.write_json(os.path.join(tc.RES, "AssetBundle", "K5_LKL_LCL", "Prefabs", "blackDot.json"), dot)
    tc.write_json(os.path.join(tc.BUNDLES, "k5_lkl_lcl", "prefabs", "blackDot.prefab.json"), dot)


def main():
    ui()
    font = glyphs()
    bundle = os.path.join(tc.BUNDLES, "k5_lkl_lcl")
    for kind in ("lower", "upper"):
        for l in LETTERS:
            base = "n" if l == "nn" else l
            code = ord(base if kind == "lower" else base.upper())
            strokes = normalised(font[code])
            if l == "nn":
                strokes.append(tilde() if kind == "lower" else [(x, y + 0.22) for x, y in tilde()])
            name = "%s_%s_cursive" % (l, kind)
            path = "Patterns/Letters/" + name
            if name not in KEPT:
                tc.write_path(path, as_path(strokes))
            pic = "activity_trace_letter_cursive_fill_%scase_%s" % (kind, l)
            picture(tc.read_path(path), [os.path.join(tc.RES, "AssetBundle", "Letters", "Images Tracing", "Cursive",
                                                      pic + ".png"), os.path.join(bundle, pic + ".png")])


if __name__ == "__main__":
    main()
