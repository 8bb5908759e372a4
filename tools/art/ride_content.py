#!/usr/bin/env python3
"""Adds the ride, effector and prop tiles to the world content that world_content.py wrote:
their templates and catalogue entries, their animation clips (resources/World/Animations/)
and their placements in the world files. Run after world_content.py; the same input gives
the same files, and running it twice changes nothing."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "World")

EFF = {"kind": "effector", "tag": "TileEffector", "size": [1, 0.2, 1], "center": [0, 0.1, 0]}
# Gates, platform and booth have their pivot 0.5 above the floor they stand on.
RAISED = {"size": [1, 0.2, 1], "center": [0, -0.4, 0]}


def eff(parts, **extra):
    t = dict(EFF, parts=parts)
    t.update(extra)
    return t


def deco(kind, parts, **extra):
    t = {"kind": kind, "parts": parts, "size": [0.6, 0.1, 0.6], "center": [0, 0.05, 0]}
    t.update(extra)
    return t


def helix(turns, radius, height, steps):
    pts = []
    for i in range(steps + 1):
        a = 2 * math.pi * turns * i / steps
        pts.append([round(radius * math.sin(a), 3), round(height * (1 - i / steps), 3),
                    round(radius * math.cos(a), 3)])
    return pts


# (catalogue list, id, template name, template fields)
RIDES = [
    ("effector", "LTEJS", "tile_effector_jumper_splash", eff(["jumperSplash"], jumpTarget=[0, 0, 3])),
    ("effector", "LTETR", "tile_effector_trampoline", eff(["trampoline"], size=[1.8, 0.3, 1.8],
                                                          center=[0, 0.15, 0], color=[0.3, 0.4, 0.9, 1])),
    ("effector", "LTEFL", "tile_effector_floater", eff(["floater"], effector="logical_effector_floater")),
    ("effector", "LTETO", "tile_effector_tornado", eff(["tornado"], color=[0.8, 0.85, 0.9, 1])),
    ("effector", "LTESH", "tile_effector_slide_helix",
     eff(["slideHelix"], effector="land_effector_transporter_helix", path=[[0, 0, -1]] + helix(1.5, 1.2, 2.5, 18)
         [1:] + [[0, 0, 2.2]])),
    ("effector", "LTESP", "tile_effector_spiral", eff(["spiral"], path=helix(2, 0.8, 0.0, 16))),
    ("effector", "LTEZL", "tile_effector_zipline",
     eff(["zipline"], effector="logical_tower_zipline", climb=[[0, 0, -0.6], [0, 1.5, -0.6], [0, 3.0, -0.6],
                                                              [0, 3.0, 0]])),
    ("effector", "LTEZB", "tile_effector_zipline_base", eff(["ziplineBase"], tag="ZiplineBase")),
    ("effector", "LTEPG", "tile_effector_pergamine", eff(["pergamine"], start=[0, 0, -1.2], target=[0, 0, 1.8])),
    ("effector", "LTEBO", "tile_effector_boat", eff(["boat"], size=[0.1, 0.1, 0.1], center=[0, 0, 0],
                                                   color=[0.6, 0.4, 0.25, 1])),
    ("effector", "LTEBA", "tile_effector_balance", eff(["balance"])),
    ("effector", "LTEPB", "tile_effector_park_balance", eff(["parkBalance"])),
    ("effector", "LTEPS", "tile_effector_park_swing",
     eff(["parkSwing"], size=[1.4, 0.2, 0.3], center=[0, 0.4, 0], color=[0.6, 0.4, 0.25, 1])),
    ("effector", "LTESW", "tile_effector_spinning_wheel", eff(["spinningWheel"], size=[3, 0.2, 3], holders=4)),
    ("effector", "LTERC", "tile_effector_roller_coaster", eff(["rollerCoaster"], size=[1, 0.2, 5],
                                                             center=[0, 0.1, 2])),
    ("effector", "LTEBL", "tile_effector_baloons", eff(["baloons"], tag="WorldBaloons", size=[0.3, 0.1, 0.3])),
    ("effector", "LTETM", "tile_effector_teleporter_manager", eff(["teleporterManager"], size=[0.1, 0.1, 0.1])),
    ("musical", "LMSQ", "deco_sound_square", deco("musical", ["soundSquare"], size=[1, 0.06, 1],
                                                   center=[0, 0.03, 0])),
    ("musical", "LMDL", "deco_disco_light", deco("musical", ["discoLight"], size=[0.2, 1.2, 0.2],
                                                 center=[0, 0.6, 0])),
    ("musical", "LMSPDA", "deco_speaker", deco("musical", ["speakerDance"], size=[0.6, 1.2, 0.5],
                                               center=[0, 0.6, 0], color=[0.25, 0.25, 0.3, 1])),
    ("musical", "LMGR", "deco_gramophone", deco("musical", ["gramophone"], size=[0.6, 0.5, 0.6],
                                                center=[0, 0.25, 0], color=[0.5, 0.3, 0.15, 1])),
    ("visual", "LVPD", "deco_paint_drop", deco("visual", ["paintDrop"])),
    ("naturalist", "LNWP", "deco_water_pool", deco("naturalist", ["waterPool", "poolHandler"], tag="TileWaterPool",
                                                   size=[2, 0.1, 2], color=[0.35, 0.65, 0.95, 1])),
    ("naturalist", "LNTC", "deco_tetris_cube", deco("naturalist", ["tetrisCube"], size=[0.5, 0.5, 0.5],
                                                    center=[0, 0.25, 0], color=[0.95, 0.5, 0.2, 1])),
    ("logical", "LLCW", "deco_cog_wheel", deco("logical", ["cogWheel"], minSpeed=-2, maxSpeed=2)),
    ("logical", "LLCA", "deco_calculator", deco("logical", ["calculator"], size=[0.5, 0.6, 0.2],
                                                center=[0, 0.3, 0])),
    ("logical", "LLRO", "deco_spinner", deco("logical", ["rotateObject"], speed=60, dir=0, size=[0.6, 0.6, 0.1],
                                             center=[0, 0.3, 0], color=[0.96, 0.78, 0, 1])),
    ("interpersonal", "LTFLAG", "deco_flag", deco("interpersonal", ["flag"])),
]
# Fields the rides need on templates world_content.py writes.
PATCH = {
    "tile_effector_jumper": {"size": [1, 0.2, 1], "center": [0, 0.1, 0], "color": [1.0, 0.55, 0.1, 1]},
    "tile_effector_teleporter": dict(RAISED, color=[0.55, 0.3, 1.0, 1]),
    "tile_effector_transporter_circle": dict(RAISED, color=[0.7, 0.72, 0.78, 1]),
    "tile_effector_customizer": {"size": [1, 0.2, 1], "center": [0, -0.4, 0], "parts": ["customizer"],
                                 # a walking companion crosses a 0.2 ray between two 0.1 s ticks
                                 "rayLength": 0.8,
                                 "colors": [[1, 0.29, 0.33, 1], [0.96, 0.78, 0, 1], [0.2, 0.8, 0.96, 1]]},
}
TEMPLATE_KIND = {"effector": "effector", "musical": "musical", "visual": "visual", "naturalist": "naturalist",
                 "logical": "logical", "interpersonal": "interpersonal"}
DECO_LIST = {"musical": "musical", "visual": "visual", "naturalist": "naturalist", "logical": "logical",
             "interpersonal": "interpersonal"}
WORLD_LIST = {"effector": "tilesEffector", "musical": "tilesDecoMus", "visual": "tilesDecoVis",
              "naturalist": "tilesDecoNat", "logical": "tilesDecoLog", "interpersonal": "tilesDecoInter",
              "basic": "tilesBasic", "water": "tilesWater"}
IDS = {cid for _, cid, _, _ in RIDES}


def clip(name, length, wrap, curves):
    return {"name": name, "length": length, "wrapMode": wrap,
            "curves": [{"path": p, "property": prop, "keys": keys} for p, prop, keys in curves]}


def swing_keys(amplitude, length, steps=24):
    return [[round(length * i / steps, 4), round(amplitude * math.sin(2 * math.pi * i / steps * 2), 3), 0, 0]
            for i in range(steps + 1)]


CLIPS = [
    clip("land_effector_jumper_press", 0.3, "Once", [("pad", "localScale", [[0, 0.8, 0.04, 0.8],
                                                                            [0.15, 0.8, 0.02, 0.8],
                                                                            [0.3, 0.8, 0.04, 0.8]])]),
    clip("land_effector_jumper_pressed", 0.4, "Once", [("pad", "localScale", [[0, 0.8, 0.02, 0.8],
                                                                              [0.4, 0.8, 0.02, 0.8]])]),
    clip("boat_row", 1.0, "Loop", [("", "localEulerAngles", [[0, 0, 0, 0], [0.5, 30, 0, 0], [1, 0, 0, 0]])]),
    clip("TileShapeBalance", 1.0, "Once", [("pivot", "localEulerAngles", [[0, 0, 0, -20], [1, 0, 0, 20]])]),
    clip("TileShapeBalanceDown", 1.0, "Once", [("pivot", "localEulerAngles", [[0, 0, 0, 20], [1, 0, 0, -20]])]),
    clip("InterParkBalance", 2.0, "PingPong", [("beam", "localEulerAngles", [[0, 0, 0, -15], [2, 0, 0, 15]])]),
    clip("InterParkSwing", 6.0, "Once", [("", "localEulerAngles", swing_keys(30, 6.0))]),
]


def load(name):
    with open(os.path.join(ROOT, name), encoding="utf-8") as f:
        return json.load(f)


def write(name, value):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def catalogues():
    tiles, decos, templates = load("TilesOptions.json"), load("TilesOptionsDecoration.json"), load(
        "TileTemplates.json")
    for table in (tiles, decos):
        for key in table:
            table[key] = [e for e in table[key] if e.get("id") not in IDS]
    for key in templates:
        templates[key] = [t for t in templates[key] if t.get("type") not in IDS]
    for lst, cid, name, fields in RIDES:
        table = tiles if lst == "effector" else decos
        table.setdefault(lst, []).append({"id": cid, "name": name.replace("_", " "), "namePrefab": name})
        entry = {"name": name, "prefab": "world_tile", "type": cid}
        entry.update(fields)
        templates.setdefault(TEMPLATE_KIND[lst], []).append(entry)
    for kind in templates.values():
        for t in kind:
            if t["name"] in PATCH:
                t.update(PATCH[t["name"]])
    write("TilesOptions.json", tiles)
    write("TilesOptionsDecoration.json", decos)
    write("TileTemplates.json", templates)


def roller_clip():
    keys = []
    for i in range(9):
        t = 4.0 * i / 8
        z = 4.0 * i / 8
        y = 0.3 + 1.2 * math.sin(math.pi * i / 8)
        keys.append([round(t, 3), 0, round(y, 3), round(z, 3)])
    return clip("TileRollerCoaster", 4.0, "PingPong", [("", "localPosition", keys)])


def clips():
    for c in CLIPS + [roller_clip()]:
        write(f"Animations/{c['name']}.json", c)


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def place(land, lst, cid, index, pos, rot=(0, 0, 0), scale=1.0):
    key = WORLD_LIST[lst]
    tiles = land.setdefault(key, [])
    tid = f"{cid}{index}"
    tiles[:] = [t for t in tiles if t.get("id") != tid]
    tiles.append({"id": tid, "type": cid, "scale": scale, "pos": vec(*pos), "rot": vec(*rot)})


def side(land, key, record):
    records = land.setdefault(key, [])
    records[:] = [r for r in records if r.get("id") != record["id"] or key == "tilesTeleporter"]
    records.append(record)


def lands(world):
    return {l["id"]: l for l in world["lands"]}


def kin_world():
    w = load("PK_KIN_World.json")
    l0, l1 = lands(w)["L0"], lands(w)["L1"]
    # Off the world's origin, where the companion is made before it is placed.
    place(l0, "effector", "LTEJ", 0, (1, 0, -2))
    side(l0, "tilesJumpers", {"id": "LTEJ0", "tgt": vec(0, 0.4, 2), "frj": False})
    place(l0, "effector", "LTEJS", 0, (-6, 0, -2))
    place(l0, "effector", "LTETR", 0, (2, 0, 5))
    place(l0, "effector", "LTEFL", 0, (6, 0, 6))
    place(l0, "effector", "LTETO", 0, (-4, 0, 6))
    place(l1, "effector", "LTESH", 0, (-4, 0, -4))
    place(l1, "effector", "LTESP", 0, (4, 0, -4))
    place(l1, "effector", "LTEPG", 0, (0, 0, 0))
    place(l1, "effector", "LTEZL", 0, (-5, 0, 5))
    place(l1, "effector", "LTEZB", 0, (5, 0, 5))
    write("PK_KIN_World.json", w)


def inter_world():
    w = load("PK_INTER_World.json")
    l0 = lands(w)["L0"]
    place(l0, "effector", "LTEBA", 0, (-2, 0, 2))
    place(l0, "effector", "LTEPB", 0, (2, 0, -2))
    place(l0, "effector", "LTEPS", 0, (-6, 2, -2))
    place(l0, "effector", "LTESW", 0, (0, 0, 6))
    place(l0, "effector", "LTERC", 0, (6, 0, -6))
    place(l0, "effector", "LTEBL", 0, (4, 0, 6))
    place(l0, "interpersonal", "LTFLAG", 0, (-6, 0, 6))
    write("PK_INTER_World.json", w)


def nat_world():
    w = load("PK_NAT_World.json")
    l0 = lands(w)["L0"]
    place(l0, "effector", "LTEBO", 0, (6, 0, 6))
    place(l0, "naturalist", "LNWP", 0, (-2, 0, 2))
    place(l0, "naturalist", "LNTC", 0, (5, 2, 5))
    write("PK_NAT_World.json", w)


def mus_world():
    w = load("PK_MUS_World.json")
    l0 = lands(w)["L0"]
    for i, p in enumerate([(-4, 0, 0), (-3, 0, 0), (-2, 0, 1)]):
        place(l0, "musical", "LMSQ", i, p)
    place(l0, "musical", "LMDL", 0, (0, 0, 4))
    place(l0, "musical", "LMSPDA", 0, (4, 0, 4), rot=(0, 180, 0))
    place(l0, "musical", "LMSPDA", 1, (-4, 0, 4), rot=(0, 180, 0))
    place(l0, "musical", "LMGR", 0, (0, 0, -4))
    write("PK_MUS_World.json", w)


def lin_world():
    w = load("PK_LIN_World.json")
    h = 3
    ls = lands(w)
    l1 = ls["L1"]
    # The jump pad lands 3 units ahead of itself.
    l1["tilesJumpers"] = [{"id": "LTEJ0", "tgt": vec(0, 0.4, 3), "frj": False}]
    for t in l1.get("tilesEffector", []):
        if t["type"] in ("LTETP", "LTETC", "LTEC"):
            t["pos"]["y"] = h + 0.5
    l2, l3, l4 = ls["L2"], ls["L3"], ls["L4"]
    place(l2, "effector", "LTETR", 0, (4, h, 4))
    place(l2, "effector", "LTESH", 0, (-4, h, 4))
    place(l3, "effector", "LTESW", 0, (4, h, 4))
    place(l3, "musical", "LMSQ", 0, (-4, h, 4))
    place(l4, "visual", "LVPD", 0, (-4, h, -4))
    write("PK_LIN_World.json", w)


def main():
    catalogues()
    clips()
    kin_world()
    inter_world()
    nat_world()
    mus_world()
    lin_world()


if __name__ == "__main__":
    main()
