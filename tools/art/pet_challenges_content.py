"""The pet challenges' content: the eighteen lifelike pets (glTF models under
AssetBundle/Realistic/Models/, their "RealisticPet" templates with five body points, the dog's
and the cat's controllers), the pets' six effects ("Prefabs/Particle Effects/"), the dirt
overlays ("Images/dirty_cat", "Images/dirty_dog"), and the runner's road, coin, obstacles,
power-ups, controllers and sky (AssetBundle/KIN_VIS_Runner_Pets_1/). Flat colours, Y up,
metres; each pet stands on its origin and faces +Z. Sounds: tools/pet-challenges-sounds.sh."""
import json
import math
import os

import portal_icons
import style
from gltf import Model, box, cylinder, rgba
from pet_content import ell, low, part, pet, save_model, tone
from style import Canvas

RESOURCES = style.RESOURCES
REALISTIC = "AssetBundle/Realistic/"
RUNNER = "AssetBundle/KIN_VIS_Runner_Pets_1/"

# Breed: fur, belly, cat or dog ears, tail length.
PETS = {
    "dog_collie": ("B5651D", "FFFFFF", "dog", 0.22),
    "dog_corgi": ("E08A3C", "FFF3E3", "dog", 0.08),
    "dog_dalmatian": ("F4F4F4", "FFFFFF", "dog", 0.2),
    "dog_g_retriever": ("E3B15F", "F6DDAA", "dog", 0.24),
    "dog_husky": ("8C93A0", "FFFFFF", "dog", 0.2),
    "dog_jr_terrier": ("FAF6EE", "C47A3A", "dog", 0.14),
    "dog_labrador": ("D9A55B", "F1D3A2", "dog", 0.22),
    "dog_pug": ("D6B98A", "2E2A2A", "dog", 0.06),
    "dog_shepherd": ("6E4A2A", "C88C4A", "dog", 0.24),
    "dog_toy_terrier": ("3A2E2A", "C8844A", "dog", 0.14),
    "dog_akita": ("D9803A", "FFF6EA", "dog", 0.18),
    "cat_black": ("2E2B30", "4A464C", "cat", 0.34),
    "cat_calico": ("FFFFFF", "E38B3A", "cat", 0.34),
    "cat_gray": ("9A9AA2", "D5D5DA", "cat", 0.34),
    "cat_tabby": ("A68258", "E6D2B4", "cat", 0.34),
    "cat_tabby_orange": ("F29A4A", "FFF1E0", "cat", 0.34),
    "cat_tuxedo": ("2B2B30", "FFFFFF", "cat", 0.34),
    "cat_white": ("FAFAFA", "FFE6EE", "cat", 0.34),
}

# The five body points, on the model (before the template's scale).
POINTS = {"Ears": (0.12, 0.62, 0.22), "Eyes": (0.0, 0.56, 0.38), "Mouth": (0.0, 0.45, 0.44),
          "Paws": (0.09, 0.02, 0.17), "Fur": (0.0, 0.46, -0.05)}


