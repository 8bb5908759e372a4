#!/usr/bin/env python3
"""The login scene's four decorative circles: the clips their animator's states play.

Writes resources/UI/Login/circle_<state>.json (the engine's clip format) and names each in
resources/UI/Login/LoginCircleController.json as the state's "motion". Each clip moves the
circle's picture ("Disc", filling the circle's rectangle) from its place: idle bobs it
gently, appear_bottom brings it up from below the screen, exit_up sends it up past the top.
Distances are canvas units, larger than any screen so the ends are out of sight.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LOGIN = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "UI", "Login"))
CONTROLLER = os.path.join(LOGIN, "LoginCircleController.json")
PATH = "Disc"
STEPS = 16  # keys per clip


def keys(length, height):
    """Keys of a vertical move: `height(share of the clip)` at STEPS + 1 even times."""
    out = []
    for i in range(STEPS + 1):
        s = i / STEPS
        out.append([round(length * s, 4), 0, round(height(s), 2), 0])
    return out


CLIPS = {
    # A slow bob of 6 units, back where it began.
    "idle": (3.0, "Loop", lambda s: 6 * (1 - math.cos(2 * math.pi * s)) / 2),
    # Up from 400 below, slowing into place.
    "appear_bottom": (1.0, "ClampForever", lambda s: -400 * (1 - s) ** 3),
    # Off the top, gathering speed.
    "exit_up": (1.0, "ClampForever", lambda s: 2400 * s**2),
}


def main():
    for state, (length, wrap, height) in CLIPS.items():
        clip = {
            "name": f"circle_{state}",
            "length": length,
            "wrapMode": wrap,
            "curves": [{"path": PATH, "property": "localPosition", "keys": keys(length, height)}],
        }
        with open(os.path.join(LOGIN, f"circle_{state}.json"), "w") as f:
            json.dump(clip, f, separators=(",", ":"))
            f.write("\n")
    with open(CONTROLLER) as f:
        controller = json.load(f)
    for layer in controller["layers"]:
        for s in layer["states"]:
            state = s["name"].removeprefix("circle_")
            if state in CLIPS:
                s["motion"] = f"UI/Login/circle_{state}"
    with open(CONTROLLER, "w") as f:
        json.dump(controller, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
