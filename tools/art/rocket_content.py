"""The rocket's object templates and picture (PK3_GME_RKT), for the game's "RocketPart"
builder: the rocket "Ship" (a body along its local z with a nose, fins, a window and a nozzle
"particles" that the builder gives the exhaust), the ring to fly through "Ring" (a gold torus
facing its local z), the path marker "NumberCircle" (a disc "Quad" facing the view with its 3D
number, tiny: the game scales it by the sphere's radius), the four drifting space objects
"space_meteor_a", "space_meteor_b", "space_planet_a", "space_planet_b", and the play button.
Written into the bundle folder activities/pk3_gme_rkt/ and the same files into the built-in
AssetBundle/Space/."""
import json
import math
import os
import shutil

from style import Canvas, GREEN, RESOURCES, WHITE, darker

BUNDLE = "AssetBundlesSource/activities/pk3_gme_rkt"
BUILT_IN = "AssetBundle/Space"

RED = [0.93, 0.25, 0.28, 1]
HULL = [0.95, 0.95, 0.98, 1]
GOLD = [1.0, 0.78, 0.18, 1]
ROCK = [0.55, 0.47, 0.42, 1]
ROCK_DARK = [0.42, 0.36, 0.33, 1]


def r4(v):
    return [round(x, 4) for x in v]


def torus_xy(major, minor, around=24, tube=6):
    """A ring about the local z axis: its corners and triangles, both faces drawn."""
    vertices, triangles = [], []
    for i in range(around):
        a = 2 * math.pi * i / around
        for j in range(tube):
            b = 2 * math.pi * j / tube
            r = major + minor * math.cos(b)
            vertices.append(r4([r * math.cos(a), r * math.sin(a), minor * math.sin(b)]))
    for i in range(around):
        for j in range(tube):
            a = i * tube + j
            b = ((i + 1) % around) * tube + j
            c = ((i + 1) % around) * tube + (j + 1) % tube
            d = i * tube + (j + 1) % tube
            triangles += [a, b, c, a, c, d]
    return vertices, triangles


def cone(radius, height, sides=12):
    """A cone on the xz plane pointing up y."""
    vertices = [[0, height, 0], [0, 0, 0]]
    for i in range(sides):
        a = 2 * math.pi * i / sides
        vertices.append(r4([radius * math.cos(a), 0, radius * math.sin(a)]))
    triangles = []
    for i in range(sides):
        p, q = 2 + i, 2 + (i + 1) % sides
        triangles += [0, q, p, 1, p, q]
    return vertices, triangles


