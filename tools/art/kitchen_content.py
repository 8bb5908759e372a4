#!/usr/bin/env python3
"""The kitchen's templates: "KitchenEnv" (floor, walls, the stands of the sixteen plates, the
bowl on its pedestal with "BowlTarget", "BowlDomain" and "BowlTaraa", and "Gyro", the view's
pivot at eye height carrying the table below the view with "TableTarget" and
"IngredientTarget"), "plate", "CircleShadow" and the twelve ingredients
"Ingredients/Prefabs/<id>" (those measured in a unit as <id>_<unit>_of), each with a box
collider a little larger than itself, for a child's finger. Built-in under
resources/AssetBundle/Kitchen/ and as bundle content under
resources/AssetBundlesSource/activities/pk4_mln_dfk/. The clips come from
tools/kitchen-sounds.sh.
"""
import json
import os

import style

RES = style.RESOURCES
OUT = [os.path.join(RES, "AssetBundle", "Kitchen"),
       os.path.join(RES, "AssetBundlesSource", "activities", "pk4_mln_dfk")]

WOOD = [0.76, 0.52, 0.32, 1]
DARK_WOOD = [0.52, 0.33, 0.2, 1]
WALL = [1.0, 0.93, 0.8, 1]
TILE = [0.62, 0.8, 0.78, 1]
ORANGE = [1.0, 0.54, 0.1, 1]
STEEL = [0.78, 0.8, 0.84, 1]


def part(name, mesh=None, pos=(0, 0, 0), scale=None, color=None, rot=None, parts=None):
    p = {"name": name}
    if mesh:
        p["mesh"] = mesh
    p["position"] = [round(v, 3) for v in pos]
    if scale:
        p["scale"] = [round(v, 3) for v in scale]
    if rot:
        p["rotation"] = list(rot)
    if color:
        p["color"] = color
    if parts:
        p["parts"] = parts
    return p


def kitchen():
    import math
    stands = []
    for j in range(16):
        a = j * 2 * math.pi / 16
        stands.append(part("Stand_%d" % j, "cylinder", (3.5 * math.cos(a), 0.26, 3.5 * math.sin(a)),
                           (0.7, 0.26, 0.7), WOOD))
    walls = [part("WallN", "cube", (0, 2, 6.5), (13, 4, 0.2), WALL),
             part("WallS", "cube", (0, 2, -6.5), (13, 4, 0.2), WALL),
             part("WallE", "cube", (6.5, 2, 0), (0.2, 4, 13), WALL),
             part("WallW", "cube", (-6.5, 2, 0), (0.2, 4, 13), WALL),
             part("Stripe", "cube", (0, 1.1, 6.38), (13, 0.25, 0.05), ORANGE),
             part("StripeS", "cube", (0, 1.1, -6.38), (13, 0.25, 0.05), ORANGE),
             part("StripeE", "cube", (6.38, 1.1, 0), (0.05, 0.25, 13), ORANGE),
             part("StripeW", "cube", (-6.38, 1.1, 0), (0.05, 0.25, 13), ORANGE)]
    bowl = [part("Pedestal", "cylinder", (0, 0.42, -2.4), (0.45, 0.42, 0.45), DARK_WOOD),
            part("Bowl", "cylinder", (0, 0.95, -2.4), (1.0, 0.12, 1.0), ORANGE),
            part("BowlInside", "cylinder", (0, 1.075, -2.4), (0.84, 0.01, 0.84), [0.96, 0.86, 0.7, 1]),
            part("BowlTarget", None, (0, 1.7, -2.4)),
            part("BowlDomain", None, (0, 1.15, -2.4), (0.5, 0.06, 0.5)),
            part("BowlTaraa", None, (0, 1.3, -2.4))]
    table = [part("Table", "cube", (0, -0.5, 1.3), (1.9, 0.06, 1.0), WOOD),
             part("TableEdge", "cube", (0, -0.56, 0.8), (1.9, 0.1, 0.04), DARK_WOOD),
             part("TableTarget", None, (0, -0.465, 1.3)),
             part("IngredientTarget", None, (0, -0.25, 1.15))]
    return {"prefab": "Parts", "parts": [part("Floor", "cube", (0, -0.05, 0), (13, 0.1, 13), TILE)] + walls +
            stands + bowl + [part("Gyro", None, (0, 1.25, 0), parts=table)]}


def plate():
    return {"prefab": "Parts", "parts": [part("Plate", "cylinder", (0, 0.0, 0), (0.56, 0.015, 0.56), [1, 1, 1, 1]),
                                         part("Rim", "cylinder", (0, -0.01, 0), (0.6, 0.01, 0.6), [0.2, 0.55, 0.9, 1])]}


