"""The alphabet spiral runner's object templates and pictures (PK3_GME_SPI): the road piece
"spiral_segment" (four sloping floor tiles under "segments", tagged "HIT": solid, they carry
the rider; cut into a hole, their trigger is deadly to the rider's box, which reaches below
its ground ray; the obstacle, two decorations under "tunnels", the goal arch
and the letter point), the rider "companion_in_board" (root, rail, rider with its board), the
sky "spiral_clouds" (the trunk the road winds around and the clouds), the letters
"letter_<id>" (27 Latin, the Arabic ones by their code) and the play and continue buttons.
Written into the bundle folder and the same files into the built-in AssetBundle/PK3_GME_SPI/."""
import json
import math
import os
import random
import shutil

from style import Canvas, GREEN, HOUSE, RESOURCES, WHITE, darker

BUNDLE = "AssetBundlesSource/activities/pk3_gme_spi"
BUILT_IN = "AssetBundle/PK3_GME_SPI"

RADIUS = 5.5        # the centre lane's distance from the axis
ARC = 75.6          # turn of one piece, degrees
DROP = 1.085        # drop of one piece
TILES = 4
WIDTH = 3.2         # across the three lanes (0.7 apart) with a margin
THICK = 0.25
ROAD_LAYER = 9
OBSTACLE_LAYER = 10

LATIN = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "nn", "o", "p", "q", "r", "s",
         "t", "u", "v", "w", "x", "y", "z"]
ARABIC = ["u064E", "u0650", "u064F", "u0627", "u064A", "u0648", "u0628", "u062A", "u062C", "u062F", "u0632",
          "u0633", "u0634", "u0641", "u0643", "u0644", "u0645", "u0646", "u0631", "u0647", "u0636", "u0635",
          "u0637", "u0638", "u0630", "u062E", "u062B", "u062D", "u0639", "u063A", "u0642", "u066E"]
STRONG = [[0.13, 0.85, 0.64, 1], [0.45, 0.80, 0.25, 1], [0.95, 0.30, 0.33, 1], [0.20, 0.55, 0.96, 1],
          [0.98, 0.76, 0.10, 1], [1.0, 0.45, 0.75, 1], [0.55, 0.35, 0.95, 1]]
RED = [0.93, 0.26, 0.30, 1]
CREAM = [1.0, 0.97, 0.90, 1]
TRUNK = [0.72, 0.52, 0.36, 1]


def rnd(v, k=4):
    return [round(x, k) for x in v]


def floor_y(phi):
    return -DROP * phi / ARC


def at(phi, radius=RADIUS, height=0.0):
    a = math.radians(phi)
    return rnd([radius * math.cos(a), floor_y(phi) + height, -radius * math.sin(a)])


def slope():
    return math.degrees(math.atan2(DROP, RADIUS * math.radians(ARC)))


def tile(k):
    span = ARC / TILES
    phi = span * (k + 0.5)
    chord = 2 * RADIUS * math.sin(math.radians(span / 2)) + 0.25
    return {"name": f"tile_{k}", "mesh": "cube", "position": at(phi, height=-THICK / 2),
            "rotation": rnd([slope(), phi + 180, 0]), "scale": rnd([WIDTH, THICK, chord]), "color": [1, 1, 1, 1],
            "collider": "box", "layer": ROAD_LAYER, "tag": "HIT"}


def obstacle():
    phi = ARC / 2
    bar = {"name": "obstacle", "position": [0, 0.125, 0], "collider": "box", "colliderSize": [0.35, 0.25, 0.62],
           "trigger": True, "tag": "HIT", "layer": OBSTACLE_LAYER, "parts": [
               {"name": "barrier", "mesh": "cube", "scale": [0.3, 0.25, 0.6], "color": RED},
               {"name": "stripe", "mesh": "cube", "scale": [0.32, 0.08, 0.62], "color": [1, 1, 1, 1]}]}
    return {"name": "obstacleRoot", "position": at(phi), "rotation": rnd([0, 90 + phi, 0]), "parts": [bar]}


def decorations():
    phi = ARC * 0.3
    inner, outer = RADIUS - WIDTH / 2 - 0.1, RADIUS + WIDTH / 2 + 0.1
    posts = [{"name": f"post_{i}", "mesh": "cylinder", "position": at(phi, r, 1.2), "scale": [0.15, 1.2, 0.15],
              "color": STRONG[4]} for i, r in enumerate((inner, outer))]
    top = {"name": "top", "mesh": "cube", "position": at(phi, RADIUS, 2.45), "rotation": rnd([0, phi + 90, 0]),
           "scale": [0.25, 0.2, WIDTH + 0.5], "color": STRONG[5]}
    flowers = []
    for i in range(5):
        p = ARC * (0.1 + 0.2 * i)
        flowers.append({"name": f"flower_{i}", "mesh": "sphere", "position": at(p, RADIUS + WIDTH / 2 + 0.25, 0.2),
                        "scale": [0.35, 0.35, 0.35], "color": STRONG[(i * 2) % 6]})
    return {"name": "tunnels", "parts": [{"name": "arch", "parts": posts + [top]},
                                         {"name": "flowers", "parts": flowers}]}


