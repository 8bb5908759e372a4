#!/usr/bin/env python3
"""The plant life-cycle game's content under "AssetBundle/K5_LNL_CVP/Plant Cycle/": the four
option pictures (Images/seed, shovel, waterDrop, sun), the templates (Prefabs/BG, shovel,
seed, water_dropper, bud, leave, tall, roots) and the two animator controllers
(Animators/Backdrop with the integer "state", Animators/Tool with the flag "release").
The bundles scenes/activity/k5_lnl_cvp/sprites and /prefabs link to the same folders."""
import json
import math
import os

from style import Canvas, INK, WHITE, GOLD, GOLD_DARK, RESOURCES, darker

BASE = "AssetBundle/K5_LNL_CVP/Plant Cycle/"
S = 256  # pictures drawn at twice the 128 they are shown at

BROWN = (0x9C, 0x6B, 0x3E)
SOIL = (0x6E, 0x4A, 0x2A)
GREEN = (0x3F, 0xB5, 0x4A)
WATER = (0x3D, 0xA5, 0xF5)
GREY_STEEL = (0xB8, 0xC4, 0xCE)


def seed_picture():
    c = Canvas(S, S)
    c.polygon([(128 + 70 * math.cos(a) * (1 - 0.25 * math.sin(a)), 132 + 100 * math.sin(a))
               for a in [2 * math.pi * i / 48 for i in range(48)]], BROWN, INK, 10)
    c.line([(128, 60), (118, 120), (128, 200)], darker(BROWN), 8)
    c.save(BASE + "Images/seed")


def shovel_picture():
    c = Canvas(S, S)
    c.line([(150, 30), (110, 150)], INK, 30)
    c.line([(150, 30), (110, 150)], BROWN, 18)
    c.line([(132, 24), (170, 36)], INK, 30)
    c.line([(132, 24), (170, 36)], BROWN, 18)
    c.polygon([(70, 140), (150, 166), (130, 220), (100, 236), (70, 220), (58, 180)], GREY_STEEL, INK, 10)
    c.disc(96, 196, 22, SOIL, INK, 6)
    c.save(BASE + "Images/shovel")


def water_picture():
    c = Canvas(S, S)
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        if math.sin(a) < 0:  # the pointed top
            y = 150 + 70 * math.sin(a) * 1.6
            x = 128 + 70 * math.cos(a) * (1 + math.sin(a)) ** 0.8
        else:
            x, y = 128 + 70 * math.cos(a), 150 + 70 * math.sin(a)
        pts.append((x, y))
    c.polygon(pts, WATER, INK, 10)
    c.disc(104, 160, 14, WHITE)
    c.save(BASE + "Images/waterDrop")


def sun_picture():
    c = Canvas(S, S)
    for k in range(10):
        a = 2 * math.pi * k / 10
        c.line([(128 + 70 * math.cos(a), 128 + 70 * math.sin(a)), (128 + 110 * math.cos(a), 128 + 110 * math.sin(a))],
               GOLD_DARK, 18)
    c.disc(128, 128, 72, GOLD, GOLD_DARK, 10)
    c.disc(104, 120, 8, INK)
    c.disc(152, 120, 8, INK)
    c.line([(104, 150), (128, 162), (152, 150)], INK, 7)
    c.save(BASE + "Images/sun")


def col(c, a=1.0):
    return [round(c[0] / 255, 4), round(c[1] / 255, 4), round(c[2] / 255, 4), a]


MAX_TURN = 60  # the parts' reader keeps each number within 64


def part(name, mesh=None, pos=(0, 0, 0), scale=(1, 1, 1), rot=(0, 0, 0), color=None, **extra):
    if max(abs(a) for a in rot) > MAX_TURN:
        # A larger turn about one axis: half of it on a holder, half on the part inside.
        assert sum(1 for a in rot if a) == 1, "one axis only"
        half = tuple(a / 2 for a in rot)
        return part(name + "_turn", None, pos, rot=half,
                    parts=[part(name, mesh, (0, 0, 0), scale, half, color, **extra)])
    p = {"name": name, "position": list(pos)}
    if mesh:
        p["mesh"] = mesh
    if scale != (1, 1, 1):
        p["scale"] = list(scale)
    if rot != (0, 0, 0):
        p["rotation"] = list(rot)
    if color is not None:
        p["color"] = color
    p.update(extra)
    return p


