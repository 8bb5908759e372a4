#!/usr/bin/env python3
"""The seasonal events' content: the Easter window's pictures (three eggs, the rabbit's face,
the Easter and Christmas banners, the got-it and redeem buttons) under "Seasons/Images/", and
the Easter rabbit "rabbit_easter" as a glTF model under a "Parts" template in the built-in
folder the rabbit is read from (resources/AssetBundle/Experiences/Models/rabbit/Models/)."""
import json
import os

import style
from style import Canvas, GOLD, GOLD_DARK, GREEN, INK, WHITE, darker, lighter
from gltf import Model, Part, ellipsoid, rgba

OUT = "Seasons/Images/"
RABBIT_DIR = "AssetBundle/Experiences/Models/rabbit/Models"
EGGS = [((0xFF, 0x9C, 0xC8), (0xFF, 0xFF, 0xFF)), ((0x9C, 0xE0, 0x6E), (0xFF, 0xD8, 0x4A)),
        ((0xFF, 0xD8, 0x4A), (0x6C, 0x7E, 0xFF))]
PINK = (0xFF, 0x9C, 0xC8)
FUR = (0xF4, 0xF0, 0xFF)


def egg_on(c, cx, cy, rx, ry, colour, band):
    """An upright egg with a zig-zag band and a shine."""
    c.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), darker(colour))
    w = c.outline_width(2 * ry)
    c.ellipse((cx - rx + w, cy - ry + w, cx + rx - w, cy + ry - w), colour)
    teeth = 6
    top, bottom = cy + ry * 0.05, cy + ry * 0.3
    pts = []
    for i in range(teeth * 2 + 1):
        x = cx - rx * 0.8 + (1.6 * rx) * i / (teeth * 2)
        pts.append((x, top if i % 2 == 0 else bottom))
    c.line(pts, band, max(4, rx * 0.16))
    c.disc(cx - rx * 0.38, cy - ry * 0.42, rx * 0.16, lighter(colour, 0.6))


def eggs():
    for i, (colour, band) in enumerate(EGGS, 1):
        c = Canvas(128, 160)
        c.ellipse((24, 140, 104, 154), (0, 0, 0, 50))
        egg_on(c, 64, 78, 50, 66, colour, band)
        c.save(OUT + "season_egg_%d" % i)


def rabbit_face():
    c = Canvas(256, 256)
    for x in (86, 170):
        c.ellipse((x - 26, 10, x + 26, 130), darker(FUR, 0.8))
        c.ellipse((x - 20, 16, x + 20, 124), FUR)
        c.ellipse((x - 10, 32, x + 10, 112), PINK)
    c.disc(128, 156, 86, FUR, outline=darker(FUR, 0.8), width=6)
    for x in (96, 160):
        c.disc(x, 140, 15, INK)
        c.disc(x - 5, 134, 5, WHITE)
    c.disc(128, 172, 11, PINK, outline=darker(PINK), width=3)
    c.line([(128, 182), (128, 196)], INK, 4)
    c.line([(110, 200), (128, 196), (146, 200)], INK, 4)
    for x0, x1 in ((70, 100), (186, 156)):
        c.line([(x0, 176), (x1, 180)], darker(FUR, 0.6), 3)
    c.save(OUT + "season_rabbit")


def banner(easter):
    c = Canvas(512, 128)
    sky = (0xBF, 0xEB, 0xFF) if easter else (0x2E, 0x4A, 0x8C)
    c.rounded((4, 4, 508, 124), 30, sky, outline=style.GREY, width=6)
    if easter:
        c.rounded((10, 84, 502, 118), 18, (0x7C, 0xD0, 0x5A))
        for x in range(30, 500, 36):
            c.polygon([(x, 92), (x + 9, 70), (x + 18, 92)], (0x5A, 0xB8, 0x40))
        for i, x in enumerate((90, 200, 312, 424)):
            colour, band = EGGS[i % 3]
            egg_on(c, x, 74, 28, 36, colour, band)
    else:
        c.rounded((10, 92, 502, 118), 14, WHITE)
        for x in (110, 256, 402):
            c.polygon([(x - 40, 96), (x, 22), (x + 40, 96)], (0x1F, 0x9E, 0x5A), outline=darker((0x1F, 0x9E, 0x5A)),
                      width=4)
            c.rounded((x - 8, 96, x + 8, 112), 3, (0x8A, 0x5A, 0x2E))
            c.polygon(style.star_points(x, 24, 14, 6), GOLD, outline=GOLD_DARK, width=2)
        for x, y in ((40, 30), (180, 50), (330, 24), (470, 44), (60, 70), (450, 76)):
            c.disc(x, y, 5, WHITE)
    c.save(OUT + "season_banner_" + ("easter" if easter else "xmas"))


