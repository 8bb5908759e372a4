#!/usr/bin/python3
"""The tracing games' content, every picture drawn from the path file it goes with, so the
shape under the finger is the shape of the picture.

Shapes (PK3_LKV_TGF):
  resources/Patterns/Shapes/<shape>.txt          the path files (square is kept as it is)
  AssetBundle/Shapes/Images Tracing/activity_kin_template_shape_<shape>.png
                                                 the dashed template the child traces over
  AssetBundle/Shapes/Images Filled/activity_kin_template_shape_<shape>_fill.png
                                                 the filled shape of the decorative background
  AssetBundle/PK3_LKV_TGF/looking_shape_2d_<shape>.json, blinker.json, eye.json
                                                 the reward figures ("Parts" templates: the
                                                 shape as a thick plate over a dark "bg" plate)
  AssetBundle/Letters/UI/checkmark, checkmark_circle, next, start_dot
                                                 the success display's pictures
and the same templates, fills and figures in the bundle folder activities/pk3_lkv_tgf/.
Digits (PK3_MKV_TN5): resources/Patterns/Numbers/<d>.txt (1 is kept) and
Patterns/AR/Numbers/<d>.txt, the templates "activity_kin_template_number_<d>" and Arabic
"dashed_<d>", the Arabic reward pictures "filled_<d>" and the rewards "dancing_number_<d>",
built-in and in activities/pk3_mkv_tn5/.
Vowels (PK3_LKV_TVL, PK3_LKV_TVU): the path files "Patterns/Letters/<v>_lower" and
"_upper" and "Patterns/AR/Letters/<code>" for the six Arabic vowel codes, their templates
(lowercase_, uppercase_, "dashed_<code>") and the eleven vowel characters' templates,
built-in and in activities/pk3_lkv_tvl/ and pk3_lkv_tvu/.
The clips come from tools/tracing-sounds.sh. Needs python3-pil. Run from anywhere.
"""
import json
import math
import os
import shutil

from PIL import Image, ImageDraw

import style

RES = style.RESOURCES
BUNDLES = os.path.join(RES, "AssetBundlesSource", "activities")
SIZE = 512  # templates are drawn at twice their 250-unit size on the 1280 x 800 canvas
LINGUISTIC = style.HOUSE["LIN"]

SHAPES = ["square", "rectangle", "triangle", "circle", "oval", "heart", "star", "pentagon"]


def seg_line(a, b):
    """A straight cubic segment."""
    return [a, (a[0] + (b[0] - a[0]) / 3, a[1] + (b[1] - a[1]) / 3),
            (a[0] + 2 * (b[0] - a[0]) / 3, a[1] + 2 * (b[1] - a[1]) / 3), b]


def polygon_stroke(points):
    """One closed stroke through the corners, back to the first."""
    pts = points + [points[0]]
    return [seg_line(pts[i], pts[i + 1]) for i in range(len(points))]


def ellipse_stroke(cx, cy, rx, ry):
    """Four quarter arcs, from the top, counter-clockwise as a hand draws a circle."""
    k = 0.5523
    top, left, bottom, right = (cx, cy + ry), (cx - rx, cy), (cx, cy - ry), (cx + rx, cy)
    return [
        [top, (cx - k * rx, cy + ry), (cx - rx, cy + k * ry), left],
        [left, (cx - rx, cy - k * ry), (cx - k * rx, cy - ry), bottom],
        [bottom, (cx + k * rx, cy - ry), (cx + rx, cy - k * ry), right],
        [right, (cx + rx, cy + k * ry), (cx + k * rx, cy + ry), top],
    ]


def regular(n, r, cx=0.5, cy=0.5, turn=90.0):
    return [(cx + r * math.cos(math.radians(turn + 360.0 * i / n)),
             cy + r * math.sin(math.radians(turn + 360.0 * i / n))) for i in range(n)]


def star():
    pts = []
    for i in range(10):
        r = 0.40 if i % 2 == 0 else 0.17
        a = math.radians(90 + 36 * i)
        pts.append((0.5 + r * math.cos(a), 0.47 + r * math.sin(a)))
    return pts