def open_tube(radius, y0, y1, n=32):
    """The wall of a pot: a tube open at both ends."""
    v, t = [], []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, z = round(radius * math.cos(a), 4), round(radius * math.sin(a), 4)
        v += [[x, y0, z], [x, y1, z]]
    for i in range(n):
        a, b, c, d = 2 * i, 2 * i + 1, 2 * ((i + 1) % n), 2 * ((i + 1) % n) + 1
        t += [a, b, d, a, d, c]
    return {"mesh": "own", "vertices": v, "triangles": t}


def backdrop():
    terracotta = col((0xD9, 0x6C, 0x3D))
    parts = [
        part("ground", "cube", (0, -5, 8), (60, 10, 40), color=col((0x7C, 0xC8, 0x5A))),
        part("hill_left", "sphere", (-9, -2, 22), (18, 10, 8), color=col((0x5F, 0xB0, 0x4C))),
        part("hill_right", "sphere", (10, -3, 26), (22, 12, 8), color=col((0x6A, 0xBC, 0x55))),
        dict(part("pot", None, (0, 0, 0), color=terracotta), **open_tube(0.72, 0.0, 0.9)),
        dict(part("pot_rim", None, (0, 0, 0), color=col((0xC2, 0x5A, 0x30))), **open_tube(0.8, 0.86, 1.04)),
        part("pot_bottom", "cylinder", (0, 0.01, 0), (1.44, 0.01, 1.44), color=col((0xA8, 0x4B, 0x28))),
        part("plant_soil", None, (0, 0.1, 0), collider="box", colliderSize=[1.4, 0.9, 1.4],
             colliderCenter=[0, 0.45, 0], soil={"radius": 0.7, "mound": 0.18, "color": col(SOIL)},
             parts=[part("plane", "cylinder", (0, 0, 0), (1.42, 0.01, 1.42), color=col(darker(SOIL, 0.85)))]),
        part("toolOrigin", None, (-2.4, 1.5, 0)),
        part("toolTarget", None, (0.1, 1.75, 0)),
        part("seedTarget", None, (0, 1.0, 0)),
        part("tallbase", None, (0, 0.95, 0), (0.3, 0.3, 0.3)),
    ]
    for k in range(5):
        parts.append(part("tallh%d" % k, None, (0, 0.95 + 0.3 * 0.4 * (k + 1), 0)))
    hand = lambda name, length, width, c: part(name, None, (0, 0, -0.07), parts=[
        part("hand", "cube", (0, length / 2, 0), (width, length, 0.03), color=c)])
    parts.append(part("plant_clock", None, (-3.6, 3.3, 1.0), parts=[
        part("rim", "cylinder", (0, 0, 0.02), (1.0, 0.04, 1.0), (90, 0, 0), color=col(INK)),
        part("face", "cylinder", (0, 0, -0.02), (0.88, 0.04, 0.88), (90, 0, 0), color=col(WHITE),
             emission=col((0x50, 0x50, 0x50))),
        hand("indicator_hours", 0.26, 0.09, col(INK)),
        hand("indicator_minutes", 0.38, 0.06, col((0xE2, 0x4B, 0x4B))),
        part("pin", "sphere", (0, 0, -0.1), (0.08, 0.08, 0.08), color=col(INK)),
    ]))
    parts.append(part("plant_sun", "sphere", (2.2, 3.6, 3.0), (0.9, 0.9, 0.9), color=col(GOLD),
                      emission=col((0x80, 0x60, 0x00)), parts=[
        part("sun_particles", None, (0, 0, 0), particles={"color": col(GOLD), "size": 0.12, "rate": 30,
                                                           "speed": 1.5, "lifetime": 0.8, "angle": 180})]))
    parts.append(part("plant_moon", "sphere", (-2.0, 3.4, 3.0), (0.7, 0.7, 0.7), color=col((0xF2, 0xF0, 0xD8)),
                      emission=col((0x50, 0x50, 0x48))))
    return {"prefab": "K5_LNL_CVP/Parts", "animator": "Backdrop", "parts": parts}


def grown(parts, k):
    """The parts wrapped in one child scaled by k, so a tool shows large enough to grab."""
    return [part("model", None, (0, 0, 0), (k, k, k), parts=parts)]


