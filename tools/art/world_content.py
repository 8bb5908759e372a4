#!/usr/bin/env python3
"""Writes the world's built-in content under resources/World/: the two tile catalogues, the
tile templates and the eight world files (the portals' icons are portal_icons.py's). Run from
anywhere; the same input gives the same files."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from models import TILE_MODELS  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "World")

# Activity and free-game codes per intelligence, the story last (the activity catalogue).
CODES = {
    "LIN": ["PK3_LLV_DVU", "K_LLV_SPC", "PK3_LLK_DRP", "PK4_LLI_SCC", "PK4_LLK_DFLU", "PK3_LLV_MAC", "PK3_GME_SPI",
            "PK_LIN_First_Day_School"],
    "MAT": ["PK3_MLN_SN5", "PK3_MLN_SN10", "PK3_MLV_ROS", "PK4_MLN_DFK", "K6_MLV_CNB", "K6_MLV_MFG", "PK3_GME_RIN",
            "S1G7_MLV_PR1", "S1G7_MLV_PR2", "PK_MAT_Numbers_Cookies"],
    "KIN": ["PK3_LKV_TVU", "PK3_LKV_TVL", "PK3_LKV_TGF", "PK3_MKV_TN5", "PK3_GME_RKT", "K6_GME_LBR", "K5_LKL_UCL",
            "K5_LKL_LCL", "PK_KIN_First_Olympics"],
    "MUS": ["K5_LML_XMN", "K5_LML_RMN1", "K5_LML_RMN2", "K5_LML_IST", "K5_LML_DJG1", "K5_LML_DJG2", "K5_GME_RUN",
            "K5_GME_CMP", "K_MUS_First_Instrument"],
    "NAT": ["K6_LNL_AEC", "K5_LNK_RCL", "K6_LNK_RCA", "K5_LNL_CVP", "K6_GME_ROX", "K_NAT_Extinction_Dinosaurs"],
    "VIS": ["K5_LVN_DCC", "K5_MVL_VCR", "K5_MVL_VPR", "K5_MVL_VFR", "K5_GME_PMC", "K5_GME_DAR",
            "K_VIS_Trembling_Girl"],
    "INTER": ["S1G7_LIE_ANV", "S2G8_LIE_INC", "K6_LIE_RRH", "S2G9_GME_ALB", "K_INTER_My_Pink_Skateboard"],
    "INTRA": ["K6_LIA_PEM", "K7_LIA_CEM", "K7_LIA_CFE", "S1G7_GME_EPN", "K_INTRA_A_Day_Of_Bad_Mood"],
}
WATER_LAYER = 4
BALL_LAYER = 9

# Catalogue entries: (list, id, template, template fields).
TEMPLATES = [
    ("basic", "LTB", "tile_basic_grass", {"kind": "basic", "color": [0.45, 0.75, 0.35, 1]}),
    ("basic", "LTBPOS", "tile_basic_start", {"kind": "basic", "tag": "LTBPOS", "color": [0.55, 0.8, 0.4, 1]}),
    ("basic", "LTBHL1", "tile_basic_LTHL1", {"kind": "basic", "color": [0.7, 0.65, 0.5, 1]}),
    ("corner", "LTC", "tile_corner", {"kind": "corner", "color": [0.45, 0.7, 0.35, 1]}),
    ("staircase", "LTS", "tile_staircase", {"kind": "staircase", "size": [2, 1, 2], "color": [0.6, 0.6, 0.6, 1]}),
    ("bridge", "LTBR", "tile_bridge", {"kind": "bridge", "size": [2, 0.2, 2], "color": [0.6, 0.45, 0.3, 1]}),
    ("water", "LTW", "tile_water", {"kind": "water", "layer": WATER_LAYER, "tag": "TileWater",
                                    "color": [0.3, 0.55, 0.9, 1]}),
    ("vehicle", "LTV", "tile_vehicle_car", {"kind": "vehicle", "size": [1, 0.8, 2], "center": [0, 0.4, 0],
                                            "color": [0.9, 0.2, 0.2, 1]}),
    ("house", "LTH", "tile_house", {"kind": "house", "size": [2, 2, 2], "center": [0, 1, 0],
                                    "color": [0.9, 0.85, 0.7, 1]}),
    ("effector", "LTEJ", "tile_effector_jumper", {"kind": "effector", "effector": "land_effector_jumper",
                                                  "tag": "TileEffector", "parts": ["jumper"],
                                                  "size": [1, 0.2, 1], "center": [0, 0.1, 0]}),
    ("effector", "LTETC", "tile_effector_transporter_circle",
     {"kind": "effector", "effector": "land_effector_transporter_circle", "tag": "TileEffector",
      "parts": ["transporterCircle"], "size": [1, 0.2, 1], "center": [0, 0.1, 0]}),
    ("effector", "LTETP", "tile_effector_teleporter",
     {"kind": "effector", "effector": "land_effector_transporter_portal", "tag": "TileTeleporter",
      "parts": ["teleporter"], "size": [1, 0.2, 1], "center": [0, 0.1, 0]}),
    ("effector", "LTEC", "tile_effector_customizer", {"kind": "effector", "effector": "land_effector_customizer",
                                                      "tag": "TileEffector", "size": [1, 2, 1],
                                                      "center": [0, 1, 0]}),
    ("portal", "LTPO", "tile_portal_activity", {"kind": "portal", "isActivity": True, "tag": "TilePortal"}),
    ("portal", "LTPG", "tile_portal_game", {"kind": "portal", "isActivity": False, "tag": "TilePortal"}),
    ("portal", "LTBK", "tile_book_story", {"kind": "book"}),
    ("earth", "LTBAB", "tile_tree_baobab", {"kind": "earth", "size": [1, 3, 1], "center": [0, 1.5, 0]}),
    ("earth", "LTBA", "tile_tree_bush", {"kind": "earth", "size": [1, 1, 1], "center": [0, 0.5, 0]}),
    ("earth", "LTP", "tile_tree_pine", {"kind": "earth", "size": [1, 3, 1], "center": [0, 1.5, 0]}),
    ("earth", "LTRBIG", "tile_tree_big", {"kind": "earth", "size": [1.5, 3, 1.5], "center": [0, 1.5, 0]}),
    ("earth", "LTRTALL", "tile_tree_tall", {"kind": "earth", "size": [1, 4, 1], "center": [0, 2, 0]}),
    ("earth", "LTROCK", "tile_rock", {"kind": "earth", "size": [1, 0.6, 1], "center": [0, 0.3, 0]}),
]
DECORATIONS = [
    ("lingustic", "LLD", "deco_letter_block", {"kind": "linguistic", "size": [0.6, 0.6, 0.6], "center": [0, 0.3, 0]}),
    ("logical", "LLOG", "deco_number_block", {"kind": "logical", "size": [0.6, 0.6, 0.6], "center": [0, 0.3, 0]}),
    ("kinesthetic", "LKB", "deco_ball", {"kind": "kinesthetic", "layer": BALL_LAYER, "parts": ["ball"],
                                         "size": [0.2, 0.2, 0.2], "center": [0, 0.1, 0]}),
    ("kinesthetic", "LKR", "deco_rings", {"kind": "kinesthetic", "size": [1, 2, 0.2], "center": [0, 1, 0]}),
    ("musical", "LMD", "deco_drum", {"kind": "musical", "size": [0.8, 0.6, 0.8], "center": [0, 0.3, 0]}),
    ("naturalist", "LND", "deco_flower", {"kind": "naturalist", "size": [0.3, 0.6, 0.3], "center": [0, 0.3, 0]}),
    ("visual", "LVD", "deco_easel", {"kind": "visual", "size": [0.6, 1.2, 0.2], "center": [0, 0.6, 0]}),
    ("intrapersonal", "LIAD", "deco_mirror", {"kind": "intrapersonal", "size": [0.6, 1.2, 0.1],
                                              "center": [0, 0.6, 0]}),
    ("interpersonal", "LTINTSIGNAGE", "deco_signage", {"kind": "interpersonal", "size": [0.2, 2, 0.2],
                                                       "center": [0, 1, 0]}),
]
TEMPLATE_KIND = {"basic": "basic", "corner": "corner", "staircase": "staircase", "bridge": "bridge",
                 "water": "water", "vehicle": "vehicle", "house": "house", "effector": "effector",
                 "portal": "portals", "earth": "earth", "lingustic": "linguistic", "logical": "logical",
                 "kinesthetic": "kinesthetic", "musical": "musical", "naturalist": "naturalist", "visual": "visual",
                 "intrapersonal": "intrapersonal", "interpersonal": "interpersonal"}


def write_json(name, value):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def catalogues():
    tiles = {k: [] for k in ["basic", "corner", "staircase", "bridge", "water", "vehicle", "house", "effector",
                             "portal", "earth"]}
    deco = {k: [] for k in ["lingustic", "logical", "kinesthetic", "musical", "naturalist", "visual",
                            "intrapersonal", "interpersonal"]}
    templates = {}
    for table, source in ((tiles, TEMPLATES), (deco, DECORATIONS)):
        for lst, cid, name, fields in source:
            table[lst].append({"id": cid, "name": name.replace("_", " "), "namePrefab": name})
            entry = {"name": name, "prefab": "world_tile", "type": cid}
            entry.update(fields)
            if name in TILE_MODELS:
                entry["model"] = "World/Models/" + name
                if TILE_MODELS[name][1]:
                    entry["modelOnly"] = True
            templates.setdefault(TEMPLATE_KIND[lst], []).append(entry)
    write_json("TilesOptions.json", tiles)
    write_json("TilesOptionsDecoration.json", deco)
    write_json("TileTemplates.json", templates)


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def tile(cid, index, pos, scale=1.0, rot=(0, 0, 0), **extra):
    t = {"id": f"{cid}{index}", "type": cid, "scale": scale, "pos": vec(*pos), "rot": vec(*rot)}
    t.update(extra)
    return t


GRID = [-6, -2, 2, 6]  # centres of the 4 by 4 ground tiles (scale 2) of a 16 by 16 land


def ground(height, start=False, skip=()):
    tiles = []
    for x in GRID:
        for z in GRID:
            if (x, z) in skip:
                continue
            cid = "LTBPOS" if start and (x, z) == (-2, -2) else "LTB"
            tiles.append((cid, (x, height, z)))
    counts = {}
    out = []
    for cid, pos in tiles:
        i = counts.get(cid, 0)
        counts[cid] = i + 1
        out.append(tile(cid, i, pos, scale=2.0))
    return out


def land(lid, cx, cy, enbd=1, ry=0, **lists):
    record = {"id": lid, "enbd": enbd, "cord": {"cX": cx, "cY": cy, "rY": ry}}
    record.update(lists)
    return record


def portals(codes, height, spots):
    out = []
    counts = {}
    for code, spot in zip(codes, spots):
        is_story = len(code.split("_")) > 3  # story ids have more parts than activity codes
        cid = "LTBK" if is_story else ("LTPG" if "GME" in code else "LTPO")
        i = counts.get(cid, 0)
        counts[cid] = i + 1
        out.append(tile(cid, i, (spot[0], height, spot[1]), stg=code))
    return out


SPOTS = [(-6, -6), (-2, 6), (2, -6), (6, 2), (6, -2), (-6, 2), (2, 2), (-2, -6)]


def simple_world(key):
    codes = CODES[key]
    lands = []
    first, rest = codes[:len(SPOTS) - 1], codes[len(SPOTS) - 1:]
    extra0 = {}
    if key == "NAT":
        extra0["tilesWater"] = [tile("LTW", 0, (6, -0.2, 6), scale=2.0, play=1)]
    skip = {(6, 6)} if key == "NAT" else set()
    lands.append(land("L0", 0, 0, tilesBasic=ground(0, start=True, skip=skip),
                      tilesPortal=portals(first, 0, SPOTS[:len(first)]),
                      tilesEarth=[tile("LTP", 0, (-6, 0, 6)), tile("LTROCK", 0, (6, 0, -6))], **extra0))
    if rest:
        lands.append(land("L1", 0, 16, enbd=0, tilesBasic=ground(0), tilesPortal=portals(rest, 0, SPOTS)))
    return {"id": f"PK_{key}_World", "intelligence": key, "rangeAge": "PK", "lands": lands}


def lin_world():
    h = 3  # the onboarding walks on ground at height 3
    codes = CODES["LIN"]
    l0 = land(
        "L0", 0, 0,
        tilesBasic=ground(h, start=True) + [tile("LTBHL1", 0, (0, h + 0.5, 0), scale=0.5)],
        tilesCorner=[tile("LTC", 0, (-7.5, h, -7.5), scale=1.0)],
        tilesStaircase=[tile("LTS", 0, (7, h + 0.5, 0), scale=1.0, rot=(0, 90, 0))],
        tilesEarth=[tile("LTBAB", 0, (-6, h, 6)), tile("LTBA", 0, (-2, h, 7)), tile("LTP", 0, (2, h, 7)),
                    tile("LTRBIG", 0, (6, h, 6)), tile("LTRTALL", 0, (7, h, -7))],
        tilesPortal=[tile("LTPO", 0, (-4.5, h, 4.4), stg=codes[0]), tile("LTPO", 1, (2, h, -6), stg=codes[1]),
                     tile("LTBK", 0, (6, h, -2), stg=codes[7]), tile("LTPO", 2, (-6, h, -2), stg="MYACTIVITYID")],
        tilesDecoLin=[tile("LLD", 0, (1, h, 1), scale=1.0)],
        tilesObjSaveMat=[{"id": "LLD0", "nmt": "mat_gold"}],
    )
    l1 = land(
        "L1", 0, 16,
        tilesBasic=ground(h),
        tilesPortal=[tile("LTPG", 0, (-6, h, 1), stg=codes[6]), tile("LTPO", 0, (2, h, 2), stg=codes[2])],
        tilesBridge=[tile("LTBR", 0, (0, h, -7.5), scale=1.0)],
        tilesEffector=[tile("LTEJ", 0, (4, h, -4)), tile("LTETC", 0, (-4, h, -4)), tile("LTETP", 0, (6, h, 6)),
                       tile("LTEC", 0, (-2, h, 6))],
        tilesJumpers=[{"id": "LTEJ0", "tgt": vec(4, h, 4), "frj": False}],
        tilesTrasCircle=[{"id": "LTETC0", "des": vec(-4, h, 4)}],
        tilesTeleporter=[{"id": "LTETP0", "idT": 1, "des": 2, "core": 1},
                         {"id": "LTETP0", "idT": 3, "des": 4, "core": 0}],
        tilesObjSaveMat=[{"id": "LTEC0", "nmt": "mat_red"}],
    )
    l2 = land("L2", 16, 16, enbd=0, tilesBasic=ground(h),
              tilesPortal=[tile("LTPO", 0, (-2, h, 2), stg=codes[3]), tile("LTPO", 1, (2, h, -2), stg=codes[4])],
              tilesDecoLog=[tile("LLOG", 0, (0, h, 0))])
    l3 = land("L3", 32, 16, enbd=0, tilesBasic=ground(h),
              tilesPortal=[tile("LTPO", 0, (0, h, 2), stg=codes[5])],
              tilesDecoMus=[tile("LMD", 0, (0, h, -2))])
    l4 = land("L4", 16, 32, enbd=0, tilesBasic=ground(h),
              tilesWater=[tile("LTW", 0, (0, h - 0.2, 0), scale=1.0, play=1)],
              tilesDecoNat=[tile("LND", 0, (2, h, 2))])
    l5 = land("L5", 16, 48, enbd=0, tilesBasic=ground(h), tilesDecoVis=[tile("LVD", 0, (0, h, 0))],
              tilesVehicle=[tile("LTV", 0, (-2, h, -2))])
    l6 = land("L6", 32, 32, enbd=0, tilesBasic=ground(h), tilesDecoIntra=[tile("LIAD", 0, (0, h, 0))],
              tilesHouse=[tile("LTH", 0, (4, h, 4))])
    l7 = land("L7", -16, 16, enbd=0, ry=90, tilesBasic=ground(h),
              tilesDecoInter=[tile("LTINTSIGNAGE", 0, (0, h, 0))])
    l8 = land("L8", -16, 32, enbd=0, tilesBasic=ground(h),
              tilesDecoKin=[tile("LKB", 0, (0, h, 0)), tile("LKR", 0, (2, h, 2))],
              tilesBallGravity=[{"id": "LKB0", "gravity": True}],
              tilesObjSaveMat=[{"id": "LKR0", "nmt": "mat_blue"}])
    return {"id": "PK_LIN_World", "intelligence": "LIN", "rangeAge": "PK",
            "lands": [l0, l1, l2, l3, l4, l5, l6, l7, l8]}


def book_animator():
    """The story book: idle, unfolding on "open", folding on "close", then idle again."""
    def to(state, parameter):
        return {"to": state, "conditions": [{"parameter": parameter, "mode": "If"}]}
    write_json("Animators/book_story.json", {
        "name": "book_story",
        "parameters": [{"name": "open", "type": "Bool"}, {"name": "close", "type": "Bool"}],
        "layers": [{"name": "Book State", "defaultState": "book_stories_idle", "states": [
            {"name": "book_stories_idle", "length": 1.0, "loop": True, "transitions": [to("book_stories_open", "open")]},
            {"name": "book_stories_open", "length": 0.5, "transitions": [to("book_stories_close", "close")]},
            {"name": "book_stories_close", "length": 0.5,
             "transitions": [{"to": "book_stories_idle", "hasExitTime": True, "exitTime": 1.0}]},
        ]}],
    })


def main():
    catalogues()
    book_animator()
    write_json("PK_LIN_World.json", lin_world())
    for key in ["MAT", "KIN", "MUS", "NAT", "VIS", "INTRA", "INTER"]:
        write_json(f"PK_{key}_World.json", simple_world(key))
    # The portal icons are drawn by portal_icons.py.


if __name__ == "__main__":
    main()