def goal():
    phi = ARC * 0.66
    inner, outer = RADIUS - WIDTH / 2 - 0.1, RADIUS + WIDTH / 2 + 0.1
    a = math.radians(phi)
    parts = [{"name": f"goal_post_{i}", "mesh": "cylinder", "position": rnd([r * math.cos(a) - at(phi)[0], 1.4,
                                                                           -r * math.sin(a) - at(phi)[2]]),
              "scale": [0.18, 1.4, 0.18], "color": [1, 1, 1, 1]} for i, r in enumerate((inner, outer))]
    for i in range(6):
        off = -WIDTH / 2 + (i + 0.5) * WIDTH / 6
        parts.append({"name": f"flag_{i}", "mesh": "cube",
                      "position": rnd([off * math.cos(a), 2.7, -off * math.sin(a)]),
                      "rotation": rnd([0, phi + 90, 0]), "scale": [0.05, 0.5, WIDTH / 6],
                      "color": [0.1, 0.1, 0.1, 1] if i % 2 else [1, 1, 1, 1]})
    return {"name": "goal", "position": at(phi), "collider": "box", "colliderSize": [3.4, 2.5, 3.4],
            "colliderCenter": [0, 1.0, 0], "trigger": True, "parts": parts}


def road_piece():
    start = at(2.0)
    return {"prefab": "Parts", "collider": "box", "trigger": True, "colliderSize": [WIDTH, 2.2, 0.3],
            "colliderCenter": [start[0], 0.9, start[2]], "parts": [
                {"name": "segments", "parts": [tile(k) for k in range(TILES)]},
                obstacle(), decorations(), goal(),
                {"name": "letterSpawn", "position": at(ARC * 0.72, height=0.9)}]}


def rider():
    board = {"name": "board_1", "parts": [
        {"name": "deck", "mesh": "cube", "position": [0, -0.27, 0], "scale": [0.55, 0.07, 1.15],
         "color": [float(v) / 255 for v in HOUSE["LIN"]] + [1]},
        {"name": "stripe", "mesh": "cube", "position": [0, -0.23, 0], "scale": [0.12, 0.02, 1.0],
         "color": [1, 1, 1, 1]}]}
    body = {"name": "rider", "collider": "box", "colliderSize": [0.5, 1.2, 0.5], "colliderCenter": [0, 0.15, 0],
            "parts": [{"name": "boards", "parts": [board]}]}
    return {"prefab": "Parts", "parts": [{"name": "rail", "parts": [body]}]}


def clouds():
    rng = random.Random(7)
    parts = [{"name": "trunk", "mesh": "cylinder", "position": [0, 40, 0], "scale": [3.0, 90, 3.0], "color": TRUNK}]
    for i in range(28):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(11, 30)
        y = rng.choice([rng.uniform(-4, 4), rng.uniform(30, 46)])
        puff = []
        for j in range(3):
            s = rng.uniform(1.6, 3.2)
            puff.append({"name": f"puff_{j}", "mesh": "sphere", "position": [round((j - 1) * s * 0.8, 3), 0, 0],
                         "scale": [round(s, 3), round(s * 0.7, 3), round(s, 3)], "color": CREAM})
        parts.append({"name": f"cloud_{i}", "position": [round(r * math.cos(a), 3), round(y, 3),
                                                         round(r * math.sin(a), 3)], "parts": puff})
    return {"prefab": "Parts", "parts": parts}


def letter(i, text):
    return {"prefab": "Parts", "parts": [
        {"name": "disc", "mesh": "cylinder", "rotation": [90, 0, 0], "scale": [1.1, 0.06, 1.1],
         "color": STRONG[i % 6]},
        {"name": "letter", "text": text, "position": [0, 0, 0.08], "rotation": [0, 180, 0], "characterSize": 0.11,
         "fontSize": 96, "textColor": [1, 1, 1, 1]}]}


def latin_text(c):
    return "Ñ" if c == "nn" else c.upper()


def button(kind):
    c = Canvas(256, 256)
    if kind == "play":
        c.disc(128, 128, 120, GREEN, darker(GREEN), 10)
        c.polygon([(98, 70), (190, 128), (98, 186)], WHITE)
    else:
        gold = (0xFF, 0xB3, 0x1A)
        c.disc(128, 128, 120, gold, darker(gold), 10)
        c.polygon([(78, 76), (140, 128), (78, 180)], WHITE)
        c.polygon([(132, 76), (194, 128), (132, 180)], WHITE)
    return c


def write(path, data):
    full = os.path.join(RESOURCES, path + ".prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    button("play").save(f"{BUNDLE}/images/button_play")
    button("continue").save(f"{BUNDLE}/images/button_continue")
    write(f"{BUNDLE}/prefabs/spiral_segment", road_piece())
    write(f"{BUNDLE}/prefabs/companion_in_board", rider())
    write(f"{BUNDLE}/prefabs/spiral_clouds", clouds())
    for i, c in enumerate(LATIN):
        write(f"{BUNDLE}/letters/letter_{c}", letter(i, latin_text(c)))
    for i, code in enumerate(ARABIC):
        write(f"{BUNDLE}/letters/letter_{code}", letter(i, chr(int(code[1:], 16))))
    dst = os.path.join(RESOURCES, BUILT_IN)
    for src, out in (("images", "images"), ("prefabs", ""), ("letters", "")):
        os.makedirs(os.path.join(dst, out), exist_ok=True)
        for f in sorted(os.listdir(os.path.join(RESOURCES, BUNDLE, src))):
            shutil.copyfile(os.path.join(RESOURCES, BUNDLE, src, f), os.path.join(dst, out, f))


if __name__ == "__main__":
    main()
