"""The tilt maze's object templates and picture (K6_GME_LBR), one board cell = 1 unit with the
floor's top at height 0: the floor tile "floor", the wall blocks "obstacle", "obstacle2" and
"obstacle3" (one colour a level), the hole "hole" (a dark pit, no floor, a trigger over it),
the start pad "start", the goal "end" (a gold disc, a floor tile, a flag and a trigger; the
disc is the goal's first renderer) and the ball "sphere" (a physics body with its sounds), and
the play button. Built by the game's "MazePart" builder. Written into the bundle folder
activities/k6_gme_lbr/prefabs/ and the same files into the built-in AssetBundle/K6_GME_LBR/."""
import json
import os
import shutil

from style import Canvas, GREEN, RESOURCES, WHITE, darker

BUNDLE = "AssetBundlesSource/activities/k6_gme_lbr"
BUILT_IN = "AssetBundle/K6_GME_LBR"

FLOOR = [0.9, 0.76, 0.5, 1]
FLOOR_EDGE = [0.72, 0.58, 0.38, 1]
WALLS = {"obstacle": [0.16, 0.62, 0.78, 1], "obstacle3": [0.55, 0.38, 0.82, 1], "obstacle2": [0.93, 0.42, 0.36, 1]}
PIT = [0.12, 0.12, 0.22, 1]
START = [0.09, 0.8, 0.56, 1]
GOLD = [1.0, 0.78, 0.18, 1]
BALL = [0.93, 0.2, 0.3, 1]


def tile(color=FLOOR):
    """A floor slab under the cell with a thin darker rim."""
    return [
        {"name": "slab", "mesh": "cube", "position": [0, -0.25, 0], "scale": [1, 0.5, 1], "color": FLOOR_EDGE,
         "collider": "box"},
        {"name": "top", "mesh": "cube", "position": [0, 0.005, 0], "scale": [0.94, 0.01, 0.94], "color": color},
    ]


def templates():
    out = {"floor": {"prefab": "MazePart", "parts": tile()}}
    for name, color in WALLS.items():
        out[name] = {"prefab": "MazePart", "parts": [
            {"name": "block", "mesh": "cube", "position": [0, 0.25, 0], "scale": [1, 1.5, 1], "color": color,
             "collider": "box"},
            {"name": "cap", "mesh": "cube", "position": [0, 1.005, 0], "scale": [0.8, 0.01, 0.8],
             "color": [min(1, c * 1.25) for c in color[:3]] + [1]},
        ]}
    out["hole"] = {"prefab": "MazePart", "obstacle": True,
                   "collider": "box", "trigger": True, "colliderSize": [0.5, 0.6, 0.5], "colliderCenter": [0, 0.3, 0],
                   "parts": [
                       {"name": "pit", "mesh": "cylinder", "position": [0, -0.32, 0], "scale": [0.85, 0.3, 0.85],
                        "color": PIT},
                   ]}
    out["start"] = {"prefab": "MazePart", "parts": tile() + [
        {"name": "pad", "mesh": "cylinder", "position": [0, 0.01, 0], "scale": [0.7, 0.01, 0.7], "color": START}]}
    out["end"] = {"prefab": "MazePart", "obstacle": True,
                  "collider": "box", "trigger": True, "colliderSize": [0.6, 0.8, 0.6], "colliderCenter": [0, 0.4, 0],
                  "parts": [
                      {"name": "goal", "mesh": "cylinder", "position": [0, 0.03, 0], "scale": [0.8, 0.03, 0.8],
                       "color": GOLD},
                  ] + tile() + [
                      {"name": "flag_pole", "mesh": "cylinder", "position": [0.3, 0.6, 0.3],
                       "scale": [0.05, 0.6, 0.05], "color": [0.4, 0.3, 0.2, 1]},
                      {"name": "flag", "mesh": "cube", "position": [0.3, 1.0, 0.05], "scale": [0.02, 0.3, 0.45],
                       "color": GOLD},
                  ]}
    out["sphere"] = {"prefab": "MazePart", "ball": True, "collider": "sphere", "colliderRadius": 0.5, "parts": [
        {"name": "ball", "mesh": "sphere", "color": BALL},
        {"name": "shine", "mesh": "sphere", "position": [-0.18, 0.22, -0.18], "scale": [0.22, 0.22, 0.22],
         "color": [1, 0.85, 0.88, 1]},
    ]}
    return out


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
    # The built-in copy of the picture and templates (the sounds script copies its clips).
    src = os.path.join(RESOURCES, BUNDLE)
    dst = os.path.join(RESOURCES, BUILT_IN)
    for sub, to in (("images", "images"), ("prefabs", "Prefabs")):
        os.makedirs(os.path.join(dst, to), exist_ok=True)
        for f in sorted(os.listdir(os.path.join(src, sub))):
            shutil.copyfile(os.path.join(src, sub, f), os.path.join(dst, to, f))


if __name__ == "__main__":
    main()
