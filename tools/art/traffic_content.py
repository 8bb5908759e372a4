#!/usr/bin/env python3
"""Adds the town of the linguistic world: the road, crossing and town tiles (templates and
catalogue entries), a land "L9" south of the start land with a square route of road around
a grass block, the car and aircraft templates, and the crossing tip's text in the four
tables. Run after world_content.py and ride_content.py; running it twice changes nothing."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "..", "resources")
WORLD = os.path.join(RES, "World")

TIP_KEY = "companion_tips_cross_the_street_peatonal_traffic_light_is_red"
TIPS = {
    "es": "¡Espera! El semáforo está en rojo. Cruzamos cuando esté en verde.",
    "en": "Wait! The light is red. We cross when it turns green.",
    "pt": "Espera! O semáforo está vermelho. Atravessamos quando ficar verde.",
    "ar": "انتظر! الإشارة حمراء. نعبر عندما تصبح خضراء.",
}
ROAD = [0.42, 0.43, 0.47, 1]
TOWN_IDS = {"LTBROAD", "LTBCROSS", "LTTOWN"}
TEMPLATES = [
    # The road is on the crossing's not-walkable layer (12), where no citizen is placed.
    ("basic", "LTBROAD", "tile_basic_road", {"kind": "basic", "color": ROAD, "parts": ["road"], "layer": 12}),
    ("basic", "LTBCROSS", "tile_basic_crossing", {"kind": "basic", "color": ROAD}),
    ("effector", "LTTOWN", "tile_town_traffic",
     {"kind": "effector", "size": [0.1, 0.1, 0.1], "center": [0, 0.05, 0], "parts": ["town"],
      "town": {"half": 6, "maxCars": 3, "minTime": 2, "maxTime": 5, "skyHeight": 9, "reductorSpeed": 3,
               "zeppelinScale": 4,
               "cars": ["World/Traffic/car_red", "World/Traffic/car_blue", "World/Traffic/car_yellow"]}}),
]
CARS = {"car_red": [1.0, 0.29, 0.33, 1], "car_blue": [0.42, 0.49, 1.0, 1], "car_yellow": [0.96, 0.78, 0.0, 1]}
# Built-in aircraft the experiences content lacks (its zeppelin is the counting game's model).
AIRCRAFT = {
    "Experiences/Models/airplane/Models/airplane": "airplane",
    "Aircrafts/hot_air_balloon": "balloon",
}


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def catalogues():
    tiles, templates = load(os.path.join(WORLD, "TilesOptions.json")), load(os.path.join(WORLD, "TileTemplates.json"))
    for key in tiles:
        tiles[key] = [e for e in tiles[key] if e.get("id") not in TOWN_IDS]
    for key in templates:
        templates[key] = [t for t in templates[key] if t.get("type") not in TOWN_IDS]
    for lst, cid, name, fields in TEMPLATES:
        tiles.setdefault(lst, []).append({"id": cid, "name": name.replace("_", " "), "namePrefab": name})
        entry = {"name": name, "prefab": "world_tile", "type": cid}
        entry.update(fields)
        templates.setdefault(lst, []).append(entry)
    write(os.path.join(WORLD, "TilesOptions.json"), tiles)
    write(os.path.join(WORLD, "TileTemplates.json"), templates)


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def town_land(h):
    """A 16 by 16 land: the outer ring of 4 by 4 tiles is road, with crossings halfway along
    the north side (toward the start land) and the south side; the inner block is grass; the
    town object stands at its centre."""
    grid = [-6, -2, 2, 6]
    counts = {}
    basic = []
    for x in grid:
        for z in grid:
            ring = abs(x) == 6 or abs(z) == 6
            cross = abs(z) == 6 and abs(x) == 2
            cid = "LTBCROSS" if cross else ("LTBROAD" if ring else "LTB")
            i = counts.get(cid, 0)
            counts[cid] = i + 1
            basic.append({"id": f"{cid}{i}", "type": cid, "scale": 2.0, "pos": vec(x, h, z), "rot": vec(0, 0, 0)})
    town = [{"id": "LTTOWN0", "type": "LTTOWN", "scale": 1.0, "pos": vec(0, h, 0), "rot": vec(0, 0, 0)}]
    return {"id": "L9", "enbd": 1, "cord": {"cX": 0, "cY": -16, "rY": 0}, "tilesBasic": basic, "tilesEffector": town}


def lin_world():
    path = os.path.join(WORLD, "PK_LIN_World.json")
    w = load(path)
    w["lands"] = [l for l in w["lands"] if l.get("id") != "L9"] + [town_land(3)]
    write(path, w)


def vehicles():
    for name, color in CARS.items():
        write(os.path.join(WORLD, "Traffic", name + ".json"), {"prefab": "traffic_car", "color": color, "lift": 1.0})
    for path, model in AIRCRAFT.items():
        write(os.path.join(RES, "AssetBundle", path + ".json"), {"prefab": "traffic_aircraft", "model": model})


def tip_texts():
    # A line added after the table's opening, so the rest of the file stays as it is.
    for lang, text in TIPS.items():
        path = os.path.join(RES, "I18N", f"nuvix_{lang}.json")
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        if any(f'"{TIP_KEY}"' in l for l in lines):
            continue
        at = next(i for i, l in enumerate(lines) if l.strip() == '"textActivities": [')
        lines.insert(at + 2, f'      "{TIP_KEY}": {json.dumps(text, ensure_ascii=False)},')
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


def main():
    catalogues()
    lin_world()
    vehicles()
    tip_texts()


if __name__ == "__main__":
    main()
