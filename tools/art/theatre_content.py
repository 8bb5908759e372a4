#!/usr/bin/env python3
"""The instrument theatre's model "music_theatre": the stage floor, its front base and the
backstage wall (the children "music_theater_floor", "music_theater_base",
"music_theater_backstage", widened by the game on a landscape screen), a gold proscenium
and the red main curtain "main_curtain". The game turns the model 180 degrees, so its local
z is the scene's -z. Built-in under resources/AssetBundle/Models/Music Theater/ and as bundle
content under resources/AssetBundlesSource/activities/k5_lml_ist/prefabs/. The clips come
from tools/theatre-sounds.sh.
"""
import json
import os

import style

RES = style.RESOURCES
OUT = [os.path.join(RES, "AssetBundle", "Models", "Music Theater"),
       os.path.join(RES, "AssetBundlesSource", "activities", "k5_lml_ist", "prefabs")]


def rgba(h):
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]


def box(name, centre, size, colour, parts=None):
    x, y, z = centre
    p = {"name": name, "mesh": "cube", "position": [x, y, -z], "scale": size, "color": rgba(colour)}
    if parts:
        p["parts"] = parts
    return p


def group(name, centre, size, colour):
    """A part of scale 1 holding its box, so the game's x scale 3 widens it three times."""
    x, y, z = centre
    return {"name": name, "position": [x, y, -z],
            "parts": [{"name": name + "_mesh", "mesh": "cube", "position": [0, 0, 0], "scale": size,
                       "color": rgba(colour)}]}


def theatre():
    gold, wine, wood = "F6C600", "8E1B3A", "A0632E"
    return {"prefab": "Parts", "parts": [
        group("music_theater_floor", (0, -0.1, 4), [6, 0.2, 12], wood),
        group("music_theater_base", (0, -0.8, -2.1), [6, 1.4, 0.2], "6B3A1A"),
        group("music_theater_backstage", (0, 4.5, 10.6), [6, 9, 0.2], "3A1A4A"),
        box("pillar_left", (-7.6, 4.5, 2.9), [0.9, 9, 0.6], gold),
        box("pillar_right", (7.6, 4.5, 2.9), [0.9, 9, 0.6], gold),
        box("arch", (0, 8.8, 2.9), [16.1, 1.4, 0.6], gold),
        box("side_curtain_left", (-6.6, 4.2, 3.1), [1.4, 8.4, 0.2], wine),
        box("side_curtain_right", (6.6, 4.2, 3.1), [1.4, 8.4, 0.2], wine),
        box("main_curtain", (0, 4.0, 3.3), [14, 8, 0.15], "E0303F", parts=[
            box("fold_%d" % i, (-0.45 + 0.1 * i, 0, -0.6), [0.01, 1, 1.2], "B01E2E") for i in range(1, 9)
        ]),
    ]}


def main():
    for folder in OUT:
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "music_theatre.prefab.json"), "w", encoding="utf-8") as f:
            json.dump(theatre(), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
