#!/usr/bin/env python3
"""The ecosystems game's content, from the engine's simple meshes ("Parts" templates,
src/util/scene/PartsTemplate.h, under the game's builder "EcosystemParts",
src/games/nature/K6_LNL_AEC/EcosystemTemplates.h): the five landscapes (the beach as
"context_beach" above the sea floor), the five floor materials, the bird, the camera's
animator and the nine animals the other games do not have, plus a picture of each of the
14 animals for its button. Written built-in under resources/AssetBundle/ and as bundle
content under resources/AssetBundlesSource/activities/k6_lnl_aec/ (every animal's template
under models/<id>/models/<id>, as the game asks for "<id>/Models/<id>").
"""
import json
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from recycling_content import hexc, part  # noqa: E402

ROOT = style.RESOURCES
BUILT_IN = os.path.join(ROOT, "AssetBundle")
GAME = os.path.join(BUILT_IN, "K6_LNL_AEC")
MODELS = os.path.join(BUILT_IN, "Experiences", "Models")
BUNDLE = os.path.join(ROOT, "AssetBundlesSource", "activities", "k6_lnl_aec")
ICONS = "AssetBundle/UI/Experiences/Animals"

ANIMALS = ["lizard", "rabbit", "wolf", "elephant", "lion", "giraffe", "rhino", "zebra", "monkey", "frog", "turtle",
           "dolphin", "penguin", "sealion"]
NEW = ["lizard", "rabbit", "lion", "rhino", "zebra", "monkey", "frog", "penguin", "sealion"]

EYE, PUPIL = "FFFFFF", "2A2A3A"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def eyes(x, y, z, r=0.035):
    """A pair of eyes on both sides of a head at (x, y), z apart from its middle."""
    out = []
    for side in (-1, 1):
        out.append(part("eye", "sphere", (x, y, side * z), (r * 2, r * 2, r * 1.2), EYE,
                        parts=[part("pupil", "sphere", (0.2, 0, side * 0.35), (0.55, 0.6, 0.5), PUPIL)]))
    return out


def legs(colour, xs, zs, h, r=0.05):
    return [part("leg", "cylinder", (x, h / 2, z), (r * 2, h / 2, r * 2), colour) for x in xs for z in zs]


def quadruped(body, length, height, leg, head, extra=(), head_colour=None):
    """Along X with its head at +X, standing on the origin, seen from the side by the camera."""
    top = leg + height / 2
    hx, hy = length / 2 + head * 0.6, top + height * 0.35
    hc = head_colour or body
    parts = [part("body", "sphere", (0, top, 0), (length, height, height * 0.9), body),
             part("head", "sphere", (hx, hy, 0), (head * 2, head * 1.8, head * 1.7), hc)]
    parts += legs(body, (-length * 0.3, length * 0.3), (-height * 0.22, height * 0.22), leg + 0.02)
    parts += eyes(hx + head * 0.35, hy + head * 0.3, head * 0.62)
    parts += list(extra)
    return parts, top + height / 2


def lion():
    mane = "B5651D"
    extra = [part("mane", "sphere", (0.33, 0.44, 0), (0.3, 0.34, 0.32), mane),
             part("muzzle", "sphere", (0.48, 0.4, 0), (0.1, 0.08, 0.1), "FFE3A8"),
             part("tail", "cylinder", (-0.34, 0.36, 0), (0.04, 0.14, 0.04), "E8A94A", rot=(0, 0, 60)),
             part("tuft", "sphere", (-0.46, 0.3, 0), (0.07, 0.07, 0.07), mane)]
    p, _ = quadruped("E8A94A", 0.56, 0.26, 0.2, 0.13, extra)
    return p


def zebra():
    stripes = [part("stripe", "cube", (x, 0.4, 0), (0.035, 0.24, 0.25), "2A2A3A") for x in (-0.18, -0.08, 0.02, 0.12)]
    extra = stripes + [part("mane", "cube", (0.28, 0.55, 0), (0.14, 0.05, 0.04), "2A2A3A", rot=(0, 0, -30)),
                       part("nose", "sphere", (0.46, 0.44, 0), (0.09, 0.08, 0.09), "3A3A4A")]
    p, _ = quadruped("F4F4F4", 0.52, 0.24, 0.26, 0.11, extra)
    return p


