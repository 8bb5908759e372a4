#!/usr/bin/env python3
"""The ocean clean-up game's content, built from the engine's simple meshes ("Parts"
templates, src/util/scene/PartsTemplate.h, under the ocean's builder "OceanParts",
src/games/nature/common/ocean/OceanTemplates.h): the underwater environment with its sea
floor, rocks and sea-life spawner, the basket, the 18 pieces of waste (the five "waste_"
ones worn by animals), the six sea animals with the joints the game hangs waste on, the
animator controllers of the companion, the crab and the octopus, and the night sand.
Written as built-in resources under resources/AssetBundle/ and as bundle content under
resources/AssetBundlesSource/ (activities/k6_lnk_rca, prefabs/experiences/<animal>).
The crab is the counting games' model: its template gains the ocean's joints and animator.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recycling_content import RESIDUES, hexc, part  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
BUILT_IN = os.path.join(ROOT, "AssetBundle")
GAME = os.path.join(BUILT_IN, "K6_LNK_RCA")
SOURCE = os.path.join(ROOT, "AssetBundlesSource")
BUNDLE = os.path.join(SOURCE, "activities", "k6_lnk_rca")
ANIMATORS = "AssetBundle/K6_LNK_RCA/Animators/"

SEA_FLOOR_SIZE = 0.3  # the beach pieces at three tenths: at the basket a third of its width

GLASS = ["recycling_glass_bottle_big", "recycling_glass_bottle_juice", "recycling_glass_bottle_mayo",
         "recycling_glass_bottle_softdrink", "recycling_glass_bottle_wine"]
METAL = ["recycling_metal_can_coke_1", "recycling_metal_can_coke_2", "recycling_metal_can_gas",
         "recycling_metal_can_tuna_1", "recycling_metal_can_tuna_2"]
PLASTIC = ["recycling_plastic_bottle_1", "recycling_plastic_bottle_2", "recycling_plastic_bottle_3"]


def scaled(parts, f):
    out = []
    for p in parts:
        q = dict(p)
        q["position"] = [round(v * f, 5) for v in p["position"]]
        q["scale"] = [round(v * f, 5) for v in p["scale"]]
        out.append(q)
    return out


def extent(parts):
    top = max(p["position"][1] + p["scale"][1] for p in parts)
    wide = max(max(abs(p["position"][0]) + p["scale"][0] / 2, abs(p["position"][2]) + p["scale"][2] / 2) for p in parts)
    return top, wide


def piece(parts, kind, on_animal=False, scale_on_basket=None, mass=1.0):
    """A piece: its shape, a box for the body, a touch sphere and a yellow glow under it."""
    top, wide = extent(parts)
    glow = part("highlight", "cylinder", (0, 0.002, 0), (wide * 3.2, 0.002, wide * 3.2), "FFE14D")
    touch = {"name": "touch", "collider": "sphere", "trigger": True, "colliderRadius": round(max(top, wide * 2) * 0.6, 5),
             "position": [0, round(top / 2, 5), 0]}
    data = {
        "prefab": "OceanParts",
        "tag": "Waste",
        "collider": "box",
        "colliderSize": [round(wide * 2, 5), round(top, 5), round(wide * 2, 5)],
        "colliderCenter": [0, round(top / 2, 5), 0],
        "parts": parts + [touch, glow],
        "body": {"kinematic": on_animal, "gravity": True, "mass": mass},
        "waste": {"type": kind, "onAnimal": on_animal, "highlight": "highlight", "enabled": not on_animal},
    }
    if scale_on_basket is not None:
        data["waste"]["scaleOnBasket"] = [scale_on_basket] * 3
    return data


def ring(n, radius, thick, colour):
    import math
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        out.append(part("rim_%d" % i, "capsule", (round(radius * math.cos(a), 4), round(radius * math.sin(a), 4), 0),
                        (thick, round(radius * 0.45, 4), thick), colour, rot=(0, 0, round(math.degrees(a), 2))))
    return out


ANIMAL_WASTE = {  # worn by the animals: about a unit across, drawn at the joints' scale
    "waste_metal_bicycle_ring": ("METAL", 0.02, ring(10, 1.6, 0.18, "8A9099") +
                                 [part("hub", "cylinder", (0, 0, 0), (0.3, 0.1, 0.3), "5A6068", rot=(90, 0, 0))]),
    "waste_plastic_diaper": ("PLASTIC", 0.07, [
        part("pad", "cube", (0, 0.2, 0), (1.0, 0.4, 0.7), "FFFFFF"),
        part("band", "cube", (0, 0.38, 0), (1.02, 0.08, 0.72), "7AB8FF"),
        part("tab_l", "cube", (-0.52, 0.3, 0), (0.08, 0.16, 0.4), "FF9ECF"),
        part("tab_r", "cube", (0.52, 0.3, 0), (0.08, 0.16, 0.4), "FF9ECF")]),
    "waste_plastic_bag": ("PLASTIC", 0.06, [
        part("bag", "sphere", (0, 0.45, 0), (1.0, 0.9, 0.6), "F4F8FF"),
        part("handle_l", "capsule", (-0.25, 1.0, 0), (0.1, 0.18, 0.1), "E0E8F5"),
        part("handle_r", "capsule", (0.25, 1.0, 0), (0.1, 0.18, 0.1), "E0E8F5")]),
    "waste_plastic_fish_net": ("PLASTIC", 0.018, [
        part("rope_%d" % i, "cube", (round(-1.5 + i * 0.75, 3), 0.05, 0), (0.08, 0.08, 3.0), "2E8B57") for i in range(5)] + [
        part("knot_%d" % i, "cube", (0, 0.05, round(-1.5 + i * 0.75, 3)), (3.0, 0.08, 0.08), "2E8B57") for i in range(5)] + [
        part("float", "sphere", (1.5, 0.15, 1.5), (0.35, 0.35, 0.35), "FF4B00")]),
    "waste_plastic_sandalia": ("PLASTIC", 0.05, [
        part("sole", "capsule", (0, 0.06, 0), (0.55, 0.75, 0.12), "2F6FD6", rot=(90, 0, 0)),
        part("strap", "cube", (0, 0.16, 0.15), (0.5, 0.08, 0.12), "FFC82E")]),
}


def sea_floor_pieces():
    out = {}
    for name in GLASS + METAL + PLASTIC:
        shape = RESIDUES.get(name) or [dict(p, color=hexc("7FE0B0", 0.9)) for p in RESIDUES["recycling_plastic_bottle_2"]]
        kind = "GLASS" if name in GLASS else "METAL" if name in METAL else "PLASTIC"
        out[name] = piece(scaled(shape, SEA_FLOOR_SIZE), kind)
    return out


def animal_pieces():
    return {name: piece(shape, kind, True, on_basket) for name, (kind, on_basket, shape) in ANIMAL_WASTE.items()}


def environment():
    rocks = []
    for i, (x, z, s) in enumerate([(-7, 9, 1.6), (8, 11, 2.0), (-10, -2, 1.4), (9, -4, 1.8), (2, 16, 2.4), (-4, -12, 1.5)]):
        rocks.append(part("rock_%d" % i, "sphere", (x, s * 0.35, z), (s * 1.4, s * 0.8, s), "6E6A80", collider="box",
                          parts=[{"name": "obstacle", "collider": "box", "trigger": True, "colliderSize": [1.3, 1.3, 1.3]}]))
    plants = []
    for i, (x, z, h, c) in enumerate([(-3, 8, 1.6, "2FBF71"), (4, 7, 2.2, "00D593"), (-6, 4, 1.2, "7CCB3E"),
                                      (6, 2, 1.8, "2FBF71"), (-2, 13, 2.6, "00A878"), (5, 14, 1.4, "7CCB3E"),
                                      (-8, 12, 2.0, "00D593"), (1, 10, 1.0, "FF64C2"), (3, 4, 0.7, "FF9ECF")]):
        plants.append(part("plant_%d" % i, "capsule", (x, h / 2, z), (0.25, h / 2, 0.25), c))
    tags = {"floor": "Floor"}
    for i in range(len(rocks)):
        tags["rock_%d" % i] = "OBSTACLE"
        tags["rock_%d/obstacle" % i] = "OBSTACLE"
    return {
        "prefab": "OceanParts",
        "parts": [part("floor", "cube", (0, -0.1, 5.476575), (60, 0.2, 60), "E8D29A", collider="box"),
                  part("sand_ripples", "cube", (0, 0.005, 11), (40, 0.01, 0.4), "D9BF80")] + rocks + plants +
                 [{"name": "SeaLife"}],
        "tags": tags,
        "spawner": {"basePosition": [0, 1.2, 5.476575], "minPositionRange": [2, 0, 3], "maxPositionRange": [9, 0, 12],
                    "parent": "SeaLife"},
    }


def basket():
    wall = "C98A4B"
    return {
        "prefab": "OceanParts",
        "parts": [
            part("bottom", "cube", (0, 0.005, 0), (0.16, 0.01, 0.12), "A8733C", collider="box"),
            part("wall_front", "cube", (0, 0.04, -0.06), (0.16, 0.08, 0.008), wall, collider="box"),
            part("wall_back", "cube", (0, 0.04, 0.06), (0.16, 0.08, 0.008), wall, collider="box"),
            part("wall_left", "cube", (-0.08, 0.04, 0), (0.008, 0.08, 0.12), wall, collider="box"),
            part("wall_right", "cube", (0.08, 0.04, 0), (0.008, 0.08, 0.12), wall, collider="box"),
            part("basket_border", "cube", (0, 0.082, -0.062), (0.172, 0.014, 0.014), "FFFFFF"),
            part("handle", "capsule", (0, 0.1, 0), (0.01, 0.06, 0.01), "8D5A2B", rot=(0, 0, 90)),
            {"name": "basket_target", "position": [0, 0.1, 0]},
            {"name": "colliders", "parts": [{"name": "ColliderHelpers", "parts": [
                {"name": "helper_front", "collider": "box", "position": [0, 0.06, -0.075], "colliderSize": [0.2, 0.12, 0.02]},
                {"name": "helper_back", "collider": "box", "position": [0, 0.06, 0.075], "colliderSize": [0.2, 0.12, 0.02]},
                {"name": "helper_left", "collider": "box", "position": [-0.095, 0.06, 0], "colliderSize": [0.02, 0.12, 0.16]},
                {"name": "helper_right", "collider": "box", "position": [0.095, 0.06, 0], "colliderSize": [0.02, 0.12, 0.16]}]}]},
        ],
    }


def chain(path, last):
    """The joints of a path: the empties along it at rest, the last one posed."""
    return [dict(last, path=path)]


def animal(parts, joints, size, controller=None, on=None):
    data = {"prefab": "Parts", "collider": "box", "colliderSize": list(size),
            "colliderCenter": [0, round(size[1] / 2, 3), 0], "parts": parts, "joints": joints}
    if controller:
        data["animator"] = ANIMATORS + controller
        if on:
            data["animatorOn"] = on
    return data


CRAB_BODY = ("crab/crab_joints/animal_crab_rig_wip_01_grp_scale_joints/animal_crab_rig_wip_01_jnt_cog_01/"
             "animal_crab_rig_wip_01_jnt_Body_01")
CRAB_HEAD = CRAB_BODY + "/animal_crab_rig_wip_01_jnt_Head_01"
SHARK = ("animal_shark_animation/shark_joints/animal_shark_rig_wip_02_grp_scale_joint")
SHARK_JAWS = SHARK + ("/animal_shark_rig_wip_02_jnt_COG_01/animal_shark_rig_wip_02_jnt_spine_01/"
                      "animal_shark_rig_wip_02_jnt_spine_02/animal_shark_rig_wip_02_jnt_spine_03/"
                      "animal_shark_rig_wip_02_jnt_spine_05/animal_shark_rig_wip_02_jnt_head_01/"
                      "animal_shark_rig_wip_02_jnt_head_02/animal_shark_rig_wip_02_jnt_jaw_01")
TURTLE = "turtle/JOINTS"
TURTLE_CHEST = TURTLE + "/COG_joint/CHEST_joint"
FISH = "animal_fish_animation/fish_joints/animal_fish_rig_wip_01_grp_scale_joint"
FISH_SPINE = FISH + "/animal_fish_rig_wip_01_jnt_COG_01/" + "/".join(
    "animal_fish_rig_wip_01_jnt_spine_0%d" % i for i in range(1, 11))
FISH_HEAD = FISH_SPINE + "/" + "/".join("animal_fish_rig_wip_01_jnt_spine_0%d" % i for i in range(11, 17)) + \
    "/animal_fish_rig_wip_01_jnt_Head_01"
OCTOPUS = "animal_octopus_animation/octopus_joints/animal_octopus_rig_wip_01_grp_scale_joint"
OCTOPUS_COG = OCTOPUS + "/animal_octopus_rig_wip_01_jnt_COG_01"


def tentacle(side, last):
    return OCTOPUS_COG + "".join("/animal_octopus_rig_wip_01_jnt_%s_0%d" % (side, i) for i in range(1, last + 1))


def animals():
    eye = "FFFFFF"
    shark = animal([
        part("body", "capsule", (0, 0.15, 0), (0.22, 0.5, 0.22), "8EA3B5", rot=(90, 0, 0)),
        part("belly", "capsule", (0, 0.1, 0.02), (0.16, 0.42, 0.14), "E8EEF2", rot=(90, 0, 0)),
        part("fin", "cube", (0, 0.32, 0), (0.03, 0.16, 0.14), "7A8FA1", rot=(-25, 0, 0)),
        part("tail", "cube", (0, 0.17, -0.52), (0.03, 0.26, 0.1), "7A8FA1"),
        part("eye_l", "sphere", (-0.08, 0.2, 0.36), (0.04, 0.04, 0.04), "1A1A22"),
        part("eye_r", "sphere", (0.08, 0.2, 0.36), (0.04, 0.04, 0.04), "1A1A22")],
        [{"path": SHARK, "scale": [0.5, 0.5, 0.5]},
         {"path": SHARK_JAWS, "position": [0, 0.2, 0.9], "rotation": [0, -90, 0]}], (0.3, 0.3, 1.1))
    turtle = animal([
        part("shell", "sphere", (0, 0.15, 0), (0.7, 0.28, 0.8), "3E9B4F"),
        part("plates", "sphere", (0, 0.2, 0), (0.5, 0.22, 0.6), "7CCB3E"),
        part("head", "sphere", (0, 0.14, 0.48), (0.2, 0.18, 0.22), "A8D88A"),
        part("eye_l", "sphere", (-0.06, 0.19, 0.56), (0.04, 0.04, 0.04), "1A1A22"),
        part("eye_r", "sphere", (0.06, 0.19, 0.56), (0.04, 0.04, 0.04), "1A1A22"),
        part("fin_fl", "capsule", (-0.4, 0.12, 0.2), (0.1, 0.22, 0.06), "A8D88A", rot=(0, 0, 70)),
        part("fin_fr", "capsule", (0.4, 0.12, 0.2), (0.1, 0.22, 0.06), "A8D88A", rot=(0, 0, -70)),
        part("fin_bl", "capsule", (-0.28, 0.1, -0.32), (0.08, 0.12, 0.05), "A8D88A", rot=(0, 0, 70)),
        part("fin_br", "capsule", (0.28, 0.1, -0.32), (0.08, 0.12, 0.05), "A8D88A", rot=(0, 0, -70))],
        [{"path": TURTLE, "scale": [4.5, 4.5, 4.5]},
         {"path": TURTLE_CHEST, "position": [0, 0.045, 0.06]},
         {"path": TURTLE_CHEST + "/R_FRONT_FIN_Joint2", "position": [0.09, -0.01, 0.0]}], (0.8, 0.35, 1.0))
    fish = animal([
        part("body", "sphere", (0, 0.12, 0), (0.14, 0.22, 0.4), "FF8A2A"),
        part("stripe", "sphere", (0, 0.12, 0.02), (0.145, 0.2, 0.08), "FFFFFF"),
        part("tail", "cube", (0, 0.12, -0.24), (0.02, 0.18, 0.1), "FF6A00"),
        part("eye_l", "sphere", (-0.06, 0.16, 0.13), (0.04, 0.04, 0.04), "1A1A22"),
        part("eye_r", "sphere", (0.06, 0.16, 0.13), (0.04, 0.04, 0.04), "1A1A22")],
        [{"path": FISH, "scale": [2.3, 2.3, 2.3]},
         {"path": FISH_SPINE, "position": [0, 0.06, 0.0]},
         {"path": FISH_HEAD, "position": [0, 0.0, 0.06]}], (0.16, 0.24, 0.5))
    dolphin = animal([
        part("body", "capsule", (0, 0.15, 0), (0.2, 0.45, 0.2), "6C8EBF", rot=(90, 0, 0)),
        part("belly", "capsule", (0, 0.1, 0.02), (0.14, 0.38, 0.12), "DCE6F2", rot=(90, 0, 0)),
        part("fin", "cube", (0, 0.3, -0.05), (0.03, 0.12, 0.12), "5A7AAB", rot=(-30, 0, 0)),
        part("tail", "cube", (0, 0.15, -0.48), (0.26, 0.03, 0.1), "5A7AAB")], [], (0.25, 0.3, 1.0))
    legs = [part("tentacle_%d" % i, "capsule", (round(0.14 * __import__("math").cos(i * 0.785), 3), 0.1,
                                                 round(0.14 * __import__("math").sin(i * 0.785), 3)),
                 (0.06, 0.14, 0.06), "B26BE8", rot=(round(50 * __import__("math").sin(i * 0.785), 1), 0,
                                                    round(-50 * __import__("math").cos(i * 0.785), 1)))
            for i in range(8)]
    octopus = animal([
        part("head", "sphere", (0, 0.32, 0), (0.34, 0.36, 0.34), "C77DFF"),
        part("eye_l", "sphere", (-0.07, 0.34, 0.15), (0.06, 0.07, 0.04), eye),
        part("eye_r", "sphere", (0.07, 0.34, 0.15), (0.06, 0.07, 0.04), eye),
        part("pupil_l", "sphere", (-0.07, 0.34, 0.17), (0.03, 0.035, 0.02), "1A1A22"),
        part("pupil_r", "sphere", (0.07, 0.34, 0.17), (0.03, 0.035, 0.02), "1A1A22")] + legs,
        [{"path": OCTOPUS, "scale": [4.25, 4.25, 4.25]},
         {"path": OCTOPUS_COG, "position": [0, 0.02, 0]},
         {"path": tentacle("L_Tentacle_A", 2), "position": [-0.03, 0.0, 0.02]},
         {"path": tentacle("L_Tentacle_B", 8), "position": [-0.03, 0.0, -0.02]},
         {"path": tentacle("R_Tentacle_A", 2), "position": [0.03, 0.0, 0.02]},
         {"path": tentacle("R_Tentacle_B", 7), "position": [0.03, 0.0, -0.02]}], (0.4, 0.5, 0.4), "Octopus")
    return {"shark": shark, "turtle": turtle, "fish": fish, "dolphin": dolphin, "octopus": octopus}


CRAB_RIG = {
    "joints": [{"path": "crab/crab_joints/animal_crab_rig_wip_01_grp_scale_joints", "scale": [1.25, 1.25, 1.25]},
               {"path": CRAB_BODY, "position": [0, 0.16, 0]},
               {"path": CRAB_HEAD + "/animal_crab_rig_wip_01_jnt_L_Ypper_Arm_01/animal_crab_rig_wip_01_jnt_L_LowerArm_01",
                "position": [-0.28, 0.0, 0.12]},
               {"path": CRAB_HEAD + "/animal_crab_rig_wip_01_jnt_R_Ypper_Arm_01/animal_crab_rig_wip_01_jnt_R_LowerArm_01",
                "position": [0.28, 0.0, 0.12]}],
    "animator": ANIMATORS + "Crab",
    "animatorOn": "crab",
}


def state(name, length=1.0, loop=True, transitions=()):
    return {"name": name, "length": length, "loop": loop, "transitions": list(transitions)}


def on(param, to, mode="If"):
    return {"to": to, "conditions": [{"parameter": param, "mode": mode}]}


CONTROLLERS = {
    "OceanCompanion": {"name": "OceanCompanion", "parameters": [
        {"name": n, "type": "Trigger"} for n in ("setting_basket_on_camera", "swim", "swim_with_basket", "drowning")] +
        [{"name": "swim_speed", "type": "Float"}],
        "layers": [{"name": "Base Layer", "defaultState": "swim", "states": [
            state("swim", 1.0, True, [on("setting_basket_on_camera", "setting_basket_on_camera"),
                                      on("swim_with_basket", "swim_with_basket"), on("drowning", "drowning")]),
            state("setting_basket_on_camera", 1.0, False, [on("swim", "swim"), on("swim_with_basket", "swim_with_basket"),
                                                           on("drowning", "drowning")]),
            state("swim_with_basket", 1.0, True, [on("setting_basket_on_camera", "setting_basket_on_camera"),
                                                  on("swim", "swim"), on("drowning", "drowning")]),
            state("drowning", 2.0, True, [on("swim", "swim"), on("swim_with_basket", "swim_with_basket")])]}]},
    "Crab": {"name": "Crab", "parameters": [{"name": "walking", "type": "Bool"}, {"name": "walk_speed", "type": "Float"}],
             "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
                 state("idle", 1.0, True, [on("walking", "walking")]),
                 state("walking", 0.6, True, [on("walking", "idle", "IfNot")])]}]},
    "Octopus": {"name": "Octopus", "parameters": [{"name": "idle", "type": "Trigger"}, {"name": "swim", "type": "Trigger"}],
                "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
                    state("idle", 1.0, True, [on("swim", "swim")]),
                    state("swim", 1.0, True, [on("idle", "idle")])]}]},
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")


def main():
    floor = sea_floor_pieces()
    worn = animal_pieces()
    for name, data in list(floor.items()) + list(worn.items()):
        write(os.path.join(GAME, name + ".json"), data)
        write(os.path.join(BUNDLE, name + ".prefab.json"), data)
    for name, data in worn.items():  # as the animals' littering fetches them
        write(os.path.join(GAME, "AssetBundle", "Residues", "Prefabs", name + ".json"), data)
        write(os.path.join(BUNDLE, "assetbundle", "residues", "prefabs", name + ".prefab.json"), data)
    write(os.path.join(GAME, "Underwater", "Model", "UNDERWATER.json"), environment())
    write(os.path.join(BUNDLE, "underwater", "model", "underwater.prefab.json"), environment())
    write(os.path.join(GAME, "underwater_basket.json"), basket())
    write(os.path.join(BUNDLE, "underwater_basket.prefab.json"), basket())
    for kind, data in animals().items():
        write(os.path.join(BUILT_IN, "Experiences", "Models", kind, "Models", kind + ".json"), data)
        write(os.path.join(SOURCE, "prefabs", "experiences", kind, kind + ".prefab.json"), data)
    crab_path = os.path.join(BUILT_IN, "Experiences", "Models", "crab", "Models", "crab.json")
    with open(crab_path, encoding="utf-8") as f:
        crab = json.load(f)
    crab.update(CRAB_RIG)
    write(crab_path, crab)
    write(os.path.join(SOURCE, "prefabs", "experiences", "crab", "crab.prefab.json"), crab)
    for name, data in CONTROLLERS.items():
        write(os.path.join(GAME, "Animators", name + ".json"), data)
    write(os.path.join(GAME, "Underwater", "Materials", "naturalist_underwater_sand_night.json"),
          {"name": "naturalist_underwater_sand_night", "shader": "Standard", "colors": {"_Color": hexc("3A4A7A")}})


if __name__ == "__main__":
    main()
