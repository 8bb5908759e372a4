#!/usr/bin/env python3
"""Writes the world's toy and animal characters: their templates (resources/World/Characters/,
"world_character" models of flat-coloured pieces), their animators (resources/World/Animators/),
the deco tiles that stand them in the town of the linguistic world, and the follow, look and
near-sound props beside them. Run after traffic_content.py; the same input gives the same
files, and running it twice changes nothing. The clips are character_sounds.sh's."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WORLD = os.path.join(HERE, "..", "..", "resources", "World")
SOUNDS = "World/Characters/Sounds/"


def write(name, value):
    path = os.path.join(WORLD, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def load(name):
    with open(os.path.join(WORLD, name), encoding="utf-8") as f:
        return json.load(f)


def piece(name, shape, at, size, color, parent="", rot=None):
    p = {"name": name, "shape": shape, "at": at, "size": size, "color": color}
    if parent:
        p["parent"] = parent
    if rot:
        p["rot"] = rot
    return p


def group(name, at, parent=""):
    g = {"name": name, "at": at}
    if parent:
        g["parent"] = parent
    return g


def legs(color, half_x, half_z, height, size=0.14):
    return [piece(f"leg_{i}", "cylinder", [x, height / 2, z], [size, height / 2, size], color)
            for i, (x, z) in enumerate([(-half_x, -half_z), (half_x, -half_z), (-half_x, half_z), (half_x, half_z)])]


GOLD, MANE, DARK = [0.96, 0.7, 0.2, 1], [0.62, 0.36, 0.12, 1], [0.15, 0.12, 0.12, 1]
SPOT, SHELL, SKIN = [0.93, 0.66, 0.15, 1], [0.25, 0.62, 0.3, 1], [0.55, 0.8, 0.45, 1]
SEA, WHITE, WOOD, KEY = [0.35, 0.6, 0.95, 1], [1, 1, 1, 1], [0.55, 0.3, 0.15, 1], [0.98, 0.98, 0.95, 1]
SEAT, TYRE = [0.2, 0.8, 0.96, 1], [0.2, 0.2, 0.22, 1]

MODELS = {
    "lion": {"character": "Lion", "controller": "World/Animators/lion", "collider": {"size": [0.8, 0.9, 1.2],
                                                                                   "center": [0, 0.45, 0]},
             "shapes": legs(GOLD, 0.25, 0.35, 0.35) + [
                 piece("body", "capsule", [0, 0.55, 0], [0.5, 0.45, 0.5], GOLD, rot=[90, 0, 0]),
                 piece("mane", "sphere", [0, 0.8, 0.5], [0.62, 0.62, 0.4], MANE),
                 piece("head", "sphere", [0, 0.8, 0.6], [0.42, 0.42, 0.42], GOLD),
                 piece("nose", "sphere", [0, 0.75, 0.82], [0.1, 0.08, 0.06], DARK),
                 piece("tail", "cylinder", [0, 0.6, -0.6], [0.06, 0.2, 0.06], MANE, rot=[60, 0, 0])]},
    "jaguar": {"character": "Jaguar", "controller": "World/Animators/jaguar",
               "collider": {"size": [0.7, 0.8, 1.2], "center": [0, 0.4, 0]},
               "shapes": legs(SPOT, 0.22, 0.35, 0.3) + [
                   piece("body", "capsule", [0, 0.5, 0], [0.42, 0.45, 0.42], SPOT, rot=[90, 0, 0]),
                   piece("head", "sphere", [0, 0.7, 0.55], [0.38, 0.36, 0.4], SPOT),
                   piece("spot_1", "sphere", [0.12, 0.68, 0.05], [0.1, 0.1, 0.1], DARK),
                   piece("spot_2", "sphere", [-0.1, 0.7, -0.2], [0.1, 0.1, 0.1], DARK),
                   piece("ear_l", "sphere", [0.12, 0.88, 0.52], [0.1, 0.1, 0.06], DARK),
                   piece("ear_r", "sphere", [-0.12, 0.88, 0.52], [0.1, 0.1, 0.06], DARK)]},
    "turtle": {"character": "Turtle", "controller": "World/Animators/turtle",
               "collider": {"size": [0.8, 0.5, 0.9], "center": [0, 0.25, 0]},
               "shapes": legs(SKIN, 0.28, 0.28, 0.12, 0.16) + [
                   piece("shell", "sphere", [0, 0.25, 0], [0.8, 0.45, 0.85], SHELL),
                   piece("head", "sphere", [0, 0.22, 0.5], [0.25, 0.22, 0.28], SKIN)]},
    "dolphin": {"character": "Dolphin", "controller": "World/Animators/dolphin",
                "collider": {"size": [0.5, 0.6, 1.3], "center": [0, 0.4, 0]},
                "shapes": [piece("water", "cylinder", [0, 0.02, 0], [1.2, 0.02, 1.2], [0.45, 0.75, 1.0, 1]),
                           piece("body", "capsule", [0, 0.4, 0], [0.35, 0.6, 0.35], SEA, rot=[90, 0, 0]),
                           piece("belly", "capsule", [0, 0.33, 0.05], [0.26, 0.45, 0.26], WHITE, rot=[90, 0, 0]),
                           piece("fin", "cube", [0, 0.65, -0.05], [0.06, 0.25, 0.2], SEA, rot=[-20, 0, 0]),
                           piece("tail", "cube", [0, 0.42, -0.6], [0.4, 0.05, 0.15], SEA)]},
    # No collider of its own: a tap meets the key under the finger.
    "organ": {"character": "Organ", "sources": 1,
              "shapes": [piece("case", "cube", [0, 0.45, -0.1], [1.2, 0.9, 0.4], WOOD),
                         piece("pipes", "cube", [0, 1.05, -0.2], [1.0, 0.3, 0.15], [0.96, 0.78, 0.0, 1]),
                         group("keys_white_top", [0, 0.95, 0.12]),
                         group("keys_white_bottom", [0, 0.8, 0.2])]
              + [piece(f"key_white_top_0{n}", "cube", [-0.39 + 0.26 * (n - 1), 0, 0], [0.22, 0.05, 0.16], KEY,
                       parent="keys_white_top") for n in range(1, 5)]
              + [piece(f"keys_white_bottom_0{n}", "cube", [-0.39 + 0.26 * (n - 1), 0, 0], [0.22, 0.05, 0.16], KEY,
                       parent="keys_white_bottom") for n in range(1, 5)]},
    "wheelchair": {"character": "Wheelchair", "controller": "World/Animators/wheelchair", "sources": 0,
                   "collider": {"size": [0.7, 0.9, 0.8], "center": [0, 0.45, 0]},
                   "shapes": [piece("seat", "cube", [0, 0.45, 0], [0.55, 0.08, 0.5], SEAT),
                              piece("back", "cube", [0, 0.75, -0.25], [0.55, 0.55, 0.06], SEAT),
                              group("wheel_left", [-0.33, 0.3, 0]), group("wheel_right", [0.33, 0.3, 0]),
                              piece("tyre", "cylinder", [0, 0, 0], [0.6, 0.04, 0.6], TYRE, parent="wheel_left",
                                    rot=[0, 0, 90]),
                              piece("tyre", "cylinder", [0, 0, 0], [0.6, 0.04, 0.6], TYRE, parent="wheel_right",
                                    rot=[0, 0, 90])],
                   "wheels": [{"path": "wheel_left", "radius": 0.3}, {"path": "wheel_right", "radius": 0.3}]},
}
GHOST, OWL, BOX = [1.0, 0.39, 0.76, 1], [0.62, 0.42, 0.25, 1], [0.91, 0.24, 0.99, 1]
MODELS.update({
    # A friendly phantom that follows the companion about and comes back.
    "phantom_follower": {"character": "FollowObject", "distanceFromObject": 1.2, "sources": 0,
                         "shapes": [piece("body", "capsule", [0, 0.55, 0], [0.45, 0.45, 0.45], GHOST),
                                    piece("eye_l", "sphere", [0.1, 0.75, 0.2], [0.1, 0.12, 0.05], DARK),
                                    piece("eye_r", "sphere", [-0.1, 0.75, 0.2], [0.1, 0.12, 0.05], DARK)]},
    # An owl on a post that turns its head toward the companion.
    "owl_looker": {"character": "LookAtObject", "sources": 0,
                   "shapes": [piece("post", "cylinder", [0, 0.4, 0], [0.12, 0.4, 0.12], WOOD),
                              piece("body", "sphere", [0, 1.0, 0], [0.4, 0.45, 0.35], OWL),
                              piece("eye_l", "sphere", [0.08, 1.1, 0.15], [0.12, 0.12, 0.05], WHITE),
                              piece("eye_r", "sphere", [-0.08, 1.1, 0.15], [0.12, 0.12, 0.05], WHITE),
                              piece("beak", "sphere", [0, 1.02, 0.18], [0.06, 0.06, 0.06], [0.96, 0.78, 0.0, 1])]},
    # A music box that plays while the companion is near.
    "music_box": {"character": "NearSound", "mindis": 2.5, "sources": 1,
                  "shapes": [piece("box", "cube", [0, 0.2, 0], [0.5, 0.4, 0.4], BOX),
                             piece("lid", "cube", [0, 0.43, -0.1], [0.5, 0.05, 0.3], [0.96, 0.78, 0.0, 1])]},
})
CLIPS = {
    "lion": ["lion_roar_1"], "jaguar": ["jaguar_1", "jaguar_2", "jaguar_3"], "turtle": [],
    "dolphin": ["dolphin_1", "dolphin_2", "dolphin_3", "dolphin_4"],
    "organ": [f"organ_note_{i}" for i in range(8)], "music_box": ["music_box_loop"],
}


def state(name, length, loop=False, to=None):
    s = {"name": name, "length": length, "loop": loop}
    if to:
        s["transitions"] = to
    return s


def cond(parameter, mode="If", threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def back(to):
    return [{"to": to, "hasExitTime": True, "exitTime": 1.0}]


def animators():
    write("Animators/lion.json", {
        "name": "lion", "parameters": [{"name": "roar", "type": "Trigger"}, {"name": "sit", "type": "Trigger"}],
        "layers": [{"name": "Lion State", "defaultState": "lion_idle", "states": [
            state("lion_idle", 2.0, True, [{"to": "lion_roar", "conditions": [cond("roar")]},
                                          {"to": "lion_sit", "conditions": [cond("sit")]}]),
            state("lion_roar", 1.5, to=back("lion_idle")), state("lion_sit", 2.0, to=back("lion_idle"))]}]})
    write("Animators/jaguar.json", {
        "name": "jaguar", "parameters": [{"name": "id", "type": "Int"}, {"name": "go", "type": "Trigger"}],
        "layers": [{"name": "Jaguar State", "defaultState": "jaguar_idle",
                    "anyState": [{"to": n, "conditions": [cond("go"), cond("id", "Equals", i)]}
                                 for i, n in enumerate(["jaguar_leg_in_head", "jaguar_up", "jaguar_look_around"])],
                    "states": [state("jaguar_idle", 2.0, True), state("jaguar_leg_in_head", 1.5, to=back("jaguar_idle")),
                               state("jaguar_up", 1.5, to=back("jaguar_idle")),
                               state("jaguar_look_around", 2.0, to=back("jaguar_idle"))]}]})
    write("Animators/turtle.json", {
        "name": "turtle", "parameters": [{"name": "id", "type": "Int"}, {"name": "go", "type": "Trigger"}],
        "layers": [{"name": "Turtle State", "defaultState": "turtle_idle",
                    "anyState": [{"to": n, "conditions": [cond("go"), cond("id", "Equals", i)]}
                                 for i, n in enumerate(["turtle_hide", "turtle_walk"])],
                    "states": [state("turtle_idle", 2.0, True), state("turtle_hide", 1.5, to=back("turtle_idle")),
                               state("turtle_walk", 1.5, to=back("turtle_idle"))]}]})
    write("Animators/dolphin.json", {
        "name": "dolphin", "parameters": [{"name": "jump", "type": "Bool"}, {"name": "type", "type": "Int"}],
        "layers": [{"name": "Dolphin State", "defaultState": "dolphin_idle", "states": [
            state("dolphin_idle", 2.0, True, [
                {"to": "dolphin_jump_front", "conditions": [cond("jump"), cond("type", "Equals", 1)]},
                {"to": "dolphin_jump_side", "conditions": [cond("jump"), cond("type", "Equals", 2)]}]),
            state("dolphin_jump_front", 1.2, to=back("dolphin_idle")),
            state("dolphin_jump_side", 1.2, to=back("dolphin_idle"))]}]})
    write("Animators/wheelchair.json", {
        "name": "wheelchair", "parameters": [{"name": "moving", "type": "Bool"}, {"name": "worried", "type": "Bool"}],
        "layers": [{"name": "Wheelchair State", "defaultState": "wheelchair_idle", "states": [
            state("wheelchair_idle", 1.0, True, [{"to": "wheelchair_worried", "conditions": [cond("worried")]}]),
            state("wheelchair_worried", 1.0, True,
                  [{"to": "wheelchair_idle", "conditions": [cond("worried", "IfNot")]}])]}]})


def characters():
    for name, model in MODELS.items():
        t = {"prefab": "world_character"}
        t.update(model)
        t["clips"] = [SOUNDS + c for c in CLIPS.get(name, [])]
        write(f"Characters/{name}.json", t)


# Deco tiles standing the characters and the props in the town's grass block.
PLACES = [("LCLION", "lion", (-3.2, -3.0), 45), ("LCJAGUAR", "jaguar", (3.2, -3.0), -45),
          ("LCTURTLE", "turtle", (-3.3, 0.4), 90), ("LCDOLPHIN", "dolphin", (3.3, -0.4), -90),
          ("LCORGAN", "organ", (-3.0, 2.6), 160), ("LCWHEELCHAIR", "wheelchair", (3.1, 2.6), 200),
          ("LCPHANTOM", "phantom_follower", (-0.8, -2.9), 0), ("LCOWL", "owl_looker", (0.9, 2.9), 180),
          ("LCMUSICBOX", "music_box", (2.4, -3.2), 0)]
IDS = {cid for cid, _, _, _ in PLACES}


def tiles():
    decos, templates = load("TilesOptionsDecoration.json"), load("TileTemplates.json")
    decos["lingustic"] = [e for e in decos.get("lingustic", []) if e.get("id") not in IDS]
    templates["linguistic"] = [t for t in templates.get("linguistic", []) if t.get("type") not in IDS]
    for cid, name, _, _ in PLACES:
        tname = "deco_character_" + name
        decos["lingustic"].append({"id": cid, "name": tname.replace("_", " "), "namePrefab": tname})
        templates["linguistic"].append({"name": tname, "prefab": "world_tile", "type": cid, "kind": "linguistic",
                                        "size": [0.8, 0.04, 0.8], "center": [0, 0.02, 0],
                                        "color": [0.85, 0.8, 0.65, 1], "parts": ["character"],
                                        "characterTemplate": "World/Characters/" + name})
    with open(os.path.join(WORLD, "TilesOptionsDecoration.json"), "w", encoding="utf-8") as f:
        json.dump(decos, f, indent=1)
        f.write("\n")
    write("TileTemplates.json", templates)
    w = load("PK_LIN_World.json")
    town = next(l for l in w["lands"] if l["id"] == "L9")
    town["tilesDecoLin"] = [{"id": f"{cid}0", "type": cid, "scale": 1.0, "pos": {"x": x, "y": 3, "z": z},
                             "rot": {"x": 0, "y": yaw, "z": 0}} for cid, _, (x, z), yaw in PLACES]
    write("PK_LIN_World.json", w)


def main():
    animators()
    characters()
    tiles()


if __name__ == "__main__":
    main()