def write_json(path, data):
    full = os.path.join(RESOURCES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def ears(kind):
    if kind == "cat":
        return [cylinder((s * 0.09, 0.6, 0.22), 0.05, 0.11, 4, top_radius=0.0, phase=math.pi / 4) for s in (-1, 1)]
    return [low((s * 0.14, 0.52, 0.22), (0.04, 0.1, 0.06)) for s in (-1, 1)]


def pet_template(name, kind):
    return {"prefab": "RealisticPet", "model": REALISTIC + "Models/" + name, "petType": kind,
            "controller": REALISTIC + "Animators/" + kind + "Realistic",
            "sounds": [REALISTIC + "Sounds/" + kind + "_bark_1", REALISTIC + "Sounds/" + kind + "_bark_2",
                       REALISTIC + "Sounds/pet_info_" + kind],
            "collider": {"size": [0.4, 0.66, 0.74], "center": [0, 0.33, 0.04]},
            "points": {k: list(v) for k, v in POINTS.items()}}


TRIGGERS = ["bark", "sit", "sleep", "eat", "jump", "fear", "lick", "none"]


def realistic_controller(kind):
    """Idle variants by "rnd", walking by "walk"/"is_walking", one state per action trigger."""
    states = [{"name": "idle", "length": 1.0, "loop": True},
              {"name": "walk", "length": 0.6, "loop": True,
               "transitions": [{"to": "idle", "conditions": [{"parameter": "walk", "mode": "IfNot"}], "duration": 0.1}]}]
    for t in TRIGGERS:
        states.append({"name": t, "length": 1.0, "loop": False,
                       "transitions": [{"to": "idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0.1}]})
    anystate = [{"to": t, "conditions": [{"parameter": "action_" + t, "mode": "If"}], "duration": 0.1,
                 "canTransitionToSelf": True} for t in TRIGGERS]
    anystate.append({"to": "walk", "conditions": [{"parameter": "walk", "mode": "If"}], "duration": 0.1})
    params = [{"name": "action_" + t, "type": "Trigger"} for t in TRIGGERS] + [
        {"name": "randomize", "type": "Bool", "default": False}, {"name": "walk", "type": "Bool", "default": False},
        {"name": "is_walking", "type": "Bool", "default": False}, {"name": "rnd", "type": "Int", "default": 0}]
    return {"name": kind + "Realistic", "parameters": params,
            "layers": [{"name": "Base Layer", "defaultState": "idle", "states": states, "anyState": anystate}]}


def runner_controller(name):
    """The runner's pet: "alive", "grounded", "jumping" and "speed"."""
    params = [{"name": "alive", "type": "Bool", "default": True}, {"name": "grounded", "type": "Bool", "default": True},
              {"name": "jumping", "type": "Bool", "default": False}, {"name": "speed", "type": "Float", "default": 0}]
    states = [{"name": "idle", "length": 1.0, "loop": True,
               "transitions": [{"to": "run", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5}]}]},
              {"name": "run", "length": 0.5, "loop": True,
               "transitions": [{"to": "jump", "conditions": [{"parameter": "jumping", "mode": "If"}]},
                               {"to": "dead", "conditions": [{"parameter": "alive", "mode": "IfNot"}]}]},
              {"name": "jump", "length": 0.6, "loop": False,
               "transitions": [{"to": "run", "conditions": [{"parameter": "jumping", "mode": "IfNot"}]}]},
              {"name": "dead", "length": 1.0, "loop": True,
               "transitions": [{"to": "idle", "conditions": [{"parameter": "alive", "mode": "If"}]}]}]
    return {"name": name, "parameters": params,
            "layers": [{"name": "Base Layer", "defaultState": "idle", "states": states}]}


EFFECTS = {
    "happy": {"color": [1, 0.85, 0.2], "count": 12, "speed": 0.8, "size": 0.05, "gravity": -0.1},
    "love": {"color": [1, 0.35, 0.6], "count": 10, "speed": 0.5, "size": 0.06, "gravity": -0.2},
    "sad": {"color": [0.35, 0.55, 1], "count": 8, "speed": 0.3, "size": 0.04, "gravity": 0.3},
    "tick": {"color": [0.45, 0.3, 0.15], "count": 10, "speed": 0.4, "size": 0.035, "gravity": 0.2},
    "food": {"color": [0.8, 0.5, 0.2], "count": 8, "speed": 0.3, "size": 0.03, "gravity": 0.5},
    "bubbles": {"color": [0.8, 0.95, 1], "count": 16, "speed": 0.5, "size": 0.06, "gravity": -0.3},
}


def dirt_overlay(path):
    c = Canvas(128, 128)
    import random
    rnd = random.Random(7)
    for _ in range(40):
        x, y, r = rnd.randint(0, 127), rnd.randint(0, 127), rnd.randint(4, 12)
        c.ellipse((x - r, y - r, x + r, y + r), (0x6B, 0x4A, 0x2A, 200))
    c.save(os.path.join(RESOURCES, path))


def road_piece():
    """A piece of road 3 m long: grass verges, the road, two lane marks, roadside variants."""
    parts = [
        {"name": "road", "mesh": "cube", "position": [0, -0.05, 0], "scale": [2.8, 0.1, 3], "color": [0.46, 0.47, 0.55, 1],
         "collider": "box"},
        {"name": "verge_left", "mesh": "cube", "position": [-2.4, -0.04, 0], "scale": [2, 0.1, 3], "color": [0.4, 0.78, 0.35, 1]},
        {"name": "verge_right", "mesh": "cube", "position": [2.4, -0.04, 0], "scale": [2, 0.1, 3], "color": [0.4, 0.78, 0.35, 1]},
        {"name": "mark_left", "mesh": "cube", "position": [-0.4, 0.005, 0], "scale": [0.05, 0.01, 1.2], "color": [1, 1, 1, 1]},
        {"name": "mark_right", "mesh": "cube", "position": [0.4, 0.005, 0], "scale": [0.05, 0.01, 1.2], "color": [1, 1, 1, 1]},
        {"name": "enviroments", "parts": [
            {"name": "tree", "parts": [
                {"name": "trunk", "mesh": "cylinder", "position": [-2.2, 0.4, 0], "scale": [0.15, 0.4, 0.15], "color": [0.55, 0.35, 0.2, 1]},
                {"name": "crown", "mesh": "sphere", "position": [-2.2, 1.0, 0], "scale": [0.8, 0.8, 0.8], "color": [0.2, 0.65, 0.3, 1]}]},
            {"name": "bush", "parts": [
                {"name": "leaves", "mesh": "sphere", "position": [-1.9, 0.2, 0.5], "scale": [0.6, 0.4, 0.6], "color": [0.3, 0.72, 0.3, 1]}]},
            {"name": "house", "parts": [
                {"name": "walls", "mesh": "cube", "position": [-2.6, 0.5, 0], "scale": [1.0, 1.0, 1.4], "color": [1, 0.8, 0.5, 1]},
                {"name": "roof", "mesh": "cube", "position": [-2.6, 1.1, 0], "scale": [1.1, 0.2, 1.5], "color": [0.85, 0.3, 0.25, 1]}]}]},
        {"name": "obstacles"},
    ]
    return {"prefab": "Parts", "parts": parts}


def obstacle(parts, size, centre):
    return {"prefab": "Parts", "parts": [{"name": "body", "collider": "box", "trigger": True, "colliderSize": size,
                                          "colliderCenter": centre, "parts": parts}]}


OBSTACLES = {
    "rock_1": obstacle([{"name": "rock", "mesh": "sphere", "position": [0, 0.2, 0], "scale": [0.55, 0.4, 0.5],
                         "color": [0.55, 0.55, 0.6, 1]}], [0.5, 0.4, 0.45], [0, 0.2, 0]),
    "bike": obstacle([{"name": "wheel_a", "mesh": "cylinder", "position": [0, 0.22, 0.3], "rotation": [0, 0, 90],
                       "scale": [0.4, 0.03, 0.4], "color": [0.15, 0.15, 0.2, 1]},
                      {"name": "wheel_b", "mesh": "cylinder", "position": [0, 0.22, -0.3], "rotation": [0, 0, 90],
                       "scale": [0.4, 0.03, 0.4], "color": [0.15, 0.15, 0.2, 1]},
                      {"name": "frame", "mesh": "cube", "position": [0, 0.4, 0], "scale": [0.05, 0.05, 0.6],
                       "color": [0.9, 0.2, 0.25, 1]}], [0.3, 0.6, 1.0], [0, 0.3, 0]),
    "bin": obstacle([{"name": "can", "mesh": "cylinder", "position": [0, 0.3, 0], "scale": [0.4, 0.3, 0.4],
                      "color": [0.2, 0.55, 0.9, 1]},
                     {"name": "lid", "mesh": "cylinder", "position": [0, 0.62, 0], "scale": [0.44, 0.03, 0.44],
                      "color": [0.15, 0.4, 0.7, 1]}], [0.4, 0.64, 0.4], [0, 0.32, 0]),
    "fence": obstacle([{"name": "bar", "mesh": "cube", "position": [0, 0.3, 0], "scale": [2.6, 0.08, 0.06], "color": [1, 1, 1, 1]},
                       {"name": "post_l", "mesh": "cube", "position": [-1.2, 0.2, 0], "scale": [0.08, 0.4, 0.08], "color": [0.9, 0.3, 0.2, 1]},
                       {"name": "post_r", "mesh": "cube", "position": [1.2, 0.2, 0], "scale": [0.08, 0.4, 0.08], "color": [0.9, 0.3, 0.2, 1]}],
                      [2.6, 0.36, 0.1], [0, 0.18, 0]),
    "logs": obstacle([{"name": "log_a", "mesh": "cylinder", "position": [0, 0.1, 0], "rotation": [0, 0, 90],
                       "scale": [0.2, 0.3, 0.2], "color": [0.6, 0.4, 0.2, 1]},
                      {"name": "log_b", "mesh": "cylinder", "position": [0, 0.28, 0], "rotation": [0, 0, 90],
                       "scale": [0.18, 0.28, 0.18], "color": [0.5, 0.33, 0.18, 1]}], [0.6, 0.4, 0.25], [0, 0.2, 0]),
    "fence-broken": obstacle([{"name": "bar", "mesh": "cube", "position": [0, 0.3, 0], "rotation": [0, 0, 8],
                               "scale": [2.6, 0.08, 0.06], "color": [0.95, 0.9, 0.8, 1]},
                              {"name": "post_l", "mesh": "cube", "position": [-1.2, 0.2, 0], "scale": [0.08, 0.4, 0.08],
                               "color": [0.55, 0.35, 0.2, 1]}], [2.6, 0.36, 0.1], [0, 0.18, 0]),
}


BATH = "AssetBundle/INTER_NAT_Home_Shower_1/"
OUTLINE = "AssetBundle/Icons/Outline/"
LINE = (0x3A, 0x3A, 0x4A)


def outline_icon(word, draw):
    """A 256 x 256 outline drawing on a clear ground, as the cards show it."""
    c = Canvas(256, 256)
    draw(c)
    c.save(os.path.join(RESOURCES, OUTLINE + "icon_outline_" + word))


def draw_faucet(c):
    c.rounded((40, 70, 170, 110), 18, (0xB8, 0xE4, 0xFF), LINE, 8)
    c.rounded((150, 70, 200, 160), 18, (0xB8, 0xE4, 0xFF), LINE, 8)
    c.rounded((80, 40, 130, 70), 10, (0x32, 0x9B, 0xF4), LINE, 8)
    for y in (180, 205, 230):
        c.disc(175, y, 9, (0x32, 0x9B, 0xF4))


def draw_sponge(c):
    c.rounded((40, 80, 216, 190), 30, (0xFF, 0xD9, 0x4A), LINE, 8)
    for x, y in ((80, 115), (130, 150), (175, 110), (100, 165), (160, 170)):
        c.disc(x, y, 10, (0xE0, 0xA8, 0x20))


def draw_hair_comb(c):
    c.rounded((30, 70, 226, 110), 14, (0xFF, 0x64, 0xC2), LINE, 8)
    for x in range(44, 220, 22):
        c.rounded((x, 104, x + 10, 190), 4, (0xFF, 0x64, 0xC2), LINE, 4)


def draw_shampoo(c):
    c.rounded((80, 80, 176, 230), 26, (0x16, 0xCC, 0x90), LINE, 8)
    c.rounded((108, 40, 148, 82), 8, (0x32, 0x9B, 0xF4), LINE, 8)
    c.rounded((100, 130, 156, 180), 10, (0xFF, 0xFF, 0xFF), LINE, 5)
    for x, y, r in ((190, 60, 14), (210, 100, 10), (60, 50, 12)):
        c.disc(x, y, r, (0xE8, 0xF6, 0xFF), LINE, 4)


def draw_towel(c):
    c.rounded((50, 50, 206, 220), 16, (0x6C, 0x7E, 0xFF), LINE, 8)
    for y in (90, 180):
        c.rounded((50, y, 206, y + 14), 0, (0xFF, 0xFF, 0xFF))
    c.rounded((40, 36, 216, 60), 12, (0xC9, 0x8A, 0x00), LINE, 6)


def wrong_mark():
    c = Canvas(96, 96)
    c.disc(48, 48, 44, (0xFF, 0x49, 0x53), (0xC0, 0x20, 0x30), 5)
    c.line([(30, 30), (66, 66)], (255, 255, 255), 12)
    c.line([(66, 30), (30, 66)], (255, 255, 255), 12)
    c.save(os.path.join(RESOURCES, BATH + "textures/wrongmark"))


def sponge_cursor():
    c = Canvas(128, 128)
    c.rounded((14, 34, 114, 94), 20, (0xFF, 0xD9, 0x4A), LINE, 6)
    for x, y in ((40, 55), (70, 72), (92, 52)):
        c.disc(x, y, 7, (0xE0, 0xA8, 0x20))
    c.save(os.path.join(RESOURCES, BATH + "textures/sponge"))


def world_bath():
    """The bathroom: a tiled wall, a tub the pet stands in, and the shower head with its spot."""
    tiles = [{"name": "tile_%d_%d" % (i, j), "mesh": "cube", "position": [-0.75 + i * 0.3, 0.15 + j * 0.3, 0.6],
              "scale": [0.29, 0.29, 0.02], "color": [0.78, 0.92, 1, 1] if (i + j) % 2 else [0.9, 0.97, 1, 1]}
             for i in range(6) for j in range(4)]
    parts = [{"name": "wall", "parts": tiles},
             {"name": "floor", "mesh": "cube", "position": [0, -0.03, 0], "scale": [2.2, 0.04, 1.6],
              "color": [0.95, 0.88, 0.78, 1]},
             {"name": "tub", "parts": [
                 {"name": "tub_front", "mesh": "cube", "position": [0, 0.03, -0.28], "scale": [0.9, 0.06, 0.04], "color": [1, 1, 1, 1]},
                 {"name": "tub_back", "mesh": "cube", "position": [0, 0.03, 0.28], "scale": [0.9, 0.06, 0.04], "color": [1, 1, 1, 1]},
                 {"name": "tub_left", "mesh": "cube", "position": [-0.45, 0.03, 0], "scale": [0.04, 0.06, 0.6], "color": [1, 1, 1, 1]},
                 {"name": "tub_right", "mesh": "cube", "position": [0.45, 0.03, 0], "scale": [0.04, 0.06, 0.6], "color": [1, 1, 1, 1]},
                 {"name": "water", "mesh": "cube", "position": [0, 0.02, 0], "scale": [0.86, 0.02, 0.56], "color": [0.6, 0.85, 1, 1]}]},
             {"name": "pipe", "mesh": "cylinder", "position": [0.3, 0.6, 0.5], "scale": [0.03, 0.3, 0.03], "color": [0.7, 0.72, 0.78, 1]},
             {"name": "head", "mesh": "cylinder", "position": [0.3, 0.9, 0.42], "rotation": [70, 0, 0], "scale": [0.12, 0.02, 0.12],
              "color": [0.7, 0.72, 0.78, 1]},
             {"name": "shower", "position": [0.22, 0.86, 0.34]}]
    write_json(BATH + "world_bath.prefab.json", {"prefab": "Parts", "parts": parts})


def main():
    for name, (fur, belly, kind, tail) in PETS.items():
        m = pet(fur, belly, ears(kind), tail, tone(fur, 0.9))
        save_model(m, REALISTIC + "Models/" + name)
        write_json(REALISTIC + name + ".prefab.json", pet_template(name, kind))
    for kind in ("dog", "cat"):
        write_json(REALISTIC + "Animators/" + kind + "Realistic.json", realistic_controller(kind))
        write_json(RUNNER + kind + "Controller.json", runner_controller(kind + "Controller"))
        dirt_overlay("Images/dirty_" + kind)
    for name, fx in EFFECTS.items():
        write_json("Prefabs/Particle Effects/effect_" + name + ".json", dict({"prefab": "RealisticEffect"}, **fx))
    write_json(RUNNER + "prefabs/Road.prefab.json", road_piece())
    for name, data in OBSTACLES.items():
        write_json(RUNNER + "prefabs/obstacles/" + name + ".prefab.json", data)
    write_json(RUNNER + "prefabs/Coin.prefab.json", {"prefab": "Parts", "parts": [
        {"name": "coin", "mesh": "cylinder", "position": [0, 0, 0], "rotation": [90, 0, 0], "scale": [0.3, 0.03, 0.3],
         "color": [1, 0.8, 0.15, 1], "emission": [0.3, 0.22, 0], "collider": "sphere", "trigger": True,
         "colliderRadius": 0.5}]})
    for kind, colour in (("cat", [1, 0.5, 0.8, 1]), ("dog", [0.4, 0.7, 1, 1])):
        write_json(RUNNER + "prefabs/Powerup_" + kind + ".prefab.json", {"prefab": "Parts", "parts": [
            {"name": "star", "mesh": "sphere", "position": [0, 0.35, 0], "scale": [0.35, 0.35, 0.35], "color": colour,
             "emission": [0.3, 0.3, 0.3], "collider": "sphere", "trigger": True, "colliderRadius": 0.6}]})
    write_json(RUNNER + "prefabs/PowerUpSphere.prefab.json", {"prefab": "Parts", "parts": [
        {"name": "glow", "mesh": "sphere", "scale": [0.9, 0.9, 0.9], "color": [0.6, 0.85, 1, 0.35], "queue": 3000,
         "shader": "Transparent"}]})
    portal_icons.icon("KIN_VIS_Runner_Pets_1", "PET")
    portal_icons.icon("INTER_NAT_Home_Shower_1", "PET")
    for word, draw in (("faucet", draw_faucet), ("sponge", draw_sponge), ("hair_comb", draw_hair_comb),
                       ("shampoo", draw_shampoo), ("towel", draw_towel)):
        outline_icon(word, draw)
    wrong_mark()
    sponge_cursor()
    world_bath()
    sky = Canvas(256, 128)
    for y in range(0, 128, 4):
        k = y / 127.0
        sky.rounded((0, y, 255, y + 4), 0, (int(0x9C + 0x50 * k), int(0xD8 + 0x20 * k), 0xFF, 255))
    sky.save(os.path.join(RESOURCES, RUNNER + "textures/bg"))


if __name__ == "__main__":
    main()