def rhino():
    extra = [part("horn", "cylinder", (0.5, 0.44, 0), (0.05, 0.06, 0.05), "EDE6D6", rot=(0, 0, -20)),
             part("ear", "sphere", (0.34, 0.5, 0.06), (0.04, 0.07, 0.03), "8E8E9A"),
             part("ear", "sphere", (0.34, 0.5, -0.06), (0.04, 0.07, 0.03), "8E8E9A")]
    p, _ = quadruped("9E9EAA", 0.6, 0.3, 0.14, 0.14, extra)
    return p


def rabbit():
    extra = [part("ear", "capsule", (0.18, 0.42, 0.04), (0.05, 0.11, 0.04), "D9CFC6", rot=(0, 0, -10)),
             part("ear", "capsule", (0.18, 0.42, -0.04), (0.05, 0.11, 0.04), "D9CFC6", rot=(0, 0, -10)),
             part("tail", "sphere", (-0.17, 0.17, 0), (0.08, 0.08, 0.08), "FFFFFF")]
    p, _ = quadruped("D9CFC6", 0.3, 0.2, 0.06, 0.09, extra)
    return p


def lizard():
    body = "6DBE45"
    parts = [part("body", "sphere", (0, 0.05, 0), (0.4, 0.08, 0.14), body),
             part("head", "sphere", (0.24, 0.06, 0), (0.14, 0.07, 0.1), body),
             part("tail", "capsule", (-0.32, 0.04, 0), (0.05, 0.2, 0.05), "5AA83A", rot=(0, 0, 90)),
             part("back", "sphere", (0, 0.08, 0), (0.28, 0.05, 0.1), "F6C600")]
    parts += legs(body, (-0.1, 0.1), (-0.07, 0.07), 0.04, 0.025)
    parts += eyes(0.27, 0.09, 0.04, 0.022)
    return parts


def frog():
    body = "3CC35A"
    parts = [part("body", "sphere", (0, 0.09, 0), (0.22, 0.16, 0.22), body),
             part("belly", "sphere", (0.04, 0.08, 0), (0.16, 0.12, 0.18), "C8F2A0"),
             part("leg", "sphere", (-0.06, 0.04, 0.1), (0.14, 0.06, 0.08), body),
             part("leg", "sphere", (-0.06, 0.04, -0.1), (0.14, 0.06, 0.08), body),
             part("mouth", "cube", (0.1, 0.1, 0), (0.02, 0.012, 0.12), "2A2A3A")]
    for side in (-1, 1):
        parts.append(part("eye", "sphere", (0.05, 0.19, side * 0.06), (0.07, 0.07, 0.07), EYE,
                          parts=[part("pupil", "sphere", (0.2, 0.1, side * 0.3), (0.5, 0.5, 0.5), PUPIL)]))
    return parts


def monkey():
    fur, face = "8B5A2B", "F1C79A"
    parts = [part("body", "sphere", (0, 0.2, 0), (0.24, 0.3, 0.22), fur),
             part("belly", "sphere", (0.02, 0.19, 0), (0.16, 0.22, 0.2), face),
             part("head", "sphere", (0, 0.43, 0), (0.2, 0.19, 0.19), fur),
             part("face", "sphere", (0.05, 0.42, 0), (0.14, 0.13, 0.16), face),
             part("ear", "sphere", (-0.01, 0.45, 0.11), (0.06, 0.07, 0.04), face),
             part("ear", "sphere", (-0.01, 0.45, -0.11), (0.06, 0.07, 0.04), face),
             part("arm", "capsule", (0.06, 0.22, 0.12), (0.05, 0.1, 0.05), fur, rot=(0, 0, -30)),
             part("arm", "capsule", (0.06, 0.22, -0.12), (0.05, 0.1, 0.05), fur, rot=(0, 0, -30)),
             part("leg", "sphere", (0.05, 0.05, 0.07), (0.12, 0.08, 0.08), fur),
             part("leg", "sphere", (0.05, 0.05, -0.07), (0.12, 0.08, 0.08), fur),
             part("tail", "capsule", (-0.14, 0.2, 0), (0.03, 0.14, 0.03), fur, rot=(0, 0, 40))]
    parts += eyes(0.08, 0.45, 0.045, 0.022)
    return parts


