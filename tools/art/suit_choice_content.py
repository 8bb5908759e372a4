"""The suit choice game's places and props ("Parts" templates of simple meshes; the sky
subjects by the game's "SCC_SkySubject" builder, which adds their rise when they retire):
- "AssetBundle/Context/Environment/<name>/context_<name>": the sky subjects (rain and snow
  clouds, the sun) and the grounds (grass, snow, mud, library, kitchen, beach), each also the
  bundle "prefabs/environment/<name>" (a link to its folder);
- "AssetBundle/PK4_LLI_SCC/Props/prop_<name>": the props the right answers bring, under the ground's "PropsLeft" or
  "PropsRight" (the bundle
  "activities/pk4_lli_scc" is a link to the game's folder);
and the links of the other bundle folders: "sounds/ambient/<name>" to
"AssetBundle/Context/Ambient/<name>", "activities/pk4_lli_scc_sounds/<lang>" to
"AssetBundle/Context/Sounds/<LANG>" and "ui/understanding" to the option icons.
The companion stands at the origin facing -z, where the camera is; y is up."""
import json
import os

import style
from accessory_looks import part

ENV = os.path.join(style.RESOURCES, "AssetBundle", "Context", "Environment")
PROPS = os.path.join(style.RESOURCES, "AssetBundle", "PK4_LLI_SCC", "Props")
SOURCE = os.path.join(style.RESOURCES, "AssetBundlesSource")

CLOUD_DARK, CLOUD_LIGHT, SUN, SUN_RIM = "8C99A6", "F2F6FA", "FFD23F", "FFB400"
GRASS, GRASS_DARK, SNOW, SNOW_SHADE, MUD, MUD_DARK = "7CCB5B", "4FA63A", "F7FAFD", "D6E4F0", "A0703F", "6E4A2A"
WOOD, WALL, SAND, SEA, FOAM = "C89A62", "FFF4DC", "F4D58D", "3FB8E8", "FFFFFF"
PALETTE = ["FF4953", "F6C600", "00D593", "6C7EFF", "E83EFD", "32CBF4", "FF64C2", "FF4B00"]


def cloud(colour):
    return [part("puff_1", "sphere", [0, 0, 0], [1.3, 0.85, 0.8], colour),
            part("puff_2", "sphere", [-0.65, -0.12, 0], [0.9, 0.62, 0.7], colour),
            part("puff_3", "sphere", [0.7, -0.1, 0], [1.0, 0.66, 0.7], colour),
            part("puff_4", "sphere", [0.2, 0.32, -0.05], [0.8, 0.6, 0.6], colour)]


def sun():
    rays = [part("ray_%d" % i, "cube", [0, 0, 0.05], [0.14, 1.75, 0.05], SUN_RIM, [0, 0, i * 30]) for i in range(6)]
    return rays + [part("disc", "sphere", [0, 0, 0], [1.1, 1.1, 0.3], SUN)]


def floor(colour, depth=24.0, width=40.0):
    return part("floor", "cube", [0, -0.05, depth / 2 - 4], [width, 0.1, depth], colour)


def tree(x, z, s=1.0):
    return [part("trunk", "cylinder", [x, 0.5 * s, z], [0.22 * s, 0.5 * s, 0.22 * s], "8A5A35"),
            part("crown", "sphere", [x, 1.35 * s, z], [1.1 * s, 1.1 * s, 1.1 * s], GRASS_DARK)]


def pine(x, z, s=1.0):
    return [part("trunk", "cylinder", [x, 0.3 * s, z], [0.18 * s, 0.3 * s, 0.18 * s], "8A5A35")] + [
        part("layer_%d" % i, "sphere", [x, (0.75 + 0.45 * i) * s, z], [(1.1 - 0.3 * i) * s, 0.5 * s, (1.1 - 0.3 * i) * s],
             "2E7D4F") for i in range(3)] + [
        part("snowcap", "sphere", [x, 1.78 * s, z], [0.3 * s, 0.2 * s, 0.3 * s], SNOW)]


def shelf(x, z):
    parts = [part("case", "cube", [x, 1.3, z], [2.2, 2.6, 0.5], "9C6B3E")]
    for row in range(3):
        y = 0.45 + 0.8 * row
        parts.append(part("board_%d" % row, "cube", [x, y - 0.05, z - 0.26], [2.1, 0.06, 0.05], "7A5130"))
        for i in range(6):
            colour = PALETTE[(row * 3 + i) % len(PALETTE)]
            parts.append(part("book_%d_%d" % (row, i), "cube", [x - 0.85 + 0.33 * i, y + 0.28, z - 0.2],
                              [0.24, 0.56 - 0.06 * ((i + row) % 3), 0.36], colour))
    return parts


