#!/usr/bin/env python3
"""Adds the tap props to the world content: the sound props that say their names, the
confetti cannon, the effect player, the lagoon of letters and the ground particles; their
templates and catalogue entries, the small built-in templates they make (the flying coin
"World/land_coin_object", a lagoon letter, a ground mark) and their placements in
"PK_NAT_World" and "PK_LIN_World". Run after world_content.py; running it twice changes
nothing. The name clips come from tools/art/tap_prop_sounds.sh (it reads NAMES here)."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "World")

# The sound props: (name, shape, size, colour, spoken names by language).
NAMES = [
    ("sunflower", "cylinder", [0.5, 1.0, 0.5], [1.0, 0.8, 0.1, 1],
     {"es": "girasol", "en": "sunflower", "ar": "عباد الشمس", "pt": "girassol"}),
    ("mushroom", "sphere", [0.6, 0.45, 0.6], [0.9, 0.2, 0.2, 1],
     {"es": "hongo", "en": "mushroom", "ar": "فطر", "pt": "cogumelo"}),
    ("apple", "sphere", [0.5, 0.5, 0.5], [0.85, 0.1, 0.15, 1],
     {"es": "manzana", "en": "apple", "ar": "تفاحة", "pt": "maçã"}),
    ("book", "cube", [0.6, 0.15, 0.45], [0.2, 0.45, 0.9, 1],
     {"es": "libro", "en": "book", "ar": "كتاب", "pt": "livro"}),
]
WORLD_OF = {"sunflower": "PK_NAT_World", "mushroom": "PK_NAT_World", "apple": "PK_LIN_World",
            "book": "PK_LIN_World"}


def deco(kind, cid, name, **fields):
    t = {"name": name, "prefab": "world_tile", "type": cid, "kind": kind, "size": [0.6, 0.06, 0.6],
         "center": [0, 0.03, 0], "color": [0.55, 0.75, 0.35, 1]}
    t.update(fields)
    return t


# Props drawn with several shapes (about the prop's centre; cylinders are 2 high at size 1).
PIECES = {
    "sunflower": [
        {"shape": "cylinder", "at": [0, -0.1, 0], "size": [0.07, 0.4, 0.07], "color": [0.3, 0.65, 0.2, 1]},
        {"shape": "cube", "at": [0.1, -0.05, 0], "size": [0.18, 0.03, 0.1], "color": [0.35, 0.7, 0.25, 1],
         "euler": [0, 0, 25]},
        {"shape": "cylinder", "at": [0, 0.32, -0.02], "size": [0.5, 0.03, 0.5], "color": [1.0, 0.8, 0.1, 1],
         "euler": [-60, 0, 0]},
        {"shape": "cylinder", "at": [0, 0.33, -0.05], "size": [0.22, 0.04, 0.22], "color": [0.45, 0.28, 0.12, 1],
         "euler": [-60, 0, 0]},
    ],
    "mushroom": [
        {"shape": "cylinder", "at": [0, -0.08, 0], "size": [0.18, 0.15, 0.18], "color": [0.96, 0.93, 0.85, 1]},
        {"shape": "sphere", "at": [0, 0.1, 0], "size": [0.6, 0.3, 0.6], "color": [0.9, 0.2, 0.2, 1]},
        {"shape": "sphere", "at": [0.12, 0.22, -0.1], "size": [0.1, 0.06, 0.1], "color": [1, 1, 1, 1]},
        {"shape": "sphere", "at": [-0.14, 0.2, 0.05], "size": [0.09, 0.05, 0.09], "color": [1, 1, 1, 1]},
    ],
    "apple": [
        {"shape": "sphere", "at": [0, 0, 0], "size": [0.5, 0.46, 0.5], "color": [0.85, 0.1, 0.15, 1]},
        {"shape": "cylinder", "at": [0, 0.27, 0], "size": [0.04, 0.06, 0.04], "color": [0.4, 0.25, 0.1, 1]},
        {"shape": "sphere", "at": [0.08, 0.3, 0], "size": [0.14, 0.03, 0.08], "color": [0.3, 0.7, 0.2, 1],
         "euler": [0, 0, 20]},
    ],
}


def sound_prop(kind, cid, name, shape, size, colour):
    sound = {"name": name, "shape": shape, "size": size, "color": colour,
             "at": [0, round(0.06 + size[1] / 2, 3), 0]}
    if name in PIECES:
        sound["pieces"] = PIECES[name]
    return deco(kind, cid, f"deco_sound_{name}", objectSound=sound)


# (catalogue list, world list, template kind, id, template)
PROPS = [
    ("naturalist", "naturalist", "LNSSUN", sound_prop("naturalist", "LNSSUN", *NAMES[0][:4])),
    ("naturalist", "naturalist", "LNSMUS", sound_prop("naturalist", "LNSMUS", *NAMES[1][:4])),
    ("naturalist", "naturalist", "LNEFF", deco("naturalist", "LNEFF", "deco_effect_player",
                                                effectPlayer={"clip": "tap_prop_effect_wobble",
                                                              "color": [0.2, 0.6, 0.9, 1]})),
    ("naturalist", "naturalist", "LNGRP", deco("naturalist", "LNGRP", "deco_ground_particles",
                                                groundParticles={"at": [0, 2.5, 0]})),
    ("lingustic", "linguistic", "LLSAPP", sound_prop("linguistic", "LLSAPP", *NAMES[2][:4])),
    ("lingustic", "linguistic", "LLSBOK", sound_prop("linguistic", "LLSBOK", *NAMES[3][:4])),
    ("lingustic", "linguistic", "LLCAN", deco("linguistic", "LLCAN", "deco_confetti_cannon", cannon={})),
    ("naturalist", "naturalist", "LNLAG", deco("naturalist", "LNLAG", "deco_lagoon_letters",
                                               size=[0.1, 0.02, 0.1], color=[0.35, 0.65, 0.95, 1],
                                               lagoonLetters={"letter": "World/Props/lagoon_letter",
                                                              "cloneCount": 3})),
]
IDS = {cid for _, _, cid, _ in PROPS} | {"LLLAG"}
WORLD_LIST = {"naturalist": "tilesDecoNat", "linguistic": "tilesDecoLin"}

BUILT_IN = {
    "land_coin_object.json": {"prefab": "world_prop", "kind": "coin"},
    "Props/lagoon_letter.json": {"prefab": "world_prop", "kind": "letter", "height": 0.08,
                                 "color": [1, 1, 1, 1], "textColor": [0.15, 0.3, 0.8, 1]},
    "Props/ground_mark.json": {"prefab": "world_prop", "kind": "mark"},
}
CLIPS = {
    "tap_prop_effect_wobble": {"name": "tap_prop_effect_wobble", "length": 0.8, "wrapMode": "Once",
                               "curves": [{"path": "", "property": "localScale",
                                           "keys": [[0, 1, 1, 1], [0.2, 1.15, 0.85, 1.15],
                                                    [0.5, 0.92, 1.1, 0.92], [0.8, 1, 1, 1]]}]},
}


def load(name):
    with open(os.path.join(ROOT, name), encoding="utf-8") as f:
        return json.load(f)


def write(name, value):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def catalogues():
    decos, templates = load("TilesOptionsDecoration.json"), load("TileTemplates.json")
    for key in decos:
        decos[key] = [e for e in decos[key] if e.get("id") not in IDS]
    for key in templates:
        templates[key] = [t for t in templates[key] if t.get("type") not in IDS]
    for lst, kind, cid, t in PROPS:
        decos.setdefault(lst, []).append({"id": cid, "name": t["name"].replace("_", " "), "namePrefab": t["name"]})
        templates.setdefault(kind, []).append(t)
    write("TilesOptionsDecoration.json", decos)
    write("TileTemplates.json", templates)


def place(land, kind, cid, index, pos):
    tiles = land.setdefault(WORLD_LIST[kind], [])
    tid = f"{cid}{index}"
    tiles[:] = [t for t in tiles if t.get("id") != tid]
    tiles.append({"id": tid, "type": cid, "scale": 1.0, "pos": dict(zip("xyz", pos)), "rot": {"x": 0, "y": 0, "z": 0}})


def land(world, lid):
    return next(l for l in world["lands"] if l["id"] == lid)


def clear(world):
    for l in world["lands"]:
        for key in WORLD_LIST.values():
            if key in l:
                l[key] = [t for t in l[key] if t.get("type") not in IDS]


def worlds():
    nat = load("PK_NAT_World.json")
    clear(nat)
    l0 = land(nat, "L0")
    # Around the companion's start on the tile at (-2, 0, -2).
    place(l0, "naturalist", "LNSSUN", 0, (-3.2, 0, -0.6))
    place(l0, "naturalist", "LNSMUS", 0, (-0.6, 0, -3.2))
    place(l0, "naturalist", "LNEFF", 0, (0.4, 0, 0.2))
    place(l0, "naturalist", "LNGRP", 0, (-3.6, 0, -3.6))
    # Letters 2 apart from here: x -0.5..3.5, z 3.3..7.3 of the land.
    place(l0, "naturalist", "LNLAG", 0, (-0.5, 0, 3.3))
    write("PK_NAT_World.json", nat)
    lin = load("PK_LIN_World.json")
    clear(lin)
    l0 = land(lin, "L0")
    place(l0, "linguistic", "LLSAPP", 0, (-3.2, 3, -0.6))
    place(l0, "linguistic", "LLSBOK", 0, (-0.6, 3, -3.4))
    place(l0, "linguistic", "LLCAN", 0, (0.6, 3, -0.8))
    write("PK_LIN_World.json", lin)


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--names":
        for name, _, _, _, spoken in NAMES:
            for lang, text in spoken.items():
                print(f"{WORLD_OF[name]}\t{lang}\t{name}\t{text}")
        return
    catalogues()
    worlds()
    for name, value in BUILT_IN.items():
        write(name, value)
    for name, value in CLIPS.items():
        write(f"Animations/{name}.json", value)


if __name__ == "__main__":
    main()
