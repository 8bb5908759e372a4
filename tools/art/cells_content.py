"""The number cells' pictures and templates: the round cell (white, tinted by its number in the
game), the plus sign shown between two cells about to merge, the "NumberCell" template and the
background bubbles, built-in under AssetBundle/K6_MLV_CNB/ and in the bundle folder
activities/k6_mlv_cnb/. Its clips come from tools/cells-sounds.sh."""
import json
import os

import style

GAME = "AssetBundle/K6_MLV_CNB"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k6_mlv_cnb")


def cell():
    # White so the number's colour tints it; a grey rim that the tint darkens, and a shine.
    c = style.Canvas(256, 256)
    c.disc(128, 128, 124, style.WHITE, outline=(0xA8, 0xA8, 0xB4), width=10)
    c.ellipse((70, 46, 132, 92), (255, 255, 255, 255))
    c.ring(128, 128, 100, 5, (0xE4, 0xE4, 0xEC))
    c.ellipse((74, 50, 124, 84), (0xF4, 0xF4, 0xFA))
    return c


def plus():
    c = style.Canvas(128, 128)
    c.disc(64, 64, 60, (0xFF, 0xFF, 0xFF), outline=style.darker(style.HOUSE["MAT"]), width=5)
    c.rounded((56, 26, 72, 102), 7, style.HOUSE["MAT"])
    c.rounded((26, 56, 102, 72), 7, style.HOUSE["MAT"])
    return c


CELL = {
    "prefab": "NumberCell",
    "scale": 1.2,
    "radius": 0.5,
    "sprite": GAME + "/Sprites/cell",
    "color": [0.86, 0.88, 1.0, 1.0],
    "label": {"fontSize": 72, "characterSize": 0.1, "color": [0.13, 0.14, 0.3, 1], "shadow": [1, 1, 1, 0.6]},
    "squish": {"minX": 0.9, "maxX": 1.0, "minY": 0.9, "maxY": 1.0},
    "plusSign": {"sprite": GAME + "/Sprites/plus", "scale": 0.55},
}

BUBBLES = {
    "prefab": "CellsBubbles",
    "rate": 2.5,
    "lifetime": 14,
    "speed": 0.8,
    "size": 0.45,
    "color": [0.75, 0.9, 1.0, 0.16],
    "position": [0, -6, 4],
    "radius": 9,
}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    cell().save(GAME + "/Sprites/cell")
    plus().save(GAME + "/Sprites/plus")
    for name, data in (("cell", CELL), ("ParticlesBackgroundBig", BUBBLES)):
        write_json(os.path.join(style.RESOURCES, GAME, "Prefabs", name + ".json"), data)
        write_json(os.path.join(BUNDLE, "prefabs", name.lower() + ".prefab.json"), data)


if __name__ == "__main__":
    main()
