"""The albatross game's content (S2G9_GME_ALB): the eleven face pictures
`faces/expression_<face>`, the play button's triangle, and the templates "albatross",
"cloud", "cloud_face", "island1" and "island2" under prefabs/, and the bird's animator
controller animators/albatross (its states "fly", "fly_by", "damage"); built-in under
resources/AssetBundle/S2G9_GME_ALB/, which the bundle folder activities/s2g9_gme_alb is a
link to. Its clips and texts come from tools/albatross-sounds.sh."""
import json
import math
import os
import shutil

import style
from style import Canvas, SS

GAME = "AssetBundle/S2G9_GME_ALB"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "s2g9_gme_alb")
INK = style.INK
N = 256

FACES = ["annoyed", "bored", "confused", "happy", "happy_confident", "happy_soft", "happy_super", "mad", "sad",
         "sad_cry", "sad_surprise"]


def face(name):
    """A round face on a clear ground: eyes, brows and a mouth for the expression."""
    c = Canvas(N, N)
    c.disc(128, 128, 116, (0xFF, 0xE0, 0x8A), outline=style.darker((0xFF, 0xE0, 0x8A)), width=8)
    eye_y = 104
    for x in (88, 168):
        if name in ("happy_super",):
            c.d.arc([v * SS for v in (x - 22, eye_y - 18, x + 22, eye_y + 18)], 200, 340, fill=INK, width=8 * SS)
        elif name == "bored":
            c.line([(x - 20, eye_y + 4), (x + 20, eye_y + 4)], INK, 8)
        else:
            c.disc(x, eye_y, 14, INK)
            c.disc(x - 4, eye_y - 5, 4, style.WHITE)
    brows = {"mad": [((66, 72), (108, 88)), ((190, 72), (148, 88))],
             "annoyed": [((66, 80), (108, 84)), ((148, 84), (190, 80))],
             "sad": [((66, 86), (108, 72)), ((148, 72), (190, 86))],
             "sad_cry": [((66, 86), (108, 72)), ((148, 72), (190, 86))],
             "confused": [((66, 74), (108, 82)), ((148, 70), (190, 70))]}
    for a, b in brows.get(name, []):
        c.line([a, b], INK, 7)
    if name.startswith("happy"):
        open_mouth = name in ("happy_super", "happy_confident")
        if open_mouth:
            c.d.pieslice([v * SS for v in (72, 120, 184, 210)], 0, 180, fill=(0xC0, 0x3A, 0x3A))
        else:
            c.d.arc([v * SS for v in (76, 110, 180, 196)], 20, 160, fill=INK, width=9 * SS)
    elif name in ("sad", "sad_cry"):
        c.d.arc([v * SS for v in (84, 160, 172, 220)], 200, 340, fill=INK, width=9 * SS)
        if name == "sad_cry":
            c.polygon([(82, 124), (92, 150), (72, 150)], (0x5C, 0xB8, 0xFF))
            c.disc(82, 152, 10, (0x5C, 0xB8, 0xFF))
    elif name == "sad_surprise":
        c.ring(128, 178, 20, 8, INK)
    elif name == "mad":
        c.d.arc([v * SS for v in (84, 164, 172, 214)], 200, 340, fill=INK, width=10 * SS)
    elif name == "annoyed":
        c.line([(92, 178), (164, 170)], INK, 9)
    elif name == "bored":
        c.line([(96, 176), (160, 176)], INK, 9)
    elif name == "confused":
        c.line([(90, 180), (112, 170), (136, 182), (164, 170)], INK, 8)
    c.save(f"{GAME}/faces/expression_{name}")


def play_triangle():
    c = Canvas(192, 220)
    c.polygon([(20, 10), (184, 110), (20, 210)], (0x32, 0xCB, 0xF4), outline=style.darker((0x32, 0xCB, 0xF4)), width=8)
    c.save(f"{GAME}/images/button_play")


def part(name, mesh, position=(0, 0, 0), scale=(1, 1, 1), color=(1, 1, 1, 1), rotation=(0, 0, 0), **extra):
    d = {"name": name, "mesh": mesh, "position": list(position), "scale": list(scale), "rotation": list(rotation),
         "color": list(color)}
    d.update(extra)
    return d


def wing(side, sign, white, grey):
    shoulder = {"name": "wing_" + side, "position": [sign * 0.3, 0, 0.1]}
    shoulder["parts"] = [
        part("feathers_" + side, "cube", position=(sign * 1.3, 0, 0), scale=(2.6, 0.12, 0.7), color=white),
        part("tip_" + side, "cube", position=(sign * 2.8, 0, -0.05), scale=(0.6, 0.13, 0.6), color=grey)]
    return shoulder


