#!/usr/bin/env python3
"""The music games' content: the xylophone ("Prefabs/Xylophone", a "Parts" template of eight
coloured bars on two rails), the yellow 3D letters of the note labels (one .glb per
character, extruded from DejaVu Sans Bold, under "letter_<c>" templates), the melody game's
note circle ("Prefabs/notec") and press wave ("Prefabs/Others/wave2"), and the melody icons.
Built-in under resources/AssetBundle/ and as bundle content under
resources/AssetBundlesSource/activities/ (the letter models themselves stay built-in).
The bar clips come from tools/xylophone-sounds.sh, the voices from tools/xylophone-voices.sh.
"""
import json
import math
import os

from PIL import Image, ImageDraw, ImageFont

import style
from gltf import Model, Part, box, rgba

RES = style.RESOURCES
BUNDLES = os.path.join(RES, "AssetBundlesSource", "activities")
XYLO = os.path.join(BUNDLES, "xylophone")
LETTERS = "AssetBundle/Letters Yellow 3D/Models"

# Bar i: centre x, length along z; low C (left, longest) to high C. Shared with the scenes
# (src/games/music/common/XylophoneLayout.h).
BAR_SPACING = 0.3
BAR_WIDTH = 0.24
BAR_HEIGHT = 0.06
BAR_COLOURS = ["FF4953", "FF8A3D", "F6C600", "00D593", "32CBF4", "6C7EFF", "B36CFF", "FF64C2"]
CHARACTERS = "ABCDEFGILORSl"
LETTER_HEIGHT = 8.0  # units; the game spaces letters 10 apart
LETTER_DEPTH = 1.6
YELLOW = "FFC82E"


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def bar_length(i):
    return round(1.2 - i * 0.065, 3)


def xylophone():
    bars = []
    for i, colour in enumerate(BAR_COLOURS):
        c = rgba(colour)
        dark = rgba(style.darker(tuple(int(colour[k:k + 2], 16) for k in (0, 2, 4)), 0.6))
        bars.append({"name": "xylophone_bar_0%d" % (i + 1), "mesh": "cube",
                     "position": [round((i - 3.5) * BAR_SPACING, 3), BAR_HEIGHT / 2 + 0.08, 0],
                     "scale": [BAR_WIDTH, BAR_HEIGHT, bar_length(i)], "color": c,
                     "collider": "box", "colliderSize": [1, 1, 1],
                     # A darker rim under the bar, its outline seen from above.
                     "parts": [{"name": "rim", "mesh": "cube", "position": [0, -0.12, 0],
                                "scale": [1.12, 0.9, 1.04], "color": dark}]})
    wood = rgba("A0632E")
    base = {"name": "xylophone_base", "parts": [
        {"name": "rail_back", "mesh": "cube", "position": [0, 0.04, 0.3], "scale": [2.6, 0.08, 0.1], "color": wood},
        {"name": "rail_front", "mesh": "cube", "position": [0, 0.04, -0.3], "scale": [2.6, 0.08, 0.1], "color": wood},
    ]}
    template = {"prefab": "Parts", "parts": [{"name": "xylophone", "parts": [base] + bars}]}
    write_json(os.path.join(RES, "AssetBundle", "Xylophone", "Prefabs", "Xylophone.json"), template)
    write_json(os.path.join(XYLO, "prefabs", "xylophone.prefab.json"), template)


def glyph_rows(ch, rows=30):
    """The character's ink as rows of booleans, `rows` high, cropped to its ink."""
    font = ImageFont.truetype(style.FONT, 200)
    img = Image.new("L", (240, 260), 0)
    ImageDraw.Draw(img).text((20, 10), ch, font=font, fill=255)
    img = img.crop(img.getbbox())
    w = max(1, round(img.width * rows / img.height))
    small = img.resize((w, rows), Image.LANCZOS)
    return [[small.getpixel((x, y)) > 110 for x in range(w)] for y in range(rows)]


def letter_model(ch):
    """The glyph extruded: horizontal runs of ink merged down into boxes."""
    grid = glyph_rows(ch)
    rows, cols = len(grid), len(grid[0])
    cell = LETTER_HEIGHT / rows
    runs = []  # (x0, x1, y0, y1) in cells
    open_runs = {}
    for y in range(rows):
        spans, x = [], 0
        while x < cols:
            if grid[y][x]:
                s = x
                while x < cols and grid[y][x]:
                    x += 1
                spans.append((s, x))
            else:
                x += 1
        still = {}
        for span in spans:
            if span in open_runs:
                still[span] = open_runs.pop(span)
            else:
                still[span] = y
        for span, y0 in open_runs.items():
            runs.append((span[0], span[1], y0, y))
        open_runs = still
    for span, y0 in open_runs.items():
        runs.append((span[0], span[1], y0, rows))
    part = Part(rgba(YELLOW))
    for x0, x1, y0, y1 in runs:
        # Centred on the origin; glTF X is mirrored by the loader, so the glyph is drawn mirrored.
        cx = -((x0 + x1) / 2 - cols / 2) * cell
        cy = (rows / 2 - (y0 + y1) / 2) * cell
        part.add(*box((cx, cy, 0), ((x1 - x0) * cell, (y1 - y0) * cell, LETTER_DEPTH)))
    m = Model()
    m.node("letter_" + ch, [part])
    return m