def templates():
    nose_v, nose_t = cone(0.5, 0.8)
    # Nose along +z and top (the window) along +y: the game hangs it so that the nose leads
    # the way it flies and the top faces the view.
    ship = {"prefab": "RocketPart", "parts": [{"name": "hull", "scale": [2.6, 2.6, 2.6], "parts": [
        {"name": "body", "mesh": "cylinder", "rotation": [90, 0, 0], "scale": [1.0, 0.9, 1.0], "color": HULL},
        {"name": "nose", "mesh": "own", "position": [0, 0, 0.9], "rotation": [90, 0, 0], "vertices": nose_v,
         "triangles": nose_t, "color": RED},
        {"name": "window", "mesh": "sphere", "position": [0, 0.42, 0.3], "scale": [0.38, 0.2, 0.38],
         "color": [0.35, 0.75, 1.0, 1]},
        {"name": "fin_left", "mesh": "cube", "position": [-0.6, 0, -0.65], "scale": [0.5, 0.08, 0.6], "color": RED},
        {"name": "fin_right", "mesh": "cube", "position": [0.6, 0, -0.65], "scale": [0.5, 0.08, 0.6], "color": RED},
        {"name": "fin_low", "mesh": "cube", "position": [0, -0.6, -0.65], "scale": [0.08, 0.5, 0.6], "color": RED},
        {"name": "particles", "position": [0, 0, -1.0], "rotation": [0, 180, 0]},
    ]}]}
    ring_v, ring_t = torus_xy(1.8, 0.14)
    ring = {"prefab": "RocketPart", "parts": [
        {"name": "torus", "mesh": "own", "vertices": ring_v, "triangles": ring_t, "color": GOLD,
         "emission": [0, 0, 0, 1]}]}
    marker = {"prefab": "RocketPart", "parts": [
        {"name": "Quad", "mesh": "cylinder", "rotation": [90, 0, 0], "scale": [0.09, 0.002, 0.09],
         "color": [0.25, 0.55, 1.0, 1]},
        {"name": "rim", "mesh": "cylinder", "position": [0, 0, 0.001], "rotation": [90, 0, 0],
         "scale": [0.1, 0.001, 0.1], "color": WHITE_F},
        {"name": "label", "text": "1", "position": [0, 0, -0.012], "rotation": [0, 180, 0], "characterSize": 0.008,
         "fontSize": 96,
         "textColor": [1, 1, 1, 1]},
    ]}
    meteor_a = {"prefab": "RocketPart", "parts": [
        {"name": "rock", "mesh": "sphere", "scale": [1.2, 0.9, 1.0], "color": ROCK},
        {"name": "bump", "mesh": "sphere", "position": [0.4, 0.3, 0.1], "scale": [0.6, 0.5, 0.6], "color": ROCK_DARK},
    ]}
    meteor_b = {"prefab": "RocketPart", "parts": [
        {"name": "rock", "mesh": "sphere", "scale": [0.8, 1.1, 0.9], "color": [0.62, 0.5, 0.4, 1]},
        {"name": "crater", "mesh": "sphere", "position": [0, 0.1, -0.42], "scale": [0.35, 0.35, 0.1],
         "color": ROCK_DARK},
    ]}
    band_v, band_t = torus_xy(1.45, 0.12, 32, 4)
    planet_a = {"prefab": "RocketPart", "parts": [
        {"name": "planet", "mesh": "sphere", "scale": [2, 2, 2], "color": [0.95, 0.62, 0.3, 1]},
        {"name": "band", "mesh": "own", "rotation": [70, 0, 0], "vertices": band_v, "triangles": band_t,
         "color": [0.98, 0.85, 0.55, 1]},
    ]}
    planet_b = {"prefab": "RocketPart", "parts": [
        {"name": "planet", "mesh": "sphere", "scale": [1.6, 1.6, 1.6], "color": [0.4, 0.72, 0.95, 1]},
        {"name": "land", "mesh": "sphere", "position": [0.3, 0.25, -0.5], "scale": [0.8, 0.6, 0.7],
         "color": [0.4, 0.8, 0.45, 1]},
    ]}
    return {"Ship": ship, "Ring": ring, "NumberCircle": marker, "space_meteor_a": meteor_a,
            "space_meteor_b": meteor_b, "space_planet_a": planet_a, "space_planet_b": planet_b}


WHITE_F = [1, 1, 1, 1]


def play_button():
    c = Canvas(256, 256)
    c.disc(128, 128, 120, GREEN, darker(GREEN), 10)
    c.polygon([(98, 70), (190, 128), (98, 186)], WHITE)
    return c


def main():
    play_button().save(f"{BUNDLE}/images/button_play")
    for name, data in templates().items():
        path = os.path.join(RESOURCES, BUNDLE, "prefabs", name + ".prefab.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    src = os.path.join(RESOURCES, BUNDLE)
    dst = os.path.join(RESOURCES, BUILT_IN)
    for sub, to in (("images", "images"), ("prefabs", "Prefabs")):
        os.makedirs(os.path.join(dst, to), exist_ok=True)
        for f in sorted(os.listdir(os.path.join(src, sub))):
            shutil.copyfile(os.path.join(src, sub, f), os.path.join(dst, to, f))


if __name__ == "__main__":
    main()