def shape_strokes(name):
    """Path space: x to the right, y up, both 0 to 1."""
    if name == "rectangle":
        return [polygon_stroke([(0.1, 0.7), (0.1, 0.3), (0.9, 0.3), (0.9, 0.7)])]
    if name == "triangle":  # three sides, each its own straight stroke
        top, left, right = (0.5, 0.85), (0.15, 0.2), (0.85, 0.2)
        return [[seg_line(top, left)], [seg_line(left, right)], [seg_line(right, top)]]
    if name == "circle":
        return [ellipse_stroke(0.5, 0.5, 0.34, 0.34)]
    if name == "oval":
        return [ellipse_stroke(0.5, 0.5, 0.40, 0.27)]
    if name == "heart":  # both halves from the dip at the top down to the tip
        dip, tip = (0.5, 0.64), (0.5, 0.14)
        left = [[dip, (0.38, 0.9), (0.06, 0.78), (0.14, 0.5)], [(0.14, 0.5), (0.2, 0.34), (0.4, 0.24), tip]]
        right = [[dip, (0.62, 0.9), (0.94, 0.78), (0.86, 0.5)], [(0.86, 0.5), (0.8, 0.34), (0.6, 0.24), tip]]
        return [left, right]
    if name == "star":
        return [polygon_stroke(star())]
    if name == "pentagon":
        return [polygon_stroke(regular(5, 0.37, cy=0.47))]
    raise SystemExit("no strokes for " + name)


def curve(*pts):
    """A cubic segment from its four points."""
    return list(pts)


def digit_strokes(d):
    """The Latin digits 0 to 5 (1 is kept as it is)."""
    if d == "0":
        return [ellipse_stroke(0.5, 0.5, 0.22, 0.34)]
    if d == "2":
        return [[curve((0.3, 0.68), (0.32, 0.88), (0.68, 0.9), (0.7, 0.66)),
                 curve((0.7, 0.66), (0.72, 0.5), (0.5, 0.35), (0.28, 0.15)),
                 seg_line((0.28, 0.15), (0.72, 0.15))]]
    if d == "3":
        return [[curve((0.3, 0.75), (0.4, 0.92), (0.72, 0.88), (0.7, 0.68)),
                 curve((0.7, 0.68), (0.68, 0.55), (0.55, 0.52), (0.45, 0.52)),
                 curve((0.45, 0.52), (0.6, 0.52), (0.74, 0.45), (0.72, 0.3)),
                 curve((0.72, 0.3), (0.7, 0.1), (0.38, 0.08), (0.28, 0.24))]]
    if d == "4":
        return [[seg_line((0.56, 0.86), (0.25, 0.38)), seg_line((0.25, 0.38), (0.76, 0.38))],
                [seg_line((0.62, 0.7), (0.62, 0.14))]]
    if d == "5":
        return [[seg_line((0.36, 0.86), (0.33, 0.56)),
                 curve((0.33, 0.56), (0.5, 0.66), (0.75, 0.56), (0.72, 0.34)),
                 curve((0.72, 0.34), (0.7, 0.1), (0.4, 0.08), (0.28, 0.22))],
                [seg_line((0.36, 0.86), (0.7, 0.86))]]
    raise SystemExit("no strokes for digit " + d)


