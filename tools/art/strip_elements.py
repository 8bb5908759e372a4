#!/usr/bin/env python3
"""The horizontal strip's three element templates (a "StripElement" builder: a "Parts"
template of the engine's simple meshes with a FillHorizontalChild on its root, see
src/util/layout/FillHorizontalChild.h), under resources/AssetBundle/Elements/Prefabs/. Each
element fits a slot one unit wide and stands on its origin.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
OUT = os.path.join(ROOT, "AssetBundle", "Elements", "Prefabs")


def hexc(h, a=1.0):
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [a]


def part(name, mesh, pos, scale, color, rot=None):
    p = {"name": name, "mesh": mesh, "position": list(pos), "scale": list(scale), "color": hexc(color)}
    if rot:
        p["rotation"] = list(rot)
    return p


ELEMENTS = {
    # A round tree: a brown trunk under a green crown (the naturalistic colour).
    "strip_tree": [
        part("trunk", "cylinder", (0, 0.2, 0), (0.16, 0.2, 0.16), "8A5A34"),
        part("crown", "sphere", (0, 0.62, 0), (0.7, 0.62, 0.7), "00D593"),
    ],
    # A stack of two toy blocks (logic yellow and kinesthetic blue).
    "strip_blocks": [
        part("bottom", "cube", (0, 0.22, 0), (0.62, 0.44, 0.62), "6C7EFF"),
        part("top", "cube", (0.04, 0.62, 0), (0.4, 0.36, 0.4), "F6C600", rot=(0, 20, 0)),
    ],
    # A ball on a low stand (linguistic red, white band).
    "strip_ball": [
        part("stand", "cylinder", (0, 0.05, 0), (0.4, 0.05, 0.4), "8B8B8B"),
        part("ball", "sphere", (0, 0.42, 0), (0.66, 0.66, 0.66), "FF4953"),
        part("band", "cylinder", (0, 0.42, 0), (0.68, 0.06, 0.68), "FFFFFF"),
    ],
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, parts in ELEMENTS.items():
        path = os.path.join(OUT, name + ".prefab.json")
        with open(path, "w") as f:
            json.dump({"prefab": "StripElement", "parts": parts}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