GROUNDS = {
    "grass": [floor(GRASS)] + tree(-4.2, 5.5) + tree(4.6, 6.5, 1.3) + [
        part("bush_1", "sphere", [-2.6, 0.25, 4.0], [1.2, 0.7, 0.9], GRASS_DARK),
        part("bush_2", "sphere", [3.0, 0.25, 3.2], [1.0, 0.6, 0.8], GRASS_DARK)],
    "snow": [floor(SNOW)] + pine(-4.0, 5.0, 1.4) + pine(4.4, 6.0, 1.7) + pine(-2.2, 8.0, 1.2) + [
        part("drift_1", "sphere", [-2.4, 0.0, 2.5], [2.4, 0.7, 1.4], SNOW_SHADE),
        part("drift_2", "sphere", [2.8, 0.0, 3.0], [2.8, 0.8, 1.6], SNOW_SHADE)],
    "mud": [floor(GRASS)] + tree(-4.4, 6.0, 1.2) + [
        part("path", "cube", [0, -0.04, 3.0], [3.6, 0.1, 12.0], MUD),
        part("puddle_1", "cylinder", [-0.5, 0.02, -0.2], [2.2, 0.02, 1.2], MUD_DARK),
        part("puddle_2", "cylinder", [0.9, 0.02, 2.2], [1.4, 0.02, 0.8], MUD_DARK),
        part("puddle_3", "cylinder", [-0.8, 0.02, 4.5], [1.2, 0.02, 0.7], MUD_DARK)],
    "library": [floor(WOOD), part("wall", "cube", [0, 2.5, 3.6], [30, 5.2, 0.2], WALL),
                part("rug", "cylinder", [0, 0.01, 0.3], [3.2, 0.02, 1.8], "FF64C2")] + shelf(-2.9, 3.2) + shelf(2.9, 3.2),
    "kitchen": [floor("E9E4DA"), part("wall", "cube", [0, 2.5, 3.6], [30, 5.2, 0.2], "FFE0D0"),
                part("counter", "cube", [0, 0.5, 3.1], [8.0, 1.0, 0.8], "FFFFFF"),
                part("counter_top", "cube", [0, 1.02, 3.1], [8.1, 0.06, 0.85], "8B8B8B"),
                part("window", "cube", [2.8, 2.4, 3.48], [1.8, 1.2, 0.05], "BFEFFF"),
                part("table_top", "cylinder", [-1.7, 0.74, 0.2], [1.3, 0.04, 1.3], "F6C600"),
                part("table_leg", "cylinder", [-1.7, 0.37, 0.2], [0.12, 0.37, 0.12], "8B8B8B")],
    "beach": [floor(SAND), part("sea", "cube", [0, -0.02, 11.0], [40, 0.1, 12.0], SEA),
              part("foam", "cube", [0, 0.0, 5.0], [40, 0.1, 0.3], FOAM),
              part("castle", "cube", [2.9, 0.3, 2.0], [0.8, 0.6, 0.8], "E0B86A"),
              part("tower", "cylinder", [2.9, 0.8, 2.0], [0.35, 0.25, 0.35], "E0B86A"),
              part("flag", "cube", [3.0, 1.25, 2.0], [0.2, 0.12, 0.02], "FF4953")],
}

SKIES = {"rain_cloud": cloud(CLOUD_DARK), "snow_cloud": cloud(CLOUD_LIGHT), "sun": sun()}


def flower(x, z, colour):
    return [part("stem", "cylinder", [x, 0.2, z], [0.04, 0.2, 0.04], GRASS_DARK),
            part("head", "sphere", [x, 0.44, z], [0.2, 0.2, 0.08], colour),
            part("heart", "sphere", [x, 0.44, z - 0.04], [0.08, 0.08, 0.04], "F6C600")]