def buttons():
    c = Canvas(256, 112)
    c.rounded((4, 4, 252, 108), 50, GREEN, outline=darker(GREEN), width=6)
    c.line([(96, 58), (118, 80), (160, 34)], WHITE, 14)
    c.save(OUT + "button_got_it")
    c = Canvas(256, 112)
    c.rounded((4, 4, 252, 108), 50, GREEN, outline=darker(GREEN), width=6)
    egg_on(c, 76, 56, 22, 30, *EGGS[0])
    c.polygon([(112, 46), (134, 46), (134, 36), (154, 56), (134, 76), (134, 66), (112, 66)], WHITE)
    c.disc(190, 56, 28, GOLD, outline=GOLD_DARK, width=5)
    c.line([(180, 44), (188, 40)], WHITE, 4)
    c.save(OUT + "button_redeem")


def part(colour, *shapes):
    p = Part(rgba(colour))
    for s in shapes:
        p.add(*s)
    return p


def rabbit_model():
    """A sitting rabbit about 0.9 high facing -Z (toward the game's camera), on the origin."""
    fur, pink, ink = "F4F0FF", "FF9CC8", "2A2A3A"
    m = Model()
    parts = [
        part(fur, ellipsoid((0, 0.24, 0), (0.2, 0.22, 0.24), 14, 10),
             ellipsoid((0, 0.5, -0.08), (0.15, 0.14, 0.14), 14, 10),
             ellipsoid((-0.06, 0.74, -0.05), (0.04, 0.14, 0.03), 8, 6),
             ellipsoid((0.06, 0.74, -0.05), (0.04, 0.14, 0.03), 8, 6),
             ellipsoid((-0.12, 0.04, -0.14), (0.06, 0.04, 0.1), 8, 6),
             ellipsoid((0.12, 0.04, -0.14), (0.06, 0.04, 0.1), 8, 6),
             ellipsoid((0, 0.24, 0.25), (0.08, 0.08, 0.08), 8, 6)),
        part(pink, ellipsoid((-0.06, 0.74, -0.075), (0.022, 0.1, 0.01), 6, 4),
             ellipsoid((0.06, 0.74, -0.075), (0.022, 0.1, 0.01), 6, 4),
             ellipsoid((0, 0.49, -0.215), (0.025, 0.02, 0.015), 6, 4)),
        part(ink, ellipsoid((-0.06, 0.54, -0.2), (0.022, 0.028, 0.015), 6, 4),
             ellipsoid((0.06, 0.54, -0.2), (0.022, 0.028, 0.015), 6, 4)),
    ]
    m.node("Model", parts)
    assert m.triangles() < 2000, m.triangles()
    mesh = RABBIT_DIR + "/rabbit_mesh"
    full = os.path.join(style.RESOURCES, mesh + ".glb")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    m.write(full)
    # Twice the model's size, so a child sees it run between the portals.
    template = {"prefab": "Parts", "collider": "box", "colliderSize": [0.8, 1.7, 0.8],
                "colliderCenter": [0, 0.85, 0],
                "parts": [{"name": "rabbit", "model": mesh, "scale": [2.0, 2.0, 2.0]}]}
    with open(os.path.join(style.RESOURCES, RABBIT_DIR, "rabbit_easter.json"), "w", encoding="utf-8") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


def main():
    eggs()
    rabbit_face()
    banner(True)
    banner(False)
    buttons()
    rabbit_model()


if __name__ == "__main__":
    main()