def shovel():
    bits = [part("soil_bit_%d" % i, "sphere", (x, -0.24, z), (0.12, 0.12, 0.12), color=col(SOIL),
                 collider="sphere", colliderRadius=0.5, body=True)
            for i, (x, z) in enumerate([(-0.08, 0), (0.08, 0), (0, 0.07), (0, -0.07), (0, 0)])]
    return {"prefab": "K5_LNL_CVP/Parts", "animator": "Tool", "release": True, "audio": True,
            "collider": "box", "colliderSize": [0.9, 1.6, 0.6], "colliderCenter": [0, 0.55, 0],
            "parts": grown([part("handle", "cylinder", (0, 0.35, 0), (0.08, 0.35, 0.08), color=col(BROWN)),
                            part("grip", "cylinder", (0, 0.72, 0), (0.09, 0.15, 0.09), (0, 0, 90), color=col(BROWN)),
                            part("blade", "cube", (0, -0.12, 0), (0.36, 0.18, 0.3), color=col(GREY_STEEL))] + bits,
                           1.8)}


def seed():
    return {"prefab": "K5_LNL_CVP/Parts", "collider": "box", "colliderSize": [0.7, 0.6, 0.6],
            "parts": grown([part("seed_body", "sphere", (0, 0, 0), (0.22, 0.14, 0.14), (0, 0, 20), color=col(BROWN))],
                           2.0)}


def water_dropper():
    return {"prefab": "K5_LNL_CVP/Parts", "animator": "Tool", "release": True,
            "collider": "box", "colliderSize": [0.8, 1.6, 0.8], "colliderCenter": [0, 0.2, 0],
            "parts": grown([part("bulb", "sphere", (0, 0.42, 0), (0.3, 0.34, 0.3), color=col((0xE2, 0x4B, 0x4B))),
                      part("glass", "cylinder", (0, 0.05, 0), (0.2, 0.25, 0.2), color=col(WATER)),
                      part("tip", "cylinder", (0, -0.28, 0), (0.07, 0.1, 0.07), color=col(WATER)),
                      part("drops", None, (0, -0.38, 0), (1, 1, 1), (90, 0, 0),
                           particles={"color": col(WATER), "size": 0.08, "rate": 14, "speed": 0.3,
                                      "lifetime": 0.9, "gravity": 0.5, "angle": 5})], 1.8)}


def bud():
    # The flower turns its +z to the camera: the heart sits in front of the petals.
    petals = [part("petal_%d" % k, "sphere", (0.55 * math.cos(2 * math.pi * k / 5), 0.55 * math.sin(2 * math.pi * k / 5), 0),
                   (0.65, 0.65, 0.2), color=col((0xFF, 0x64, 0xC2))) for k in range(5)]
    return {"prefab": "Parts", "parts": [part("flower", None, (0, 0, 0), (1.6, 1.6, 1.6), parts=petals + [
        part("heart", "sphere", (0, 0, 0.12), (0.5, 0.5, 0.3), color=col(GOLD))])]}


def leave():
    # The blade stands upright along its stalk (which leaves the stem sideways), so it shows its
    # face to the camera; the vein shows through on both sides.
    return {"prefab": "Parts", "parts": [
        part("blade", "sphere", (0, 0, 0.9), (0.12, 0.8, 1.8), color=col(GREEN)),
        part("vein", "cube", (0, 0, 0.8), (0.14, 0.05, 1.4), color=col(darker(GREEN)))]}


def write(name, data):
    full = os.path.join(RESOURCES, BASE, "Prefabs", name + ".prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def controller(name, parameter, kind):
    full = os.path.join(RESOURCES, BASE, "Animators", name + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    data = {"name": name, "parameters": [{"name": parameter, "type": kind}],
            "layers": [{"name": "Base Layer", "defaultState": "idle",
                        "states": [{"name": "idle", "length": 1.0, "loop": True}]}]}
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def link(bundle, target):
    """The bundle folder as a link to the built-in one."""
    path = os.path.join(RESOURCES, "AssetBundlesSource", "scenes", "activity", "k5_lnl_cvp", bundle)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rel = os.path.relpath(os.path.join(RESOURCES, BASE, target), os.path.dirname(path))
    if os.path.islink(path):
        os.remove(path)
    os.symlink(rel, path)


def main():
    seed_picture()
    shovel_picture()
    water_picture()
    sun_picture()
    write("BG", backdrop())
    write("shovel", shovel())
    write("seed", seed())
    write("water_dropper", water_dropper())
    write("bud", bud())
    write("leave", leave())
    write("tall", {"prefab": "K5_LNL_CVP/Stem", "color": col((0x4C, 0xAF, 0x3A))})
    write("roots", {"prefab": "K5_LNL_CVP/Stem", "color": col((0xD8, 0xC2, 0x9A))})
    controller("Backdrop", "state", "Int")
    controller("Tool", "release", "Bool")
    link("sprites", "Images")
    link("prefabs", "Prefabs")


if __name__ == "__main__":
    main()