PROPS_PARTS = {
    "prop_puddle": [part("water", "cylinder", [0, 0.02, 0], [1.1, 0.02, 0.6], "6FC3F7"),
                    part("duck", "sphere", [0.1, 0.12, 0], [0.2, 0.16, 0.18], "F6C600"),
                    part("duck_head", "sphere", [0.0, 0.24, -0.02], [0.12, 0.12, 0.12], "F6C600")],
    "prop_snowman": [part("base", "sphere", [0, 0.3, 0], [0.6, 0.6, 0.6], SNOW),
                     part("middle", "sphere", [0, 0.75, 0], [0.45, 0.45, 0.45], SNOW),
                     part("head", "sphere", [0, 1.12, 0], [0.32, 0.32, 0.32], SNOW),
                     part("nose", "cylinder", [0, 1.12, -0.2], [0.05, 0.1, 0.05], "FF8A00", [90, 0, 0]),
                     part("eye_left", "sphere", [-0.07, 1.18, -0.14], [0.05, 0.05, 0.05], "2B2B2B"),
                     part("eye_right", "sphere", [0.07, 1.18, -0.14], [0.05, 0.05, 0.05], "2B2B2B"),
                     part("scarf", "cylinder", [0, 0.95, 0], [0.36, 0.04, 0.36], "FF4953")],
    "prop_flowers": flower(-0.3, 0, "FF64C2") + flower(0.0, 0.1, "FF4953") + flower(0.3, 0, "6C7EFF"),
    "prop_book_pile": [part("book_%d" % i, "cube", [0.02 * (i % 2), 0.08 + 0.16 * i, 0], [0.6 - 0.05 * i, 0.15, 0.42],
                            PALETTE[i], [0, 8 * (i - 1), 0]) for i in range(3)] + [
        part("pages", "cube", [0, 0.47, 0], [0.46, 0.02, 0.3], "FFFFFF")],
    "prop_plate": [part("plate", "cylinder", [0, 0.78, -0.05], [0.55, 0.02, 0.55], "FFFFFF"),
                   part("food", "sphere", [0, 0.83, -0.05], [0.28, 0.1, 0.28], "FF8A00"),
                   part("fork", "cube", [-0.38, 0.77, -0.05], [0.04, 0.01, 0.45], "8B8B8B"),
                   part("spoon", "cube", [0.38, 0.77, -0.05], [0.04, 0.01, 0.4], "8B8B8B"),
                   part("spoon_bowl", "sphere", [0.38, 0.775, -0.26], [0.1, 0.02, 0.13], "8B8B8B")],
    "prop_beach_ball": [part("ball", "sphere", [0, 0.3, 0], [0.6, 0.6, 0.6], "FFFFFF"),
                        part("band_red", "sphere", [0, 0.3, 0], [0.2, 0.61, 0.61], "FF4953"),
                        part("band_blue", "sphere", [0, 0.3, 0], [0.61, 0.61, 0.2], "3D7DFF")],
}


def write(path, record):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(record, f, indent=1)
        f.write("\n")


def link(where, target):
    if os.path.islink(where):
        if os.readlink(where) == target:
            return
        os.remove(where)
    os.makedirs(os.path.dirname(where), exist_ok=True)
    os.symlink(target, where)


# Where the right answer's props go: named empty parts of every ground, so they leave with it.
ANCHORS = [{"name": "PropsLeft", "position": [-1.7, 0, 0.2]}, {"name": "PropsRight", "position": [1.7, 0, 0.2]}]


def main():
    for name, parts in SKIES.items():
        write(os.path.join(ENV, name, "context_%s.prefab.json" % name), {"prefab": "SCC_SkySubject", "parts": parts})
    for name, parts in GROUNDS.items():
        write(os.path.join(ENV, name, "context_%s.prefab.json" % name), {"prefab": "Parts", "parts": parts + ANCHORS})
    for name, parts in PROPS_PARTS.items():
        write(os.path.join(PROPS, name + ".prefab.json"), {"prefab": "Parts", "parts": parts})
    for name in list(SKIES) + list(GROUNDS):
        link(os.path.join(SOURCE, "prefabs", "environment", name),
             os.path.join("..", "..", "..", "AssetBundle", "Context", "Environment", name))
    for name in ("rain", "wind", "birds", "waves"):
        link(os.path.join(SOURCE, "sounds", "ambient", name),
             os.path.join("..", "..", "..", "AssetBundle", "Context", "Ambient", name))
    link(os.path.join(SOURCE, "activities", "pk4_lli_scc"), os.path.join("..", "..", "AssetBundle", "PK4_LLI_SCC"))
    for lang in ("es", "en", "ar", "pt"):
        link(os.path.join(SOURCE, "activities", "pk4_lli_scc_sounds", lang),
             os.path.join("..", "..", "..", "AssetBundle", "Context", "Sounds", lang.upper()))
    link(os.path.join(SOURCE, "ui", "understanding"), os.path.join("..", "..", "AssetBundle", "UI", "Understanding"))


if __name__ == "__main__":
    main()