def arabic_digit_strokes(d):
    """The Eastern Arabic-Indic digits 0 to 5."""
    if d == "0":
        return [ellipse_stroke(0.5, 0.5, 0.1, 0.12)]
    if d == "1":
        return [[curve((0.46, 0.84), (0.5, 0.6), (0.52, 0.4), (0.5, 0.16))]]
    if d == "2":
        return [[curve((0.68, 0.84), (0.62, 0.7), (0.46, 0.7), (0.42, 0.84)), seg_line((0.42, 0.84), (0.46, 0.16))]]
    if d == "3":
        return [[curve((0.74, 0.84), (0.72, 0.7), (0.62, 0.7), (0.59, 0.84)),
                 curve((0.59, 0.84), (0.56, 0.7), (0.45, 0.7), (0.41, 0.84)), seg_line((0.41, 0.84), (0.45, 0.16))]]
    if d == "4":
        return [[curve((0.66, 0.84), (0.38, 0.88), (0.34, 0.62), (0.6, 0.54)),
                 curve((0.6, 0.54), (0.28, 0.54), (0.28, 0.16), (0.68, 0.18))]]
    if d == "5":
        return [[curve((0.5, 0.74), (0.2, 0.5), (0.3, 0.2), (0.5, 0.2)),
                 curve((0.5, 0.2), (0.7, 0.2), (0.8, 0.5), (0.5, 0.74))]]
    raise SystemExit("no strokes for Arabic digit " + d)


def dot(p):
    """A one-point stroke (the widget finishes it once covered)."""
    return [[p, p, p, p]]


def lower_vowel_strokes(v):
    """Lower-case vowels on the x-height 0.1 to 0.6 (a and i are kept as they are)."""
    if v == "e":
        return [[seg_line((0.25, 0.38), (0.7, 0.38)),
                 curve((0.7, 0.38), (0.72, 0.64), (0.28, 0.68), (0.26, 0.4)),
                 curve((0.26, 0.4), (0.22, 0.1), (0.55, 0.04), (0.7, 0.18))]]
    if v == "o":
        return [ellipse_stroke(0.47, 0.35, 0.22, 0.25)]
    if v == "u":
        return [[seg_line((0.28, 0.6), (0.28, 0.3)),
                 curve((0.28, 0.3), (0.28, 0.06), (0.68, 0.06), (0.68, 0.3)),
                 seg_line((0.68, 0.3), (0.68, 0.6))],
                [seg_line((0.68, 0.6), (0.68, 0.1))]]
    raise SystemExit("no strokes for " + v)


def upper_vowel_strokes(v):
    if v == "a":
        return [[seg_line((0.5, 0.88), (0.22, 0.12))], [seg_line((0.5, 0.88), (0.78, 0.12))],
                [seg_line((0.33, 0.42), (0.67, 0.42))]]
    if v == "e":
        return [[seg_line((0.3, 0.86), (0.3, 0.14))], [seg_line((0.3, 0.86), (0.72, 0.86))],
                [seg_line((0.3, 0.5), (0.65, 0.5))], [seg_line((0.3, 0.14), (0.72, 0.14))]]
    if v == "i":
        return [[seg_line((0.5, 0.86), (0.5, 0.14))]]
    if v == "o":
        return [ellipse_stroke(0.5, 0.5, 0.3, 0.37)]
    if v == "u":
        return [[seg_line((0.28, 0.86), (0.28, 0.38)),
                 curve((0.28, 0.38), (0.28, 0.06), (0.72, 0.06), (0.72, 0.38)),
                 seg_line((0.72, 0.38), (0.72, 0.86))]]
    raise SystemExit("no strokes for " + v)


# The Arabic vowel codes of the upper-case game, in table order.
ARABIC_VOWELS = ["u064E", "u0650", "u064F", "u0627", "u064A", "u0648"]


def arabic_vowel_strokes(code):
    if code == "u064E":  # fathah, a slanted dash
        return [[seg_line((0.36, 0.48), (0.64, 0.62))]]
    if code == "u0650":  # kasrah, the same dash
        return [[seg_line((0.36, 0.38), (0.64, 0.52))]]
    if code == "u064F":  # dammah, a small curl with a tail
        return [[curve((0.56, 0.62), (0.42, 0.72), (0.36, 0.5), (0.52, 0.5)),
                 curve((0.52, 0.5), (0.58, 0.4), (0.5, 0.3), (0.36, 0.26))]]
    if code == "u0627":  # alif
        return [[seg_line((0.5, 0.84), (0.5, 0.16))]]
    if code == "u064A":  # yeh's swoop (its two dots are drawn on the template, not traced)
        return [[curve((0.62, 0.66), (0.44, 0.66), (0.42, 0.5), (0.58, 0.46)),
                 curve((0.58, 0.46), (0.82, 0.42), (0.78, 0.2), (0.5, 0.2)),
                 curve((0.5, 0.2), (0.3, 0.2), (0.2, 0.3), (0.2, 0.42))]]
    if code == "u0648":  # waw
        return [[curve((0.6, 0.62), (0.45, 0.74), (0.38, 0.5), (0.56, 0.48)),
                 curve((0.56, 0.48), (0.7, 0.4), (0.62, 0.18), (0.32, 0.14))]]
    raise SystemExit("no strokes for " + code)


