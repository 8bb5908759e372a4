#!/usr/bin/env python3
"""The 3D dot-to-dot's nine figures "mfg_figure_1".."mfg_figure_9" (empty dots as children,
in dot order, in figure units: the game shows a figure at a tenth of its size, 1.2 m before
the camera; the member "shape" holds the figure's difficulty, name key, card, concept, goal,
fixed segments and break points) and the number sphere "NumberSphere" (its 3D number first,
then the ball; a sphere collider a little wider than the ball, for a child's finger).
Built-in under resources/AssetBundle/K6_MLV_MFG/ and as bundle content under
resources/AssetBundlesSource/activities/k6_mlv_mfg/prefabs/. The clips come from
tools/dots-sounds.sh.
"""
import json
import math
import os

import style

RES = style.RESOURCES
OUT = [os.path.join(RES, "AssetBundle", "K6_MLV_MFG"),
       os.path.join(RES, "AssetBundlesSource", "activities", "k6_mlv_mfg", "prefabs")]

EASY, NORMAL, HARD = 0, 1, 2


def star(points, outer, inner):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 - i * math.pi / points
        out.append((round(r * math.cos(a), 3), round(r * math.sin(a), 3)))
    return out


def heart(n):
    out = []
    for i in range(n):
        t = math.pi / 2 + i * 2 * math.pi / n  # from the top notch, clockwise on screen
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((round(-x * 0.24, 3), round(y * 0.24 + 0.6, 3)))
    return out


# name key, concept (also the name clip), card, difficulty, dots, fixed segments, break points.
FIGURES = [
    ("mfg_triangle", "triangle", "UAC_RTS3", EASY, [(0, 3), (3, -2), (-3, -2)], [(3, 1)], []),
    ("mfg_square", "square", "UAC_RTS4", EASY, [(-2.5, 2.5), (2.5, 2.5), (2.5, -2.5), (-2.5, -2.5)], [(4, 1)], []),
    ("mfg_house", "house", "UAC_RTS5", EASY, [(-2.5, -3), (-2.5, 0.5), (0, 3.2), (2.5, 0.5), (2.5, -3)],
     [(5, 1)], []),
    ("mfg_boat", "boat", "UAC_RTS8", NORMAL,
     [(-3.5, -1), (-2, -3), (2, -3), (3.5, -1), (0, -0.6), (0, 3.6), (2.8, -0.4), (1.2, -0.5)], [(4, 1)], [4]),
    ("mfg_star", "star", "UAC_RTS10", NORMAL, star(5, 3.6, 1.5), [(10, 1)], []),
    ("mfg_heart", "heart", "UAC_RTS12", NORMAL, heart(12), [(12, 1)], []),
    ("mfg_cube", "cube", "UAC_RTS20", HARD,
     [(-2, -2, -2), (2, -2, -2), (2, 2, -2), (-2, 2, -2), (-2, 2, 2), (2, 2, 2), (2, -2, 2), (-2, -2, 2)],
     [(4, 1), (8, 5), (3, 6), (2, 7), (8, 1)], []),
    ("mfg_pyramid", "pyramid", "UAC_RTS20", HARD,
     [(-2.5, -2, -2.5), (2.5, -2, -2.5), (2.5, -2, 2.5), (-2.5, -2, 2.5), (0, 3, 0)],
     [(4, 1), (5, 1), (5, 2), (5, 3)], []),
    ("mfg_fish", "fish", "UAC_RTS20", HARD,
     [(-3, 0), (-0.5, 2), (2, 0.5), (3.5, 2), (3.5, -2), (2, -0.5), (-0.5, -2)], [(7, 1)], []),
]


def turned(p, yaw, pitch):
    """A solid's dot seen from a little right and above, so no dot hides another at first."""
    x, y, z = p
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    x, z = c * x + s * z, -s * x + c * z
    c, s = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))
    y, z = c * y - s * z, s * y + c * z
    return round(x, 3), round(y, 3), round(z, 3)


def figure(entry):
    name, concept, card, difficulty, dots, fixed, breaks = entry
    parts = []
    for i, d in enumerate(dots):
        x, y = d[0], d[1]
        z = d[2] if len(d) > 2 else 0
        if len(d) > 2:
            x, y, z = turned((x, y, z), 30, 20)
        parts.append({"name": "dot_%d" % (i + 1), "position": [x, y, z]})
    return {"prefab": "Parts", "parts": parts,
            "shape": {"difficulty": difficulty, "shapename": name, "acCard": card, "idShape": concept, "goal": 0,
                      "autoDots": [list(p) for p in fixed], "dotBreakPoints": breaks}}


def sphere():
    return {"prefab": "Parts", "collider": "sphere", "colliderRadius": 0.6,
            "parts": [{"name": "Number", "text": "1", "fontSize": 32, "characterSize": 0.25,
                       "position": [0, 0, -0.6], "textColor": [0.231, 0.231, 0.29, 1.0]},
                      {"name": "Ball", "mesh": "sphere", "color": [1, 1, 1, 1]}]}


def write(folder, name, data):
    with open(os.path.join(folder, name + ".prefab.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for folder in OUT:
        os.makedirs(folder, exist_ok=True)
        for i, entry in enumerate(FIGURES):
            write(folder, "mfg_figure_%d" % (i + 1), figure(entry))
        write(folder, "NumberSphere", sphere())


if __name__ == "__main__":
    main()