def penguin():
    parts = [part("body", "capsule", (0, 0.24, 0), (0.24, 0.22, 0.22), "2A2A3A"),
             part("belly", "capsule", (0.0, 0.23, 0.05), (0.18, 0.18, 0.16), "FFFFFF"),
             part("beak", "sphere", (0, 0.37, 0.13), (0.05, 0.03, 0.08), "FFB02E"),
             part("wing", "capsule", (0.12, 0.24, 0), (0.04, 0.12, 0.08), "2A2A3A", rot=(0, 0, 15)),
             part("wing", "capsule", (-0.12, 0.24, 0), (0.04, 0.12, 0.08), "2A2A3A", rot=(0, 0, -15)),
             part("foot", "sphere", (0.05, 0.01, 0.05), (0.08, 0.03, 0.1), "FFB02E"),
             part("foot", "sphere", (-0.05, 0.01, 0.05), (0.08, 0.03, 0.1), "FFB02E")]
    for side in (-1, 1):
        parts.append(part("eye", "sphere", (side * 0.045, 0.4, 0.1), (0.045, 0.045, 0.03), EYE,
                          parts=[part("pupil", "sphere", (0, 0, 0.3), (0.55, 0.55, 0.5), PUPIL)]))
    return parts


def sealion():
    skin = "6E5A4E"
    parts = [part("body", "sphere", (0, 0.16, 0), (0.24, 0.3, 0.5), skin, rot=(-25, 0, 0)),
             part("neck", "sphere", (0, 0.32, 0.12), (0.16, 0.2, 0.16), skin),
             part("head", "sphere", (0, 0.43, 0.16), (0.15, 0.13, 0.17), skin),
             part("nose", "sphere", (0, 0.41, 0.25), (0.06, 0.05, 0.06), "3A2E28"),
             part("flipper", "cube", (0.14, 0.04, 0.1), (0.14, 0.02, 0.08), skin, rot=(0, 30, 0)),
             part("flipper", "cube", (-0.14, 0.04, 0.1), (0.14, 0.02, 0.08), skin, rot=(0, -30, 0)),
             part("tail", "cube", (0, 0.03, -0.28), (0.18, 0.02, 0.08), skin)]
    for side in (-1, 1):
        parts.append(part("eye", "sphere", (side * 0.045, 0.46, 0.22), (0.035, 0.035, 0.025), PUPIL))
    return parts


def dolphin():
    blue, belly = "5AA9E6", "D5ECFA"
    parts = [part("body", "capsule", (0, 0.25, 0), (0.26, 0.42, 0.24), blue, rot=(0, 0, 90)),
             part("belly", "capsule", (0.02, 0.2, 0), (0.18, 0.34, 0.2), belly, rot=(0, 0, 90)),
             part("snout", "capsule", (0.44, 0.23, 0), (0.08, 0.1, 0.08), blue, rot=(0, 0, 90)),
             part("fin", "cube", (0, 0.42, 0), (0.14, 0.14, 0.03), blue, rot=(0, 0, 35)),
             part("flipper", "cube", (0.12, 0.13, 0.12), (0.14, 0.02, 0.1), blue, rot=(0, 30, -20)),
             part("flipper", "cube", (0.12, 0.13, -0.12), (0.14, 0.02, 0.1), blue, rot=(0, -30, -20)),
             part("tail", "cube", (-0.44, 0.26, 0), (0.08, 0.03, 0.3), blue)]
    parts += eyes(0.34, 0.29, 0.1, 0.025)
    return parts


BUILDERS = {"lion": lion, "zebra": zebra, "rhino": rhino, "rabbit": rabbit, "lizard": lizard, "frog": frog,
            "monkey": monkey, "penguin": penguin, "sealion": sealion}


def extent(parts):
    """A collider box around the parts' centres and scales (enough for a touch box)."""
    lo, hi = [9.0] * 3, [-9.0] * 3
    for p in parts:
        for k in range(3):
            lo[k] = min(lo[k], p["position"][k] - p["scale"][k] / 2)
            hi[k] = max(hi[k], p["position"][k] + p["scale"][k] / 2)
    return [round(h - l, 3) for l, h in zip(lo, hi)], [round((h + l) / 2, 3) for l, h in zip(lo, hi)]