def write_path(path, strokes):
    lines = ["NUVIXB3PATH00", str(len(strokes))]
    for stroke in strokes:
        lines.append(str(len(stroke)))
        for seg in stroke:
            lines.append("  " + "  ".join("%.4f %.4f" % p for p in seg))
    full = os.path.join(RES, path + ".txt")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_path(path):
    """The control points of a path file, stroke by stroke."""
    tokens = open(os.path.join(RES, path + ".txt")).read().split()
    assert tokens[0] == "NUVIXB3PATH00", path
    i, strokes = 2, []
    for _ in range(int(tokens[1])):
        n = int(tokens[i]); i += 1
        segs = []
        for _ in range(n):
            segs.append([(float(tokens[i + 2 * k]), float(tokens[i + 2 * k + 1])) for k in range(4)])
            i += 8
        strokes.append(segs)
    return strokes


def sample(stroke, resolution=24):
    pts = []
    for c in stroke:
        for k in range(resolution):
            t = k / resolution
            u = 1 - t
            pts.append(tuple(u ** 3 * c[0][d] + 3 * t * u * u * c[1][d] + 3 * t * t * u * c[2][d] + t ** 3 * c[3][d]
                             for d in range(2)))
    pts.append(stroke[-1][3])
    return pts


def to_px(p, size):
    return (p[0] * size, (1 - p[1]) * size)


def outline_points(strokes):
    """The shape's boundary as one loop: the strokes end to end (the heart's right half
    runs back up)."""
    loops = [sample(s) for s in strokes]
    if len(loops) == 2 and loops[0][0] == loops[1][0]:  # two halves from one point
        return loops[0] + list(reversed(loops[1]))
    pts = []
    for loop in loops:
        pts += loop
    return pts