def templates():
    white, grey, orange = (1, 1, 1, 1), (0.55, 0.58, 0.64, 1), (1.0, 0.62, 0.15, 1)
    data = {
        # Seen from above: body along z (its head towards the top of the screen), wings across.
        "albatross": {"prefab": "ALB/Bird", "collider": "sphere", "colliderRadius": 1.3, "parts": [
            part("body", "sphere", scale=(0.9, 0.7, 2.0), color=white),
            # Each wing hangs from its shoulder, where the wing beat turns it.
            wing("left", -1, white, grey),
            wing("right", 1, white, grey),
            part("head", "sphere", position=(0, 0.15, 1.1), scale=(0.6, 0.6, 0.6), color=white),
            part("beak", "cube", position=(0, 0.1, 1.55), scale=(0.18, 0.18, 0.5), color=orange),
            part("tail", "cube", position=(0, 0, -1.1), scale=(0.7, 0.1, 0.5), color=grey)]},
        # Flat in its own x-y plane (the game turns it to lie on the sea), seen from -z.
        "cloud_face": {"prefab": "ALB/Face", "collider": "box", "trigger": True, "colliderSize": [3.6, 2.8, 16],
                       "parts": [
            part("cloud_a", "sphere", position=(-1.2, -0.2, 0.3), scale=(2.0, 1.6, 0.4)),
            part("cloud_b", "sphere", position=(1.2, -0.2, 0.3), scale=(2.0, 1.6, 0.4)),
            part("face_cloud", "sphere", position=(0, 0.3, 0.2), scale=(3.2, 2.4, 0.4), queue=3000),
            part("face", "quad", position=(0, 0.35, -0.2), scale=(1.7, 1.7, 1), shader="Unlit/Texture"),
            {"name": "label", "position": [0, -1.35, -0.3], "text": "value", "characterSize": 0.12, "fontSize": 40,
             "textColor": [0.23, 0.23, 0.29, 1]}]},
        "cloud": {"prefab": "Parts", "parts": [
            part("puff", "sphere", scale=(0.3, 0.3, 0.3), color=(0.93, 0.97, 1, 1), shader="Unlit/Color")]},
        "island1": {"prefab": "Parts", "parts": [
            part("sand", "cylinder", scale=(5, 0.2, 5), rotation=(90, 0, 0), color=(0.98, 0.86, 0.55, 1)),
            part("grass", "sphere", position=(0, 0, -0.6), scale=(3.4, 3.4, 1.2), color=(0.2, 0.72, 0.35, 1))]},
        "island2": {"prefab": "Parts", "parts": [
            part("sand", "cylinder", scale=(3.4, 0.2, 3.4), rotation=(90, 0, 0), color=(0.98, 0.86, 0.55, 1)),
            part("rock", "sphere", position=(0.5, 0.3, -0.5), scale=(1.6, 1.3, 1.2), color=(0.55, 0.5, 0.48, 1)),
            part("palm", "sphere", position=(-0.8, -0.4, -0.8), scale=(1.8, 1.8, 0.6), color=(0.16, 0.62, 0.3, 1))]},
    }
    folder = os.path.join(style.RESOURCES, GAME, "prefabs")
    os.makedirs(folder, exist_ok=True)
    for name, d in data.items():
        with open(os.path.join(folder, name + ".prefab.json"), "w") as f:
            json.dump(d, f, indent=1)
            f.write("\n")


def controller():
    """The bird's animator: it flies, flies by while the leader is held ("fly_by") and
    flutters a moment when hit ("damage"). Built-in only: bundles carry no controllers."""
    back = {"to": "fly", "hasExitTime": True, "exitTime": 1.0}
    data = {
        "name": "albatross",
        "parameters": [{"name": "fly_by", "type": "Bool"}, {"name": "damage", "type": "Trigger"}],
        "layers": [{
            "name": "Base Layer", "defaultState": "fly",
            "anyState": [{"to": "damage", "conditions": [{"parameter": "damage", "mode": "If"}]}],
            "states": [
                {"name": "fly", "length": 1.0, "loop": True,
                 "transitions": [{"to": "fly_by", "conditions": [{"parameter": "fly_by", "mode": "If"}]}]},
                {"name": "fly_by", "length": 1.0, "loop": True,
                 "transitions": [{"to": "fly", "conditions": [{"parameter": "fly_by", "mode": "IfNot"}]}]},
                {"name": "damage", "length": 0.6, "transitions": [back]},
            ],
        }],
    }
    folder = os.path.join(style.RESOURCES, GAME, "animators")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "albatross.json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def link_bundle():
    if os.path.isdir(BUNDLE) and not os.path.islink(BUNDLE):
        shutil.rmtree(BUNDLE)
    elif os.path.lexists(BUNDLE):
        os.remove(BUNDLE)
    os.symlink(os.path.join("..", "..", "AssetBundle", "S2G9_GME_ALB"), BUNDLE)


def main():
    for f in FACES:
        face(f)
    play_triangle()
    templates()
    controller()
    os.makedirs(os.path.join(style.RESOURCES, GAME, "sounds"), exist_ok=True)
    link_bundle()


if __name__ == "__main__":
    main()
