#!/usr/bin/env python3
"""The companion's expression clips: the curves its animator's states play.

Writes resources/Companion/Animations/<state>.json (the engine's clip format) and names each
in resources/Companion/Animator/CompanionController.json as the state's "motion"; the login
scene's controller (CompanionLoginController.json) names the same clips for its expressions
and takes the same eyes layer, so the login companion blinks too.

The model ("Companion/Companion" under the template's root) hops, sways and leans about its
feet; the two eye bones (children of the root, not of the model) follow the same pose so the
eyes stay on the face. The "smile" and "eyes_closed" shapes of the body are keyed too;
"mouth_open" is left to lip-sync. Motion is slow and springy, never flashing.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Companion"))
OUT = os.path.join(RES, "Animations")
CONTROLLER = os.path.join(RES, "Animator", "CompanionController.json")
LOGIN_CONTROLLER = os.path.join(RES, "Animator", "CompanionLoginController.json")
# The login expressions' clips, among the companion's own.
LOGIN_MOTIONS = {
    "login_idle": "idle", "login_hello": "hello", "login_celebrate": "celebrate",
    "login_transformation": "celebrate", "login_waiting_happy": "dance", "login_floating": "idle",
    "login_standing_right_foot": "dance", "login_standing_left_foot": "dance",
    "login_anxious": "shaking", "login_crazy_eyes": "shaking", "login_shaking_hands": "reaching",
    "login_surprised": "reaching", "login_hiding_eyes": "sad", "login_waiting_bored": "sleeping",
}

MODEL = "Companion/Companion"
BODY = MODEL + "/body"
EYES = {"cc_eye_L": (-0.11, 0.9, 0.24), "cc_eye_R": (0.11, 0.9, 0.24)}
STEPS = 16  # keys per clip: smooth enough at the engine's linear interpolation


def r(v):
    return round(v, 4)


def posed(point, lift, roll, pitch):
    """`point` of the model turned by `roll` (about Z) and `pitch` (about X), in degrees,
    about the feet, then lifted by `lift`."""
    x, y, z = point
    a = math.radians(pitch)
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    b = math.radians(roll)
    x, y = x * math.cos(b) - y * math.sin(b), x * math.sin(b) + y * math.cos(b)
    return x, y + lift, z


def clip(name, length, pose, smile, eyes_closed=0.0, loop=False):
    """`pose(t)` gives (lift, roll, pitch) at t in [0, 1]; `smile(t)` the smile's weight."""
    times = [length * i / STEPS for i in range(STEPS + 1)]
    model_pos, model_rot, eye_keys = [], [], {e: [] for e in EYES}
    smiles, closed = [], []
    for t in times:
        lift, roll, pitch = pose(t / length)
        model_pos.append([r(t), 0, r(lift), 0])
        model_rot.append([r(t), r(pitch), 0, r(roll)])
        for eye, at in EYES.items():
            x, y, z = posed(at, lift, roll, pitch)
            eye_keys[eye].append([r(t), r(x), r(y), r(z)])
        smiles.append([r(t), r(max(0.0, min(100.0, smile(t / length))))])
        closed.append([r(t), r(eyes_closed)])
    curves = [
        {"path": MODEL, "property": "localPosition", "keys": model_pos},
        {"path": MODEL, "property": "localEulerAngles", "keys": model_rot},
    ]
    curves += [{"path": eye, "property": "localPosition", "keys": keys} for eye, keys in eye_keys.items()]
    curves += [
        {"path": BODY, "property": "blendShape.smile", "keys": smiles},
        {"path": BODY, "property": "blendShape.eyes_closed", "keys": closed},
    ]
    return name, {"name": name, "length": length, "wrapMode": "Loop" if loop else "Once", "curves": curves}


def hop(t, count=1, height=0.25):
    """`count` soft hops over t in [0, 1]."""
    return height * abs(math.sin(math.pi * count * t))


def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * min(max(t, 0.0), 1.0))


def swell(t):
    """Up and back down over the clip."""
    return math.sin(math.pi * min(max(t, 0.0), 1.0))


CLIPS = [
    clip("idle", 2.0, lambda t: (0.02 * math.sin(2 * math.pi * t), 0, 0), lambda t: 20, loop=True),
    clip("hello", 2.0, lambda t: (hop(t, 2, 0.15), 8 * math.sin(4 * math.pi * t), 0), lambda t: 80 * swell(t)),
    clip("celebrate", 2.5, lambda t: (hop(t, 3, 0.35), 0, -6 * swell(t)), lambda t: 100 * swell(t * 1.2)),
    clip("sad", 2.0, lambda t: (-0.04 * swell(t), 0, 12 * swell(t)), lambda t: 0),
    clip("sleeping", 3.0, lambda t: (0.015 * math.sin(2 * math.pi * t), 4, 6), lambda t: 10, eyes_closed=100,
         loop=True),
    clip("shaking", 1.5, lambda t: (0, 10 * math.sin(6 * math.pi * t) * (1 - t), 0), lambda t: 0),
    clip("dance", 4.0, lambda t: (hop(t, 8, 0.1), 12 * math.sin(4 * math.pi * t), 0), lambda t: 90, loop=True),
    clip("walkcycle", 1.0, lambda t: (hop(t, 2, 0.05), 3 * math.sin(2 * math.pi * t), 0), lambda t: 20, loop=True),
    clip("run", 0.7, lambda t: (hop(t, 2, 0.1), 4 * math.sin(2 * math.pi * t), -8), lambda t: 30, loop=True),
    clip("reaching", 1.5, lambda t: (0.12 * swell(t), 0, -8 * swell(t)), lambda t: 40 * swell(t)),
    clip("grab_from_ground", 1.5, lambda t: (-0.05 * swell(t), 0, 25 * swell(t)), lambda t: 20),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    names = {}
    for name, data in CLIPS:
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")
        names[name] = "Companion/Animations/" + name
    # The blink: the eyes layer closes and opens the eyes over its 0.2 s.
    blink = {"name": "blink", "length": 0.2, "wrapMode": "Once", "curves": [
        {"path": BODY, "property": "blendShape.eyes_closed", "keys": [[0, 0], [0.08, 100], [0.12, 100], [0.2, 0]]}]}
    with open(os.path.join(OUT, "blink.json"), "w") as f:
        json.dump(blink, f, separators=(",", ":"))
        f.write("\n")

    with open(CONTROLLER) as f:
        controller = json.load(f)
    for layer in controller["layers"]:
        for state in layer["states"]:
            key = "blink" if layer["name"] == "Eyes" and state["name"] == "blink" else state["name"]
            if layer["name"] == "Base Layer" and key in names:
                state["motion"] = names[key]
            elif layer["name"] == "Eyes" and key == "blink":
                state["motion"] = "Companion/Animations/blink"
    with open(CONTROLLER, "w") as f:
        json.dump(controller, f, indent=1, ensure_ascii=False)
        f.write("\n")

    with open(LOGIN_CONTROLLER) as f:
        login = json.load(f)
    for layer in login["layers"]:
        for state in layer["states"]:
            if state["name"] in LOGIN_MOTIONS:
                state["motion"] = names[LOGIN_MOTIONS[state["name"]]]
    # The login companion blinks as the companion does: the same eyes layer and its trigger.
    login["layers"] = [l for l in login["layers"] if l["name"] != "Eyes"]
    login["layers"] += [l for l in controller["layers"] if l["name"] == "Eyes"]
    with open(LOGIN_CONTROLLER, "w") as f:
        json.dump(login, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