def letters():
    for ch in CHARACTERS:
        model = letter_model(ch)
        assert model.triangles() < 2000, "%s has %d triangles" % (ch, model.triangles())
        file_part = ch if ch.isupper() else "lower_" + ch
        mesh = "%s/letter_%s_mesh" % (LETTERS, file_part)
        full = os.path.join(RES, mesh + ".glb")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        model.write(full)
        template = {"prefab": "Parts", "parts": [{"name": "model", "model": mesh}]}
        write_json(os.path.join(RES, LETTERS, "Prefabs", "letter_%s.json" % ch), template)
        # Bundle names compare in lower case: "l" and "L" are one asset there, the capital.
        if ch.isupper():
            write_json(os.path.join(BUNDLES, "k5_lml_xmn", "letters", "letter_%s.prefab.json" % ch), template)


def note_circle():
    # A white disc facing the camera with a dark rim and the note's label; the game tints the
    # disc by the animator's switches.
    template = {"prefab": "Parts", "parts": [
                    {"name": "rim", "mesh": "cylinder", "rotation": [-90, 0, 0], "position": [0, 0, 0.02],
                     "scale": [0.92, 0.01, 0.92], "color": rgba(style.INK)},
                    {"name": "disc", "mesh": "cylinder", "rotation": [-90, 0, 0], "scale": [0.8, 0.015, 0.8],
                     "color": [1, 1, 1, 1]},
                    {"name": "text", "text": "DO", "characterSize": 0.05, "fontSize": 64, "position": [0, 0, -0.12],
                     "textColor": rgba(style.INK)},
                ]}
    write_json(os.path.join(RES, "AssetBundle", "Xylophone", "Prefabs", "notec.json"), template)
    write_json(os.path.join(XYLO, "prefabs", "notec.prefab.json"), template)

    def state(name):
        return {"name": name, "length": 0.25, "loop": False}

    controller = {"name": "notec", "parameters": [{"name": "hl", "type": "Bool"}, {"name": "right", "type": "Bool"},
                                                  {"name": "wrong", "type": "Bool"}],
                  "layers": [{"name": "Base Layer", "defaultState": "idle", "anyStateTransitions": [
                      {"to": "right", "conditions": [{"parameter": "right", "mode": "If"}]},
                      {"to": "wrong", "conditions": [{"parameter": "wrong", "mode": "If"}]}],
                      "states": [dict(state("idle"), transitions=[
                          {"to": "hl", "conditions": [{"parameter": "hl", "mode": "If"}]}]),
                          state("hl"), state("right"), state("wrong")]}]}
    write_json(os.path.join(RES, "AssetBundle", "Xylophone", "Animators", "notec.json"), controller)


def wave():
    # A thin flat ring that the press makes grow and fade.
    template = {"prefab": "Parts", "parts": [
        {"name": "ring", "mesh": "cylinder", "scale": [0.3, 0.01, 0.3], "color": [1, 1, 1, 0.7], "queue": 3000}]}
    write_json(os.path.join(RES, "Prefabs", "Others", "wave2.json"), template)


MELODIES = {
    "little_star": "star", "happy_birthday": "cake", "ode_to_joy": "sun",
    "white_christmas": "snow", "aserrin_aserran": "saw", "minuet_in_g_major": "note",
}


def icon(kind, path):
    c = style.Canvas(128, 128)
    c.disc(64, 64, 60, style.HOUSE["MUS"], outline=style.darker(style.HOUSE["MUS"]))
    d, k = c.d, style.SS
    W = style.WHITE

    def P(*pts):
        return [(x * k, y * k) for x, y in pts]

    if kind == "star":
        d.polygon(P(*style.star_points(64, 66, 40, 17)), fill=style.GOLD)
    elif kind == "cake":
        d.rectangle(P((34, 62), (94, 96)), fill=W)
        d.rectangle(P((34, 62), (94, 72)), fill=style.HOUSE["INTRA"])
        for x in (48, 64, 80):
            d.rectangle(P((x - 3, 42), (x + 3, 62)), fill=style.GOLD)
    elif kind == "sun":
        d.ellipse(P((40, 40), (88, 88)), fill=style.GOLD)
    elif kind == "snow":
        for a in range(0, 180, 60):
            dx, dy = 34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a))
            d.line(P((64 - dx, 64 - dy), (64 + dx, 64 + dy)), fill=W, width=8 * k)
    elif kind == "saw":
        d.polygon(P((28, 56), (100, 56), (100, 76), (28, 76)), fill=W)
        for x in range(28, 100, 12):
            d.polygon(P((x, 76), (x + 12, 76), (x + 6, 88)), fill=W)
        d.rectangle(P((96, 50), (108, 82)), fill=style.GOLD)
    else:
        d.ellipse(P((36, 74), (62, 96)), fill=W)
        d.rectangle(P((56, 34), (63, 86)), fill=W)
        d.polygon(P((63, 34), (90, 44), (90, 54), (63, 46)), fill=W)
    c.save(path)


def icons():
    for mid, kind in MELODIES.items():
        icon(kind, "AssetBundle/Melodies/Images/icon_melody_" + mid)
        os.makedirs(os.path.join(BUNDLES, "k5_lml_rmn", "images"), exist_ok=True)
        src = os.path.join(RES, "AssetBundle/Melodies/Images/icon_melody_%s.png" % mid)
        with open(src, "rb") as f, open(os.path.join(BUNDLES, "k5_lml_rmn", "images", "icon_melody_%s.png" % mid),
                                        "wb") as g:
            g.write(f.read())


def main():
    xylophone()
    letters()
    note_circle()
    wave()
    icons()


if __name__ == "__main__":
    main()
