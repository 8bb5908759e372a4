"""The space-painting game's content (K5_GME_DAR): the eleven tool icons
"icon_paint_space_tool_*" (pencil, star, shapes, colour palette, camera and the six shape
choices), the Play button, the selection ring, the colour strip under the slider (the same
keys as the scene's colour gradient), the shutter's iris under ui/; the three shape models
"cube", "pyramid" and "sphere" ("Parts" templates with a collider) under models/shapes/; the
stroke and the stars ("DAR_Effect" templates) under prefabs/. Built-in under
resources/AssetBundle/K5_GME_DAR/, which the bundle folder activities/k5_gme_dar links to.
Its clips come from tools/space-painting-sounds.sh."""
import json
import math
import os
import shutil

from PIL import Image

import style
from style import Canvas, SS, star_points

GAME = "AssetBundle/K5_GME_DAR"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k5_gme_dar")
ORANGE = style.HOUSE["VIS"]
INK = style.INK
BLUE = (0x2F, 0x7D, 0xF6)
YELLOW = (0xFF, 0xD2, 0x1F)
PURPLE = (0xA4, 0x83, 0xFB)

# The scene's colour gradient (K5_GME_DARScene.cpp): position and colour.
PALETTE = [(0.0, 0xFF3B3B), (0.15, 0xFF9A1F), (0.3, 0xFFE02E), (0.45, 0x2FD35A), (0.6, 0x2EC8F0),
           (0.75, 0x3B5BFF), (0.9, 0xB04BFF), (1.0, 0xFFFFFF)]


def button_back(c):
    c.disc(88, 88, 82, style.WHITE, outline=style.GREY, width=5)


def icon(name, draw):
    c = Canvas(176, 176)
    button_back(c)
    draw(c)
    c.save(f"{GAME}/ui/icon_paint_space_tool_{name}")


def pencil(c):
    c.line([(40, 132), (66, 104), (96, 118), (128, 70)], BLUE, 12)
    c.polygon([(108, 34), (142, 68), (86, 124), (52, 90)], YELLOW, outline=style.darker(YELLOW), width=6)
    c.polygon([(52, 90), (86, 124), (40, 136)], style.SKIN, outline=style.darker(style.SKIN), width=5)


def star(c):
    c.polygon(star_points(88, 92, 58, 25), YELLOW, outline=style.darker(YELLOW), width=6)
    for x, y, r in ((40, 44, 9), (136, 46, 7), (138, 132, 8)):
        c.polygon(star_points(x, y, r, r * 0.45), ORANGE)


def cube_shape(c, cx, cy, s, fill):
    front = [(cx - s, cy - s * 0.5), (cx + s * 0.3, cy - s * 0.5), (cx + s * 0.3, cy + s), (cx - s, cy + s)]
    top = [(cx - s, cy - s * 0.5), (cx - s * 0.3, cy - s), (cx + s, cy - s), (cx + s * 0.3, cy - s * 0.5)]
    side = [(cx + s * 0.3, cy - s * 0.5), (cx + s, cy - s), (cx + s, cy + s * 0.5), (cx + s * 0.3, cy + s)]
    c.polygon(front, fill, outline=style.darker(fill), width=4)
    c.polygon(top, style.lighter(fill, 0.35), outline=style.darker(fill), width=4)
    c.polygon(side, style.darker(fill, 0.85), outline=style.darker(fill), width=4)


def pyramid_shape(c, cx, cy, s, fill):
    c.polygon([(cx, cy - s), (cx - s, cy + s * 0.8), (cx + s * 0.2, cy + s)], fill, outline=style.darker(fill), width=4)
    c.polygon([(cx, cy - s), (cx + s * 0.2, cy + s), (cx + s, cy + s * 0.6)], style.darker(fill, 0.85),
              outline=style.darker(fill), width=4)


def sphere_shape(c, cx, cy, s, fill):
    c.disc(cx, cy, s, fill, outline=style.darker(fill), width=4)
    c.disc(cx - s * 0.35, cy - s * 0.35, s * 0.25, style.lighter(fill, 0.6))


def shapes(c):
    cube_shape(c, 70, 98, 26, BLUE)
    pyramid_shape(c, 112, 70, 26, ORANGE)
    sphere_shape(c, 112, 120, 22, style.GREEN)


def palette(c):
    c.disc(88, 88, 64, (0xF6, 0xD8, 0xA8), outline=style.darker((0xF6, 0xD8, 0xA8)), width=6)
    for (x, y), col in zip([(64, 58), (100, 50), (126, 78), (58, 100)],
                           [(0xF0, 0x3A, 0x3A), BLUE, (0x2F, 0xB8, 0x4F), YELLOW]):
        c.disc(x, y, 13, col)
    c.disc(106, 118, 14, style.WHITE)


def camera(c):
    body = (0x5A, 0x6B, 0x80)
    c.rounded((30, 60, 146, 138), 16, body, outline=style.darker(body), width=6)
    c.rounded((62, 44, 110, 66), 8, body)
    c.disc(88, 99, 28, style.WHITE, outline=INK, width=7)


def flat(kind):
    def draw(c):
        if kind == "circle":
            c.disc(88, 88, 46, PURPLE, outline=style.darker(PURPLE), width=6)
        elif kind == "rectangle":
            c.rounded((38, 56, 138, 120), 6, YELLOW, outline=style.darker(YELLOW), width=6)
        else:
            c.polygon([(88, 40), (140, 130), (36, 130)], style.GREEN, outline=style.darker(style.GREEN), width=6)
    return draw