def animal(parts):
    size, centre = extent(parts)
    return {"prefab": "Parts", "collider": "box", "colliderSize": size, "colliderCenter": centre, "parts": parts}


# Landscapes: the ecosystem at the origin, the camera 5.5 ahead looking back along -Z.
def tree(name, x, z, trunk, crown, h, r, flat=0.6):
    return part(name, "cylinder", (x, h / 2, z), (0.25 * h / 3, h / 2, 0.25 * h / 3), trunk,
                parts=[part("crown", "sphere", (0, 1.0 + flat * 0.3, 0), (r * 12 / h, r * 12 / h * flat, r * 12 / h), crown)])


def savanna():
    parts = [part("hill_%d" % i, "sphere", (x, 0, z), (s * 3, s, s * 2), c)
             for i, (x, z, s, c) in enumerate([(-25, -60, 9, "D9A85B"), (18, -70, 12, "CF9E52"), (0, -90, 14, "C89448")])]
    for i, (x, z, h) in enumerate([(-3.2, -1.5, 3.0), (4.5, -6, 3.6), (-8, -14, 4), (10, -20, 4.4), (-14, -28, 4.6),
                                   (2.5, -30, 4)]):
        parts.append(tree("acacia_%d" % i, x, z, "7A5230", "7FA33A", h, 1.4, 0.35))
    for i, (x, z) in enumerate([(-1.6, 1.2), (1.8, 0.8), (-2.5, -3), (3, -2.5), (0.8, -5), (-5, -6), (6, -10)]):
        parts.append(part("grass_%d" % i, "sphere", (x, 0.08, z), (0.7, 0.3, 0.5), "D8C04A"))
    parts.append(part("rock", "sphere", (2.2, 0.1, 1.8), (0.6, 0.35, 0.5), "A58A6A"))
    return {"prefab": "EcosystemParts", "parts": parts}


def tundra():
    parts = [part("floe", "cylinder", (0, -0.2, 2.2), (4.2, 0.2, 3.2), "F4FAFF"),
             part("floe_edge", "cylinder", (0, -0.3, 2.2), (4.4, 0.12, 3.4), "BFE3F7"),
             part("snow", "sphere", (1.4, 0, 2.6), (1.0, 0.4, 0.8), "FFFFFF")]
    for i, (x, z, w, h) in enumerate([(-6, -8, 3, 2.5), (7, -12, 4, 3.5), (-12, -22, 5, 4.5), (3, -30, 6, 5),
                                      (15, -28, 4, 3), (-2, -14, 2, 1.6)]):
        parts.append(part("iceberg_%d" % i, "cube", (x, h / 2 - 0.42, z), (w, h, w * 0.8), "E6F4FF", rot=(0, 20 * i, 0),
                          parts=[part("top", "sphere", (0, 0.5, 0), (1.1, 0.4, 1.1), "FFFFFF")]))
    for i, (x, z, s) in enumerate([(-30, -80, 20), (25, -90, 26), (0, -110, 30)]):
        parts.append(part("mountain_%d" % i, "sphere", (x, 0, z), (s * 1.6, s, s), "D4E6F7"))
    return {"prefab": "EcosystemParts", "parts": parts}


def jungle():
    parts = []
    for i, (x, z, h) in enumerate([(-2.6, 0.5, 4.5), (2.8, -0.5, 5), (-4.5, -4, 6), (5, -5, 5.5), (-1.2, -7, 6.5),
                                   (1.8, -10, 7), (-7, -11, 6), (8, -13, 7), (-3, -16, 7.5), (4, -20, 8)]):
        parts.append(tree("tree_%d" % i, x, z, "5B3A1E", ["2E8B3A", "1F7A34", "3FA34A"][i % 3], h, 2.0, 0.8))
    for i, (x, z) in enumerate([(-1.4, 2.2), (1.5, 2.0), (-2.2, -1.5), (2.4, -2.5), (0.2, -4), (-0.8, 1.2)]):
        parts.append(part("bush_%d" % i, "sphere", (x, 0.25, z), (1.1, 0.7, 0.9), ["3DB54A", "2FA040", "58C45A"][i % 3]))
    for i, (x, z, c) in enumerate([(-1.0, 2.6, "FF64C2"), (1.1, 2.4, "FFC82E"), (0.4, 1.0, "FF4953")]):
        parts.append(part("flower_%d" % i, "sphere", (x, 0.3, z), (0.18, 0.14, 0.18), c))
    for i, (x, z) in enumerate([(-2.2, 0.2), (2.4, -1)]):
        parts.append(part("vine_%d" % i, "cylinder", (x, 2.6, z), (0.05, 1.3, 0.05), "4C8A2E"))
    return {"prefab": "EcosystemParts", "parts": parts}