def dashed(draw, pts, colour, width, dash, gap):
    """A dashed line along the points, with round ends on each dash."""
    on, left, out = True, dash, [pts[0]]
    for a, b in zip(pts, pts[1:]):
        length = math.dist(a, b)
        pos = 0.0
        while length - pos > left:
            pos += left
            t = pos / length
            q = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            if on:
                out.append(q)
                draw.line(out, fill=colour, width=width, joint="curve")
                for x, y in (out[0], out[-1]):
                    draw.ellipse((x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=colour)
            out = [q]
            on = not on
            left = dash if on else gap
        left -= length - pos
        if on:
            out.append(b)
    if on and len(out) > 1:
        draw.line(out, fill=colour, width=width, joint="curve")


# Marks drawn on a template that are not traced: yeh's two dots.
MARKS = {"u064A": [(0.44, 0.09), (0.58, 0.09)]}


def template(strokes, out_paths, fill=True, marks=()):
    """A pale fill of a closed figure, its strokes as thick dashes and a green dot at each
    stroke's start."""
    ss = 2
    size = SIZE * ss
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if fill:
        d.polygon([to_px(p, size) for p in outline_points(strokes)], fill=(255, 255, 255, 200))
    for stroke in strokes:
        pts = [to_px(p, size) for p in sample(stroke)]
        if all(p == pts[0] for p in pts):
            r = 16 * ss
            d.ellipse((pts[0][0] - r, pts[0][1] - r, pts[0][0] + r, pts[0][1] + r), fill=(0x8B, 0x8B, 0x8B, 255))
            continue
        dashed(d, pts, (0x8B, 0x8B, 0x8B, 255), 26 * ss, 34 * ss, 22 * ss)
    for m in marks:
        x, y = to_px(m, size)
        r = 18 * ss
        d.ellipse((x - r, y - r, x + r, y + r), fill=(0x3A, 0x3A, 0x4A, 255))
    for stroke in strokes:
        x, y = to_px(stroke[0][0], size)
        r = 20 * ss
        d.ellipse((x - r, y - r, x + r, y + r), fill=style.GREEN + (255,))
    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    for p in out_paths:
        os.makedirs(os.path.dirname(p), exist_ok=True)
        img.save(p, optimize=True)


def filled(strokes, out_paths, colour=LINGUISTIC):
    ss = 2
    size = SIZE * ss
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    loop = [to_px(p, size) for p in outline_points(strokes)]
    w = int(size / 24)
    d.polygon(loop, fill=style.darker(colour) + (255,))
    d.line(loop + [loop[0]], fill=style.darker(colour) + (255,), width=w, joint="curve")
    d.polygon(loop, fill=colour + (255,))
    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    for p in out_paths:
        os.makedirs(os.path.dirname(p), exist_ok=True)
        img.save(p, optimize=True)


def plate(loop, depth, z, scale):
    """A closed outline as a plate `depth` thick centred on z: fan-triangulated faces from
    the centroid, and the side walls."""
    n = len(loop)
    cx = sum(p[0] for p in loop) / n
    cy = sum(p[1] for p in loop) / n
    verts, tris = [], []
    for face_z in (z - depth / 2, z + depth / 2):
        base = len(verts)
        verts.append([round((cx - 0.5) * scale, 4), round((cy - 0.5) * scale, 4), round(face_z, 4)])
        for x, y in loop:
            verts.append([round((x - 0.5) * scale, 4), round((y - 0.5) * scale, 4), round(face_z, 4)])
        for i in range(n):
            a, b = base + 1 + i, base + 1 + (i + 1) % n
            tris += [base, b, a] if face_z < z else [base, a, b]
    front, back = 1, n + 2
    for i in range(n):
        a, b = i, (i + 1) % n
        tris += [front + a, front + b, back + a, back + a, front + b, back + b]
    return verts, tris


def thinned(loop, count):
    step = max(1, len(loop) // count)
    return loop[::step]


def dancing_digit(d):
    """The reward digit: a big 3D text in the logic house's colour on a soft disc."""
    return {
        "prefab": "Parts",
        "parts": [
            {"name": "glow", "mesh": "sphere", "position": [0, 0, 0.4], "scale": [2.4, 2.4, 0.1],
             "color": [1.0, 0.95, 0.7, 1], "shader": "Unlit/Color"},
            {"name": "digit", "text": d, "characterSize": 0.3, "fontSize": 96,
             "textColor": [c / 255 for c in style.HOUSE["MAT"]] + [1]},
        ],
    }


def figure(name, strokes):
    loop = thinned(outline_points(strokes), 48)
    if loop[0] == loop[-1]:
        loop = loop[:-1]
    v, t = plate(loop, 0.24, 0.0, 2.4)
    # The dark backing, a little larger, behind the figure.
    cx = sum(p[0] for p in loop) / len(loop)
    cy = sum(p[1] for p in loop) / len(loop)
    grown = [(cx + (x - cx) * 1.08, cy + (y - cy) * 1.08) for x, y in loop]
    bv, bt = plate(grown, 0.06, 0.16, 2.4)
    colour = [c / 255 for c in LINGUISTIC] + [1]
    dark = [c / 255 for c in style.darker(LINGUISTIC, 0.55)] + [1]
    return {
        "prefab": "Parts",
        "parts": [
            {"name": "bg", "mesh": "own", "vertices": bv, "triangles": bt, "color": dark, "shader": "Unlit/Color"},
            {"name": name, "mesh": "own", "vertices": v, "triangles": t, "color": colour},
        ],
    }


BLINKER = {"prefab": "Parts"}
EYE = {
    "prefab": "Parts",
    "parts": [
        {"name": "white", "mesh": "sphere", "scale": [0.3, 0.3, 0.08], "color": [1, 1, 1, 1], "shader": "Unlit/Color"},
        {"name": "pupil", "mesh": "sphere", "position": [0.0, -0.02, -0.045], "scale": [0.15, 0.15, 0.04],
         "color": [0.12, 0.12, 0.18, 1], "shader": "Unlit/Color"},
        {"name": "shine", "mesh": "sphere", "position": [0.035, 0.025, -0.07], "scale": [0.05, 0.05, 0.02],
         "color": [1, 1, 1, 1], "shader": "Unlit/Color"},
    ],
}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def ui():
    c = style.Canvas(200, 200)
    c.disc(100, 100, 96, style.GREEN, outline=style.darker(style.GREEN))
    c.line([(52, 104), (86, 138), (150, 66)], style.WHITE, 22)
    c.save("AssetBundle/Letters/UI/checkmark")
    c = style.Canvas(260, 260)
    c.disc(130, 130, 128, style.lighter(style.GOLD, 0.3), outline=style.GOLD)
    c.save("AssetBundle/Letters/UI/checkmark_circle")
    c = style.Canvas(160, 160)
    c.disc(80, 80, 78, style.GREEN, outline=style.darker(style.GREEN))
    c.polygon([(58, 40), (122, 80), (58, 120)], style.WHITE)
    c.save("AssetBundle/Letters/UI/next")
    c = style.Canvas(64, 64)
    c.disc(32, 32, 30, style.WHITE, outline=style.GREEN, width=9)
    c.disc(32, 32, 9, style.GREEN)
    c.save("AssetBundle/Letters/UI/start_dot")


def shapes():
    bundle = os.path.join(BUNDLES, "pk3_lkv_tgf")
    for s in SHAPES:
        path = "Patterns/Shapes/" + s
        if s != "square":
            write_path(path, shape_strokes(s))
        strokes = read_path(path)
        name = "activity_kin_template_shape_" + s
        template(strokes, [os.path.join(RES, "AssetBundle", "Shapes", "Images Tracing", name + ".png"),
                           os.path.join(bundle, name + ".png")])
        filled(strokes, [os.path.join(RES, "AssetBundle", "Shapes", "Images Filled", name + "_fill.png"),
                         os.path.join(bundle, name + "_fill.png")])
        fig = figure(s, strokes)
        write_json(os.path.join(RES, "AssetBundle", "PK3_LKV_TGF", "looking_shape_2d_" + s + ".json"), fig)
        write_json(os.path.join(bundle, "looking_shape_2d_" + s + ".prefab.json"), fig)
    for name, data in (("blinker", BLINKER), ("eye", EYE)):
        write_json(os.path.join(RES, "AssetBundle", "PK3_LKV_TGF", name + ".json"), data)


def digits():
    bundle = os.path.join(BUNDLES, "pk3_mkv_tn5")
    for d in "012345":
        path = "Patterns/Numbers/" + d
        if d != "1":
            write_path(path, digit_strokes(d))
        strokes = read_path(path)
        name = "activity_kin_template_number_" + d
        template(strokes, [os.path.join(RES, "AssetBundle", "Numbers", "Images Tracing", name + ".png"),
                           os.path.join(bundle, name + ".png")], fill=False)
        fig = dancing_digit(d)
        write_json(os.path.join(RES, "AssetBundle", "Numbers", "Models", "Prefabs", "dancing_number_" + d + ".json"), fig)
        write_json(os.path.join(bundle, "dancing_number_" + d + ".prefab.json"), fig)
        ar = "Patterns/AR/Numbers/" + d
        write_path(ar, arabic_digit_strokes(d))
        strokes = read_path(ar)
        template(strokes, [os.path.join(RES, "AssetBundle", "Letters", "AR", "numbers_dashed", "dashed_" + d + ".png"),
                           os.path.join(bundle, "dashed_" + d + ".png")], fill=False)
        stroked(strokes, [os.path.join(RES, "AssetBundle", "Letters", "AR", "numbers_filled", "filled_" + d + ".png"),
                          os.path.join(bundle, "filled_" + d + ".png")], style.HOUSE["MAT"])


def stroked(strokes, out_paths, colour):
    """An open figure drawn in thick coloured ink with a darker edge (a filled digit)."""
    ss = 2
    size = SIZE * ss
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for width, c in ((58, style.darker(colour)), (44, colour)):
        for stroke in strokes:
            pts = [to_px(p, size) for p in sample(stroke)]
            d.line(pts, fill=c + (255,), width=width * ss, joint="curve")
            for x, y in (pts[0], pts[-1]):
                r = width * ss / 2
                d.ellipse((x - r, y - r, x + r, y + r), fill=c + (255,))
    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    for p in out_paths:
        os.makedirs(os.path.dirname(p), exist_ok=True)
        img.save(p, optimize=True)


def rgba(h):
    return [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [1]


def part(name, mesh, pos, scale, colour, rot=None):
    p = {"name": name, "mesh": mesh, "position": pos, "scale": scale, "color": rgba(colour)}
    if rot:
        p["rotation"] = rot
    return p


def eyes(y, z, x=0.08, size=0.09):
    return [part("eye_l", "sphere", [-x, y, z], [size, size, size], "FFFFFF"),
            part("eye_r", "sphere", [x, y, z], [size, size, size], "FFFFFF"),
            part("pupil_l", "sphere", [-x, y, z - size * 0.4], [size * 0.5] * 3, "22222E"),
            part("pupil_r", "sphere", [x, y, z - size * 0.4], [size * 0.5] * 3, "22222E")]


# The vowel characters that no other game ships, made of rounded primitives; each stands on
# its origin, about 0.8 wide, its face toward -z (the camera).
CHARACTERS = {
    "airplane": [part("body", "capsule", [0, 0.35, 0], [0.22, 0.42, 0.22], "32CBF4", [0, 0, 90]),
                 part("wing", "cube", [0, 0.35, 0.02], [0.16, 0.03, 0.8], "FF4953", [0, 90, 0]),
                 part("tail", "cube", [0.36, 0.5, 0], [0.12, 0.2, 0.03], "FF4953"),
                 part("nose", "sphere", [-0.42, 0.35, 0], [0.12, 0.12, 0.12], "FFC82E")] + eyes(0.42, -0.18, 0.07, 0.07),
    "island": [part("sea", "cylinder", [0, 0.03, 0], [0.9, 0.03, 0.6], "329BF4"),
               part("sand", "sphere", [0, 0.08, 0], [0.6, 0.16, 0.4], "FFD98A"),
               part("trunk", "cylinder", [0.05, 0.35, 0], [0.05, 0.25, 0.05], "9A6A3A", [0, 0, -10]),
               part("leaves", "sphere", [0.1, 0.62, 0], [0.42, 0.12, 0.3], "16CC90")] + eyes(0.14, -0.2),
    "organ": [part("case", "cube", [0, 0.3, 0], [0.7, 0.6, 0.3], "9A6A3A"),
              part("keys", "cube", [0, 0.28, -0.16], [0.6, 0.06, 0.06], "FFFFFF")]
             + [part("pipe%d" % i, "cylinder", [-0.24 + 0.12 * i, 0.75, 0], [0.07, 0.18 + 0.04 * (i % 3), 0.07], "FFC82E")
                for i in range(5)] + eyes(0.45, -0.16),
    "rabbit": [part("body", "sphere", [0, 0.22, 0], [0.4, 0.42, 0.36], "F2F2F2"),
               part("head", "sphere", [0, 0.55, -0.05], [0.3, 0.28, 0.28], "F2F2F2"),
               part("ear_l", "capsule", [-0.07, 0.8, 0], [0.07, 0.16, 0.05], "FFB6C8"),
               part("ear_r", "capsule", [0.07, 0.8, 0], [0.07, 0.16, 0.05], "FFB6C8")] + eyes(0.58, -0.18, 0.06, 0.07),
    "penguin": [part("body", "capsule", [0, 0.38, 0], [0.38, 0.38, 0.34], "2A2A3A"),
                part("belly", "sphere", [0, 0.34, -0.1], [0.28, 0.44, 0.2], "FFFFFF"),
                part("beak", "sphere", [0, 0.52, -0.18], [0.08, 0.05, 0.1], "FFC82E")] + eyes(0.6, -0.14, 0.06, 0.08),
    "owl": [part("body", "sphere", [0, 0.32, 0], [0.5, 0.62, 0.42], "9A6A3A"),
            part("belly", "sphere", [0, 0.26, -0.12], [0.32, 0.4, 0.2], "E8C9A0"),
            part("beak", "sphere", [0, 0.44, -0.21], [0.06, 0.08, 0.06], "FFC82E")] + eyes(0.5, -0.18, 0.1, 0.14),
    "rhino": [part("body", "capsule", [0, 0.3, 0], [0.34, 0.36, 0.3], "8B8B8B", [0, 0, 90]),
              part("head", "sphere", [-0.38, 0.32, 0], [0.24, 0.2, 0.2], "8B8B8B"),
              part("horn", "capsule", [-0.52, 0.44, 0], [0.05, 0.1, 0.05], "E8E0D0", [0, 0, 30])]
             + [part("leg%d" % i, "cylinder", [x, 0.08, z], [0.08, 0.08, 0.08], "707070")
                for i, (x, z) in enumerate([(-0.2, -0.1), (-0.2, 0.1), (0.2, -0.1), (0.2, 0.1)])]
             + eyes(0.38, -0.12, 0.06, 0.06),
}
# The vowel characters the counting games already ship (their templates are copied).
SHARED_CHARACTERS = ["elephant", "unicorn", "giraffe", "wolf"]


def vowels():
    tvl = os.path.join(BUNDLES, "pk3_lkv_tvl")
    tvu = os.path.join(BUNDLES, "pk3_lkv_tvu")
    for v in "aeiou":
        path = "Patterns/Letters/%s_lower" % v
        if v not in "ai":
            write_path(path, lower_vowel_strokes(v))
        name = "activity_kin_template_letter_lowercase_" + v
        template(read_path(path), [os.path.join(RES, "AssetBundle", "Letters", "Images Tracing", "Lower", name + ".png"),
                                   os.path.join(tvl, name + ".png")], fill=False)
        path = "Patterns/Letters/%s_upper" % v
        write_path(path, upper_vowel_strokes(v))
        name = "activity_kin_template_letter_uppercase_" + v
        template(read_path(path), [os.path.join(RES, "AssetBundle", "Letters", "Images Tracing", "Upper", name + ".png"),
                                   os.path.join(tvu, name + ".png")], fill=False)
    for code in ARABIC_VOWELS:
        path = "Patterns/AR/Letters/" + code
        write_path(path, arabic_vowel_strokes(code))
        template(read_path(path), [os.path.join(RES, "AssetBundle", "Letters", "AR", "dashed", "dashed_" + code + ".png"),
                                   os.path.join(tvu, "dashed_" + code.lower() + ".png")], fill=False,
                 marks=MARKS.get(code, ()))
    models = dict((k, {"prefab": "Parts", "parts": v}) for k, v in CHARACTERS.items())
    for k in SHARED_CHARACTERS:
        models[k] = json.load(open(os.path.join(RES, "AssetBundle", "Experiences", "Models", k, "Models", k + ".json")))
    for k, data in sorted(models.items()):
        write_json(os.path.join(RES, "AssetBundle", "PK3_LKV_TVL", k + ".json"), data)
        write_json(os.path.join(tvl, k + ".prefab.json"), data)
        write_json(os.path.join(RES, "AssetBundle", "PK3_LKV_TVU", k, "Models", k + ".json"), data)
        write_json(os.path.join(tvu, k, "models", k + ".prefab.json"), data)


if __name__ == "__main__":
    ui()
    shapes()
    digits()
    vowels()
