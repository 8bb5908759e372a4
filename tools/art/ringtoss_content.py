"""The ring toss's object templates and pictures (PK3_GME_RIN): the nine towers
"ring_tower_01" to "ring_tower_09" (tower N: a pedestal, a peg, N discs under "tower_segments",
its number above, and a trigger box up to the aim height), the floor, the companion's base
"companion_base_rings", the thrown ring "ring_trow" (a torus with a small sphere to meet the
towers) and the landed ring "ring_fit", and the play button. Written into the bundle folder
activities/pk3_gme_rin/ and the same files into the built-in AssetBundle/PK3_GME_RIN/."""
import json
import math
import os
import shutil

from style import Canvas, GREEN, HOUSE, RESOURCES, WHITE, darker

BUNDLE = "AssetBundlesSource/activities/pk3_gme_rin"
BUILT_IN = "AssetBundle/PK3_GME_RIN"

LOGIC = [c / 255 for c in HOUSE["MAT"]] + [1]
SEGMENT = [0.86, 0.89, 0.96, 1]
PEG = [0.62, 0.42, 0.26, 1]
INK = [0.23, 0.23, 0.29, 1]
GRASS = [0.58, 0.84, 0.46, 1]


def rgba(c):
    return [round(v, 4) for v in c]


def torus(major, minor, around=16, tube=6):
    """A ring lying flat about the vertical axis: its corners and triangles."""
    vertices, triangles = [], []
    for i in range(around):
        a = 2 * math.pi * i / around
        for j in range(tube):
            b = 2 * math.pi * j / tube
            r = major + minor * math.cos(b)
            vertices.append([round(r * math.cos(a), 4), round(minor * math.sin(b), 4), round(r * math.sin(a), 4)])
    for i in range(around):
        for j in range(tube):
            a = i * tube + j
            b = ((i + 1) % around) * tube + j
            c = ((i + 1) % around) * tube + (j + 1) % tube
            d = i * tube + (j + 1) % tube
            triangles += [a, d, b, b, d, c]
    return vertices, triangles


def tower(n):
    seg_h, gap, bottom = 0.36, 0.45, 0.25
    top = bottom + n * gap
    peg = max(2.9, top + 0.3)
    segments = [
        {"name": f"segment_{i + 1}", "mesh": "cylinder", "position": [0, bottom + i * gap + seg_h / 2, 0],
         "scale": [1.0, seg_h / 2, 1.0], "color": rgba(SEGMENT)}
        for i in range(n)
    ]
    number = {
        "name": "number", "position": [0, peg + 1.2, 0], "rotation": [0, 180, 0],
        "parts": [
            {"name": "digit", "text": str(n), "characterSize": 0.4, "fontSize": 96, "textColor": rgba(INK)},
        ],
    }
    return {
        "prefab": "Parts",
        "collider": "box", "trigger": True, "colliderSize": [1.2, 3.0, 1.2], "colliderCenter": [0, 1.5, 0],
        "parts": [
            {"name": "pedestal", "mesh": "cylinder", "position": [0, 0.1, 0], "scale": [1.5, 0.1, 1.5],
             "color": rgba(LOGIC)},
            {"name": "peg", "mesh": "cylinder", "position": [0, peg / 2, 0], "scale": [0.22, peg / 2, 0.22],
             "color": rgba(PEG)},
            {"name": "tower_segments", "parts": segments},
            number,
        ],
    }


def ring(name, collider):
    vertices, triangles = torus(0.9, 0.22)
    data = {"prefab": "Parts", "parts": [
        {"name": "torus", "mesh": "own", "vertices": vertices, "triangles": triangles, "color": [1, 1, 1, 1]}]}
    if collider:
        data["collider"] = "sphere"
        data["colliderRadius"] = 0.5
    return data


def templates():
    out = {f"towers/ring_tower_0{n}": tower(n) for n in range(1, 10)}
    out["floor"] = {"prefab": "Parts", "parts": [
        {"name": "grass", "mesh": "plane", "scale": [3, 1, 3], "color": rgba(GRASS)},
        {"name": "mat", "mesh": "cylinder", "position": [0, 0.005, 0], "scale": [1.6, 0.005, 1.6],
         "color": [0.98, 0.93, 0.7, 1]},
    ]}
    out["companion_base_rings"] = {"prefab": "Parts", "parts": [
        {"name": "base", "mesh": "cylinder", "position": [0, 0.15, 0], "scale": [0.9, 0.15, 0.9], "color": rgba(LOGIC)},
        {"name": "rim", "mesh": "cylinder", "position": [0, 0.02, 0], "scale": [1.0, 0.02, 1.0],
         "color": rgba([c * 0.75 for c in LOGIC[:3]] + [1])},
    ]}
    out["ring_trow"] = ring("ring_trow", True)
    out["ring_fit"] = ring("ring_fit", False)
    return out


def play_button():
    c = Canvas(256, 256)
    c.disc(128, 128, 120, GREEN, darker(GREEN), 10)
    c.polygon([(98, 70), (190, 128), (98, 186)], WHITE)
    return c


def main():
    play_button().save(f"{BUNDLE}/images/button_play")
    for name, data in templates().items():
        path = os.path.join(RESOURCES, BUNDLE, "prefabs", name + ".prefab.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    # The built-in copy of the pictures and templates (the sounds script copies its clips).
    src = os.path.join(RESOURCES, BUNDLE)
    dst = os.path.join(RESOURCES, BUILT_IN)
    for sub in ("images", "prefabs", "prefabs/towers"):
        os.makedirs(os.path.join(dst, sub), exist_ok=True)
        for f in sorted(os.listdir(os.path.join(src, sub))):
            if os.path.isfile(os.path.join(src, sub, f)):
                shutil.copyfile(os.path.join(src, sub, f), os.path.join(dst, sub, f))


if __name__ == "__main__":
    main()