def beach_and_underwater():
    beach = part("context_beach", None, (0, 0, 0), (1, 1, 1), "FFFFFF", parts=[
        part("sand", "cube", (0, -0.6, 1.5), (9, 1.2, 5), "F2DCA0"),
        part("sand_far", "cube", (0, -1.2, -4), (14, 1.2, 7), "E8D08E"),
        part("palm", "cylinder", (-2.8, 1.4, 0.2), (0.22, 1.6, 0.22), "A47444", rot=(0, 0, -8),
             parts=[part("leaves", "sphere", (0, 1.0, 0), (9, 1.6, 9), "3FB54A")]),
        part("palm2", "cylinder", (3.2, 1.2, -1.5), (0.2, 1.4, 0.2), "A47444", rot=(0, 0, 10),
             parts=[part("leaves", "sphere", (0, 1.0, 0), (9, 1.6, 9), "48C058")]),
        part("shell", "sphere", (1.2, 0.02, 2.8), (0.2, 0.1, 0.16), "FF9ECF"),
        part("starfish", "cylinder", (-1.0, 0.01, 3.0), (0.28, 0.01, 0.28), "FF8A2A"),
    ])
    del beach["mesh"]
    seabed = [part("seabed", "cube", (0, -23.0, -8), (40, 0.8, 40), "E2C98E")]
    # Behind the sea animals (z -3): the camera dives to about z 1.5.
    for i, (x, z, h, c) in enumerate([(-2.4, -6, 1.6, "2FBF71"), (2.2, -8, 2.0, "00D593"), (-4, -11, 2.4, "7CCB3E"),
                                      (4.5, -13, 1.8, "2FBF71"), (-1, -16, 2.6, "00A878"), (1.4, -5, 1.0, "58C45A")]):
        seabed.append(part("weed_%d" % i, "capsule", (x, -22.6 + h / 2, z), (0.18, h / 2, 0.18), c))
    for i, (x, z, c) in enumerate([(-1.6, -4.5, "FF64C2"), (1.8, -6, "FF8A2A"), (-3, -9, "FFC82E"), (3, -10, "E83EFD")]):
        seabed.append(part("coral_%d" % i, "sphere", (x, -22.4, z), (0.7, 0.5, 0.6), c))
    for i, (x, z, s) in enumerate([(-6, -18, 3), (7, -20, 4), (0, -26, 5)]):
        seabed.append(part("rock_%d" % i, "sphere", (x, -22.6 + s * 0.2, z), (s * 1.4, s * 0.8, s), "6E6A80"))
    return {"prefab": "EcosystemParts", "parts": [beach] + seabed}


def desert():
    parts = [part("dune_%d" % i, "sphere", (x, 0, z), (s * 2.6, s * 0.7, s * 1.6), c)
             for i, (x, z, s, c) in enumerate([(-9, -12, 6, "EBC27A"), (10, -18, 8, "E5B76B"), (-2, -30, 10, "F0C985"),
                                               (18, -40, 12, "E0B065"), (-20, -45, 14, "E8BE76")])]
    for i, (x, z, h) in enumerate([(-2.6, 0.4, 1.6), (3.2, -2.2, 2.2), (-5, -7, 2.6), (6, -9, 2)]):
        arm = h * 0.28
        parts.append(part("cactus_%d" % i, "capsule", (x, h / 2, z), (0.4, h / 2, 0.4), "4FA34A", parts=[
            part("arm", "capsule", (0.9, 0.15, 0), (0.6, arm / h * 2, 0.6), "4FA34A", rot=(0, 0, -20)),
            part("arm", "capsule", (-0.9, 0.35, 0), (0.6, arm / h * 2, 0.6), "4FA34A", rot=(0, 0, 20))]))
    for i, (x, z, s) in enumerate([(1.8, 1.6, 0.6), (-1.6, -1.5, 0.9), (4, -5, 1.4)]):
        parts.append(part("rock_%d" % i, "sphere", (x, s * 0.2, z), (s, s * 0.6, s * 0.8), "C0744A"))
    return {"prefab": "EcosystemParts", "parts": parts}