def play_button():
    c = Canvas(200, 200)
    c.disc(100, 100, 94, ORANGE, outline=style.darker(ORANGE), width=8)
    c.polygon([(78, 56), (150, 100), (78, 144)], style.WHITE)
    c.save(f"{GAME}/ui/button_play")


def indicator_ring():
    c = Canvas(112, 112)
    c.ring(56, 56, 53, 7, ORANGE + (255,))
    c.save(f"{GAME}/ui/indicator_ring")


def colour_strip():
    w, h = 512, 32
    img = Image.new("RGBA", (w, h))
    for x in range(w):
        t = x / (w - 1)
        for (t0, a), (t1, b) in zip(PALETTE, PALETTE[1:]):
            if t0 <= t <= t1:
                f = (t - t0) / (t1 - t0)
                rgb = tuple(int(((a >> s) & 255) * (1 - f) + ((b >> s) & 255) * f + 0.5) for s in (16, 8, 0))
                break
        for y in range(h):
            img.putpixel((x, y), rgb + (255,))
    # Rounded ends, so the strip reads as a slider.
    mask = Image.new("L", (w * SS, h * SS), 0)
    from PIL import ImageDraw
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), h * SS // 2, fill=255)
    img.putalpha(mask.resize((w, h), Image.LANCZOS))
    full = os.path.join(style.RESOURCES, GAME, "ui", "colour_strip.png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    img.save(full, optimize=True)


def shutter_iris():
    """A dark square with a clear round hole: scaled down, it closes on the middle."""
    n = 256
    c = Canvas(n, n)
    c.rounded((0, 0, n, n), 0, (0x10, 0x12, 0x22, 235))
    c.d.ellipse([v * SS for v in (40, 40, n - 40, n - 40)], fill=(0, 0, 0, 0))
    c.save(f"{GAME}/ui/shutter_iris")


def pyramid_mesh(s=2.0):
    """A square pyramid on the xz plane, apex up y, centred on its middle; each face has its
    own corners, so it is shaded flat."""
    h = s * 1.6
    y0 = -h / 2
    base = [[-s, y0, -s], [s, y0, -s], [s, y0, s], [-s, y0, s]]
    apex = [0, h / 2, 0]
    v = list(base)
    tris = [0, 1, 2, 0, 2, 3]  # the base, seen from below
    for i in range(4):
        a, b = base[i], base[(i + 1) % 4]
        k = len(v)
        v += [a, apex, b]
        tris += [k, k + 1, k + 2]
    return v, tris


def models():
    folder = os.path.join(style.RESOURCES, GAME, "models", "shapes")
    os.makedirs(folder, exist_ok=True)
    pv, pt = pyramid_mesh()
    data = {
        "cube": {"prefab": "Parts", "collider": "box", "colliderSize": [4, 4, 4],
                 "parts": [{"name": "cube", "mesh": "cube", "scale": [4, 4, 4], "color": [1, 1, 1, 1]}]},
        "pyramid": {"prefab": "Parts", "collider": "box", "colliderSize": [4, 3.2, 4],
                    "parts": [{"name": "pyramid", "mesh": "own", "vertices": pv, "triangles": pt,
                               "color": [1, 1, 1, 1]}]},
        "sphere": {"prefab": "Parts", "collider": "sphere", "colliderRadius": 2.2,
                   "parts": [{"name": "sphere", "mesh": "sphere", "scale": [4.4, 4.4, 4.4], "color": [1, 1, 1, 1]}]},
    }
    for name, d in data.items():
        with open(os.path.join(folder, name + ".prefab.json"), "w") as f:
            json.dump(d, f, indent=1)
            f.write("\n")
    effects = os.path.join(style.RESOURCES, GAME, "prefabs")
    os.makedirs(effects, exist_ok=True)
    for name, d in {
        "stroke": {"prefab": "DAR_Effect", "kind": "stroke", "width": 0.6, "time": 86400, "minVertexDistance": 0.05},
        "stars": {"prefab": "DAR_Effect", "kind": "stars", "color": [1, 0.86, 0.3, 1], "size": 0.5,
                  "lifetime": 1.5, "speed": 0.3, "count": 3, "duration": 1},
    }.items():
        with open(os.path.join(effects, name + ".prefab.json"), "w") as f:
            json.dump(d, f, indent=1)
            f.write("\n")


def link_bundle():
    """The bundle folder is a link to the built-in folder."""
    if os.path.isdir(BUNDLE) and not os.path.islink(BUNDLE):
        shutil.rmtree(BUNDLE)
    elif os.path.lexists(BUNDLE):
        os.remove(BUNDLE)
    os.symlink(os.path.join("..", "..", "AssetBundle", "K5_GME_DAR"), BUNDLE)


def main():
    icon("pencil", pencil)
    icon("star", star)
    icon("shapes", shapes)
    icon("color_palette", palette)
    icon("camera", camera)
    icon("shape_cube", lambda c: cube_shape(c, 84, 92, 40, BLUE))
    icon("shape_pyramid", lambda c: pyramid_shape(c, 88, 88, 44, ORANGE))
    icon("shape_sphere", lambda c: sphere_shape(c, 88, 88, 44, style.GREEN))
    for kind in ("circle", "rectangle", "triangle"):
        icon("shape_" + kind, flat(kind))
    play_button()
    indicator_ring()
    colour_strip()
    shutter_iris()
    models()
    os.makedirs(os.path.join(style.RESOURCES, GAME, "sounds"), exist_ok=True)
    link_bundle()


if __name__ == "__main__":
    main()