def shadow():
    return {"prefab": "Parts", "parts": [part("Shadow", "cylinder", (0, 0.002, 0), (0.3, 0.003, 0.3),
                                              [0.45, 0.28, 0.16, 1])]}


def spoon(fill):
    return [part("Handle", "cube", (0, 0.05, -0.16), (0.05, 0.02, 0.26), STEEL),
            part("Cup", "sphere", (0, 0.06, 0.05), (0.18, 0.08, 0.2), STEEL),
            part("Fill", "cylinder", (0, 0.1, 0.05), (0.14, 0.01, 0.16), fill)]


INGREDIENTS = {
    "letcu": [part("Leaves", "sphere", (0, 0.14, 0), (0.34, 0.26, 0.34), [0.35, 0.78, 0.25, 1]),
              part("Heart", "sphere", (0, 0.22, 0), (0.2, 0.14, 0.2), [0.62, 0.9, 0.4, 1])],
    "tmato": [part("Fruit", "sphere", (0, 0.13, 0), (0.27, 0.24, 0.27), [0.92, 0.2, 0.15, 1]),
              part("Stem", "cylinder", (0, 0.26, 0), (0.08, 0.02, 0.08), [0.2, 0.6, 0.2, 1])],
    "avcdo": [part("Skin", "sphere", (0, 0.15, 0), (0.22, 0.3, 0.2), [0.2, 0.4, 0.15, 1]),
              part("Flesh", "sphere", (0, 0.14, 0.06), (0.17, 0.24, 0.1), [0.75, 0.88, 0.4, 1]),
              part("Seed", "sphere", (0, 0.12, 0.1), (0.08, 0.08, 0.05), [0.5, 0.3, 0.15, 1])],
    "olive": [part("Olive", "sphere", (0, 0.09, 0), (0.13, 0.17, 0.13), [0.3, 0.42, 0.12, 1]),
              part("Pit", "sphere", (0, 0.17, 0), (0.03, 0.03, 0.03), [0.85, 0.3, 0.2, 1])],
    "oil": [part("Bottle", "cylinder", (0, 0.14, 0), (0.13, 0.14, 0.13), [0.95, 0.8, 0.2, 1]),
            part("Neck", "cylinder", (0, 0.32, 0), (0.05, 0.05, 0.05), [0.95, 0.8, 0.2, 1]),
            part("Cap", "cylinder", (0, 0.38, 0), (0.06, 0.02, 0.06), [0.2, 0.5, 0.2, 1])],
    "vngar_spoonful_of": spoon([0.55, 0.12, 0.2, 1]),
    "flour_cup_of": [part("Cup", "cylinder", (0, 0.1, 0), (0.22, 0.1, 0.22), [0.3, 0.6, 0.95, 1]),
                     part("Flour", "sphere", (0, 0.2, 0), (0.2, 0.07, 0.2), [0.98, 0.97, 0.94, 1])],
    "water_glass_of": [part("Glass", "cylinder", (0, 0.13, 0), (0.16, 0.13, 0.16), [0.75, 0.9, 1.0, 1]),
                       part("Water", "cylinder", (0, 0.26, 0), (0.14, 0.005, 0.14), [0.3, 0.6, 1.0, 1])],
    "yeast_spoonful_of": spoon([0.88, 0.76, 0.52, 1]),
    "egg": [part("Egg", "sphere", (0, 0.11, 0), (0.16, 0.21, 0.16), [1.0, 0.95, 0.84, 1])],
    "ptmato_spoonful_of": spoon([0.8, 0.1, 0.08, 1]),
    "cheese_portion_of": [part("Cheese", "cube", (0, 0.08, 0), (0.24, 0.15, 0.17), [1.0, 0.83, 0.25, 1]),
                          part("Hole", "sphere", (0.05, 0.1, 0.086), (0.05, 0.05, 0.01), [0.9, 0.68, 0.15, 1])],
}


def ingredient(parts):
    top = max(p["position"][1] + p.get("scale", [0, 0, 0])[1] / 2 for p in parts)
    return {"prefab": "Parts", "collider": "box", "colliderCenter": [0, round(top / 2, 3), 0],
            "colliderSize": [0.36, round(max(top, 0.2) + 0.08, 3), 0.36], "parts": parts}


def write(folder, name, data):
    path = os.path.join(folder, name + ".prefab.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for folder in OUT:
        write(folder, "KitchenEnv", kitchen())
        write(folder, "plate", plate())
        write(folder, "CircleShadow", shadow())
        for name, parts in INGREDIENTS.items():
            write(folder, "Ingredients/Prefabs/" + name, ingredient(parts))


if __name__ == "__main__":
    main()