def bird():
    return {"prefab": "EcosystemParts", "birdFly": {"maxAbsDistance": [9, 1.5, 0], "duration": 6},
            "parts": [part("body", "sphere", (0, 0, 0), (0.5, 0.22, 0.22), "FFFFFF"),
                      part("head", "sphere", (0.26, 0.06, 0), (0.16, 0.15, 0.15), "FFFFFF"),
                      part("beak", "sphere", (0.37, 0.05, 0), (0.1, 0.04, 0.04), "FFB02E"),
                      part("wing", "cube", (0, 0.05, 0.25), (0.22, 0.02, 0.4), "E6E6EE", rot=(-15, 0, 0)),
                      part("wing", "cube", (0, 0.05, -0.25), (0.22, 0.02, 0.4), "E6E6EE", rot=(15, 0, 0))]}


MATERIALS = {
    "Savanna/Materials/naturalist_savanna_floor2": "D9B865",
    "Tundra/Materials/naturalist_ice": "9FD3EE",
    "Jungle/Materials/naturalist_jungle_floor": "4E7A2E",
    "Materials/context_beach_water": "2FA3D6",
    "Desert/Materials/naturalist_desert_sand_2": "F0CD8A",
}


def trigger(t):
    return {"parameter": t, "mode": "If"}


CAMERA_ANIMATOR = {
    "name": "EcosystemCamera",
    "parameters": [{"name": "underwater_in", "type": "Trigger"}, {"name": "underwater_out", "type": "Trigger"},
                   {"name": "preview_nature", "type": "Bool"}],
    "layers": [{"name": "Base Layer", "defaultState": "abovewater", "states": [
        {"name": "abovewater", "length": 1.0, "loop": True,
         "transitions": [{"to": "underwater", "conditions": [trigger("underwater_in")]}]},
        {"name": "underwater", "length": 1.0, "loop": True,
         "transitions": [{"to": "abovewater", "conditions": [trigger("underwater_out")]}]}]}],
}


# The buttons' pictures: each animal's face on a soft round of its ecosystem's colour.
ECO_COLOUR = {"lizard": "FFE3B0", "rabbit": "FFE3B0", "wolf": "FFE3B0", "elephant": "FFE7B8", "lion": "FFE7B8",
              "giraffe": "FFE7B8", "rhino": "FFE7B8", "zebra": "FFE7B8", "monkey": "D4F2CF", "frog": "D4F2CF",
              "turtle": "CDEEFF", "dolphin": "CDEEFF", "penguin": "E6F0FF", "sealion": "E6F0FF"}


def rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def face_eyes(c, y, dx, r=14):
    for x in (128 - dx, 128 + dx):
        c.disc(x, y, r, rgb(EYE), outline=rgb(PUPIL), width=3)
        c.disc(x + 2, y + 2, r * 0.5, rgb(PUPIL))
        c.disc(x - 2, y - 3, r * 0.2, rgb(EYE))


def icon(name):
    c = style.Canvas(256, 256)
    c.disc(128, 128, 120, rgb(ECO_COLOUR[name]))
    ink = rgb("3A3A4A")
    if name == "lion":
        for k in range(12):
            a = k * math.pi / 6
            c.disc(128 + 70 * math.cos(a), 132 + 70 * math.sin(a), 34, rgb("B5651D"))
        c.disc(128, 132, 66, rgb("E8A94A"), outline=style.darker(rgb("E8A94A")))
        c.ellipse((98, 140, 158, 190), rgb("FFE3A8"))
        c.disc(128, 150, 10, ink)
        face_eyes(c, 116, 26)
    elif name == "elephant":
        c.disc(60, 120, 48, rgb("B9C8DC"), outline=style.darker(rgb("B9C8DC")))
        c.disc(196, 120, 48, rgb("B9C8DC"), outline=style.darker(rgb("B9C8DC")))
        c.disc(128, 118, 62, rgb("8FA3BF"), outline=style.darker(rgb("8FA3BF")))
        c.rounded((112, 140, 144, 228), 16, rgb("8FA3BF"), outline=style.darker(rgb("8FA3BF")))
        face_eyes(c, 108, 28)
    elif name == "giraffe":
        c.rounded((104, 150, 152, 250), 20, rgb("F6C600"), outline=style.darker(rgb("F6C600")))
        c.line([(104, 40), (100, 18)], rgb("B06A2A"), 8)
        c.line([(152, 40), (156, 18)], rgb("B06A2A"), 8)
        c.disc(128, 100, 58, rgb("F6C600"), outline=style.darker(rgb("F6C600")))
        for x, y in ((100, 70), (160, 86), (120, 190), (140, 220)):
            c.disc(x, y, 10, rgb("B06A2A"))
        c.ellipse((96, 120, 160, 160), rgb("FFE08A"))
        face_eyes(c, 92, 24)
    elif name == "zebra":
        c.rounded((70, 40, 186, 220), 56, rgb("F4F4F4"), outline=rgb("8B8B8B"))
        for y in (70, 100, 130):
            c.line([(76, y), (110, y + 8)], ink, 9)
            c.line([(180, y), (146, y + 8)], ink, 9)
        c.ellipse((92, 160, 164, 216), rgb("3A3A4A"))
        face_eyes(c, 116, 30)
    elif name == "rhino":
        c.disc(128, 132, 70, rgb("9E9EAA"), outline=style.darker(rgb("9E9EAA")))
        c.polygon([(112, 150), (144, 150), (128, 70)], rgb("EDE6D6"), outline=style.darker(rgb("EDE6D6")), width=3)
        c.disc(80, 80, 18, rgb("9E9EAA"), outline=style.darker(rgb("9E9EAA")))
        c.disc(176, 80, 18, rgb("9E9EAA"), outline=style.darker(rgb("9E9EAA")))
        face_eyes(c, 120, 40, 11)
    elif name == "monkey":
        c.disc(56, 124, 28, rgb("F1C79A"), outline=style.darker(rgb("8B5A2B")))
        c.disc(200, 124, 28, rgb("F1C79A"), outline=style.darker(rgb("8B5A2B")))
        c.disc(128, 124, 70, rgb("8B5A2B"), outline=style.darker(rgb("8B5A2B")))
        c.ellipse((78, 96, 178, 196), rgb("F1C79A"))
        c.line([(110, 170), (128, 178), (146, 170)], ink, 5)
        face_eyes(c, 124, 22)
    elif name == "frog":
        c.ellipse((48, 96, 208, 214), rgb("3CC35A"))
        c.ellipse((84, 150, 172, 200), rgb("C8F2A0"))
        c.line([(96, 160), (128, 170), (160, 160)], ink, 5)
        for x in (88, 168):
            c.disc(x, 92, 30, rgb("3CC35A"), outline=style.darker(rgb("3CC35A")))
        face_eyes(c, 92, 40, 17)
    elif name == "turtle":
        c.disc(128, 70, 36, rgb("8FD16A"), outline=style.darker(rgb("8FD16A")))
        c.ellipse((52, 96, 204, 220), rgb("3E9B4F"))
        for x, y in ((100, 136), (156, 136), (128, 180)):
            c.disc(x, y, 22, rgb("7CCB3E"))
        face_eyes(c, 66, 16, 9)
    elif name == "dolphin":
        c.ellipse((40, 90, 216, 190), rgb("5AA9E6"))
        c.polygon([(120, 96), (150, 40), (160, 100)], rgb("5AA9E6"))
        c.ellipse((190, 130, 240, 156), rgb("5AA9E6"))
        c.ellipse((70, 140, 190, 186), rgb("D5ECFA"))
        c.disc(176, 124, 10, rgb(PUPIL))
        c.disc(173, 121, 3, rgb(EYE))
    elif name == "penguin":
        c.ellipse((70, 30, 186, 236), rgb("2A2A3A"))
        c.ellipse((90, 80, 166, 226), rgb("FFFFFF"))
        c.polygon([(112, 112), (144, 112), (128, 140)], rgb("FFB02E"))
        face_eyes(c, 90, 20, 11)
    elif name == "sealion":
        c.ellipse((66, 40, 190, 200), rgb("6E5A4E"))
        c.ellipse((96, 130, 160, 180), rgb("8E7A6E"))
        c.disc(128, 140, 11, rgb("2A2017"))
        for dx in (-1, 1):
            c.line([(128 + dx * 20, 150), (128 + dx * 60, 146)], ink, 3)
        face_eyes(c, 104, 28, 12)
    elif name == "lizard":
        c.ellipse((40, 104, 216, 184), rgb("6DBE45"))
        c.ellipse((160, 110, 236, 170), rgb("6DBE45"))
        c.line([(60, 150), (20, 200)], rgb("5AA83A"), 16)
        c.ellipse((80, 120, 160, 150), rgb("F6C600"))
        c.disc(206, 126, 10, rgb(EYE), outline=rgb(PUPIL), width=3)
        c.disc(208, 128, 5, rgb(PUPIL))
    elif name == "rabbit":
        c.rounded((82, 16, 114, 120), 16, rgb("D9CFC6"), outline=style.darker(rgb("D9CFC6")))
        c.rounded((142, 16, 174, 120), 16, rgb("D9CFC6"), outline=style.darker(rgb("D9CFC6")))
        c.disc(128, 150, 64, rgb("D9CFC6"), outline=style.darker(rgb("D9CFC6")))
        c.disc(128, 168, 9, rgb("FF9ECF"))
        face_eyes(c, 140, 24, 12)
    elif name == "wolf":
        c.polygon([(70, 40), (110, 90), (60, 110)], rgb("8A7462"))
        c.polygon([(186, 40), (146, 90), (196, 110)], rgb("8A7462"))
        c.disc(128, 130, 64, rgb("8A7462"), outline=style.darker(rgb("8A7462")))
        c.ellipse((100, 140, 156, 200), rgb("D8DCE4"))
        c.disc(128, 156, 10, ink)
        face_eyes(c, 116, 26, 12)
    return c


def main():
    for name, data in [("SAVANNA", savanna()), ("TUNDRA", tundra()), ("JUNGLE", jungle()),
                       ("BEACH_AND_UNDERWATER", beach_and_underwater()), ("DESERT", desert()), ("bird", bird())]:
        write(os.path.join(GAME, name + ".json"), data)
        write(os.path.join(BUNDLE, name.lower() + ".prefab.json"), data)
    for path, colour in MATERIALS.items():
        write(os.path.join(GAME, path + ".json"),
              {"name": os.path.basename(path), "shader": "Standard", "colors": {"_Color": hexc(colour)}})
    write(os.path.join(GAME, "Animators", "EcosystemCamera.json"), CAMERA_ANIMATOR)
    for name, build in BUILDERS.items():
        write(os.path.join(MODELS, name, "Models", name + ".json"), animal(build()))
    # The ocean's dolphin swims along its length; this game's leaps beside the camera.
    write(os.path.join(GAME, "dolphin", "Models", "dolphin.json"), animal(dolphin()))
    for name in ANIMALS:
        models = os.path.join(BUNDLE, "models", name, "models")
        os.makedirs(models, exist_ok=True)
        own = os.path.join(GAME, name, "Models", name + ".json")
        source = own if os.path.exists(own) else os.path.join(MODELS, name, "Models", name + ".json")
        shutil.copyfile(source, os.path.join(models, name + ".prefab.json"))
        icon(name).save("%s/icon_naturalist_animal_%s" % (ICONS, name))
        os.makedirs(os.path.join(BUNDLE, "icons"), exist_ok=True)
        shutil.copyfile(os.path.join(ROOT, ICONS, "icon_naturalist_animal_%s.png" % name),
                        os.path.join(BUNDLE, "icons", "icon_naturalist_animal_%s.png" % name))


if __name__ == "__main__":
    main()
