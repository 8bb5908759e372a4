#!/usr/bin/env python3
"""The counting games' content: the ten grid objects and seven animals as glTF models, each
under a "Parts" template that names its model (src/util/scene/PartsTemplate.h); the number
card's template, animator and pictures; the grid's check mark. Templates are written twice:
built-in under resources/AssetBundle/ (and resources/Prefabs/) and as bundle content under
resources/AssetBundlesSource/experiences/models/ (the models themselves stay built-in).
"""
import json
import math
import os

import style
from gltf import Model, Part, box, cylinder, ellipsoid, rgba

RES = style.RESOURCES
MODELS = "AssetBundle/Experiences/Models"
BUNDLE_MODELS = os.path.join(RES, "AssetBundlesSource", "experiences", "models")
BUNDLE_SN10 = os.path.join(RES, "AssetBundlesSource", "activities", "pk3_mln_sn10")

EYE = "FFFFFF"
PUPIL = "2A2A3A"


def part(colour, *shapes):
    p = Part(rgba(colour))
    for s in shapes:
        p.add(*s)
    return p


def ell(c, r, seg=12, rings=8):
    return ellipsoid(c, r, seg, rings)


def eyes(x, y, z, spread, r=0.045):
    """Two eyes looking at the viewer (glTF -Z is toward the game's camera)."""
    whites = part(EYE, ell((x - spread, y, z), (r, r, r * 0.6), 8, 6), ell((x + spread, y, z), (r, r, r * 0.6), 8, 6))
    pupils = part(PUPIL, ell((x - spread, y, z - r * 0.45), (r * 0.5, r * 0.55, r * 0.3), 8, 6),
                  ell((x + spread, y, z - r * 0.45), (r * 0.5, r * 0.55, r * 0.3), 8, 6))
    return [whites, pupils]


def legs(colour, xs, zs, height, r):
    return part(colour, *[cylinder((x, 0, z), r, height, 10) for x in xs for z in zs])


def quadruped(body, *, length=0.62, height=0.34, leg=0.24, head=0.17, neck=0.0, extra=()):
    """A four-legged animal along X, its head at +X, standing on the origin."""
    m = Model()
    top = leg + height / 2
    hx, hy = length / 2 + head * 0.5, top + height * 0.35 + neck
    parts = [
        part(body, ell((0, top, 0), (length / 2, height / 2, height / 2 * 0.9)),
             ell((hx, hy, 0), (head, head * 0.9, head * 0.85))),
        legs(body, (-length * 0.3, length * 0.3), (-height * 0.25, height * 0.25), leg + 0.02, 0.05),
    ]
    if neck:
        parts.append(part(body, cylinder((length * 0.4, top, 0), 0.07, neck + height * 0.3, 10)))
    parts += eyes(hx + head * 0.35, hy + head * 0.25, -head * 0.62, head * 0.38)
    parts += [p for p in extra]
    m.node("Model", parts)
    return m, (length / 2 + head * 1.5, hy + head, height / 2 + 0.05)


def elephant():
    grey, ear = "8FA3BF", "B9C8DC"
    extra = [
        # Big round ears, a trunk hanging before the face, white tusks.
        part(ear, ell((0.34, 0.6, -0.12), (0.05, 0.17, 0.14)), ell((0.34, 0.6, 0.12), (0.05, 0.17, 0.14))),
        part(grey, ell((0.6, 0.4, 0), (0.05, 0.16, 0.05), 10, 6), ell((0.63, 0.25, 0), (0.045, 0.05, 0.045), 8, 6)),
        part("FFFFFF", ell((0.55, 0.44, -0.08), (0.06, 0.02, 0.02), 8, 4), ell((0.55, 0.44, 0.08), (0.06, 0.02, 0.02), 8, 4)),
    ]
    return quadruped(grey, length=0.62, height=0.4, leg=0.22, head=0.2, extra=extra)


def spots(colour, centres, r):
    return part(colour, *[ell(c, (r, r, r * 0.6), 8, 6) for c in centres])


def jaguar():
    extra = [
        spots("5A3A1A", [(-0.12, 0.48, -0.15), (0.05, 0.5, -0.15), (0.18, 0.45, -0.14), (-0.2, 0.42, -0.13)], 0.035),
        part("F2B33D", cylinder((-0.3, 0.38, 0), 0.03, 0.26, 8)),
        part("F2B33D", ell((0.42, 0.62, -0.04), (0.04, 0.05, 0.03)), ell((0.42, 0.62, 0.06), (0.04, 0.05, 0.03))),
    ]
    return quadruped("F2B33D", length=0.58, height=0.26, leg=0.22, head=0.14, extra=extra)


def tiger():
    stripes = part("2A2A3A", *[box((x, 0.46, -0.12), (0.03, 0.16, 0.04)) for x in (-0.18, -0.06, 0.06, 0.18)])
    extra = [
        stripes,
        part("FF8A2A", cylinder((-0.3, 0.38, 0), 0.03, 0.26, 8)),
        part("FFFFFF", ell((0.5, 0.5, -0.08), (0.07, 0.05, 0.05))),
    ]
    return quadruped("FF8A2A", length=0.6, height=0.28, leg=0.22, head=0.15, extra=extra)


def wolf():
    extra = [
        part("5E4E42", cylinder((0.4, 0.66, -0.05), 0.04, 0.09, 8, top_radius=0.0),
             cylinder((0.4, 0.66, 0.05), 0.04, 0.09, 8, top_radius=0.0)),
        part("5E4E42", ell((-0.36, 0.4, 0), (0.14, 0.05, 0.05))),
        part("D8DCE4", ell((0.54, 0.52, -0.02), (0.08, 0.05, 0.06))),
    ]
    return quadruped("8A7462", length=0.56, height=0.26, leg=0.22, head=0.14, extra=extra)


def giraffe():
    extra = [
        spots("B06A2A", [(-0.1, 0.56, -0.13), (0.08, 0.58, -0.13), (0.18, 0.52, -0.12)], 0.04),
        part("B06A2A", cylinder((0.36, 1.0, -0.04), 0.015, 0.08, 6), cylinder((0.36, 1.0, 0.04), 0.015, 0.08, 6)),
    ]
    return quadruped("F6C600", length=0.48, height=0.26, leg=0.38, head=0.11, neck=0.36, extra=extra)


def unicorn():
    extra = [
        part("FFC82E", cylinder((0.44, 0.72, 0), 0.025, 0.16, 10, top_radius=0.0)),
        part("FF64C2", ell((0.25, 0.6, 0), (0.1, 0.08, 0.05)), ell((-0.33, 0.44, 0), (0.1, 0.05, 0.05))),
    ]
    return quadruped("F4F0FF", length=0.56, height=0.28, leg=0.26, head=0.14, extra=extra)


def chicken():
    m = Model()
    parts = [
        part("FFFFFF", ell((0, 0.26, 0), (0.17, 0.15, 0.14)), ell((0.12, 0.44, 0), (0.09, 0.1, 0.09))),
        part("FF4953", ell((0.13, 0.56, 0), (0.05, 0.04, 0.02)), ell((0.2, 0.38, -0.02), (0.02, 0.04, 0.02))),
        part("F6C600", cylinder((0.21, 0.44, 0), 0.03, 0.06, 8, top_radius=0.0),
             cylinder((-0.04, 0, 0), 0.015, 0.13, 6), cylinder((0.04, 0, 0), 0.015, 0.13, 6)),
    ]
    parts += eyes(0.16, 0.47, -0.075, 0.035, 0.025)
    m.node("Model", parts)
    return m, (0.25, 0.6, 0.17)


def crab():
    m = Model()
    body = "FF5A36"
    parts = [
        part(body, ell((0, 0.14, 0), (0.22, 0.09, 0.16)),
             ell((0.3, 0.2, -0.08), (0.08, 0.06, 0.05)), ell((-0.3, 0.2, -0.08), (0.08, 0.06, 0.05)),
             cylinder((-0.05, 0.2, -0.08), 0.012, 0.1, 6), cylinder((0.05, 0.2, -0.08), 0.012, 0.1, 6)),
        part(body, *[cylinder((x, 0, z), 0.018, 0.12, 6) for x in (-0.16, -0.08, 0.08, 0.16) for z in (0.08,)]),
    ]
    parts += eyes(0, 0.32, -0.08, 0.05, 0.03)
    m.node("Model", parts)
    return m, (0.4, 0.36, 0.2)


def zeppelin():
    m = Model()
    parts = [
        part("6C7EFF", ell((0, 0.34, 0), (0.36, 0.16, 0.16))),
        part("FF4953", box((-0.34, 0.34, 0), (0.08, 0.2, 0.02)), box((-0.34, 0.34, 0), (0.08, 0.02, 0.2))),
        part("FFFFFF", box((0, 0.14, 0), (0.16, 0.06, 0.08))),
    ]
    m.node("Model", parts)
    return m, (0.4, 0.52, 0.18)


def ball(colour, bands_colour, bands):
    m = Model()
    parts = [part(colour, ellipsoid((0, 0.22, 0), (0.21, 0.21, 0.21), 18, 12))]
    parts.append(part(bands_colour, *bands))
    m.node("Model", parts)
    return m, (0.23, 0.45, 0.23)


def bbask():
    return ball("FF8A2A", "3A2A1A", [
        cylinder((0, 0.215, 0), 0.212, 0.01, 20, caps=False),
        ell((0, 0.22, -0.2), (0.012, 0.2, 0.02)),
    ])


def bfoot():
    c = 0.22
    patches = [(0, c, -0.2), (0.17, c + 0.08, -0.1), (-0.17, c + 0.08, -0.1), (0.12, c - 0.15, -0.12),
               (-0.12, c - 0.15, -0.12), (0, c + 0.19, 0.05)]
    return ball("FFFFFF", "2A2A3A", [ell(p, (0.055, 0.055, 0.055), 8, 6) for p in patches])


def bamfo():
    m = Model()
    parts = [
        part("8D5A2B", ellipsoid((0, 0.16, 0), (0.26, 0.15, 0.15), 18, 12)),
        part("FFFFFF", box((0, 0.3, -0.02), (0.16, 0.02, 0.03)),
             *[box((x, 0.3, -0.02), (0.015, 0.025, 0.06)) for x in (-0.05, 0, 0.05)]),
    ]
    m.node("Model", parts)
    return m, (0.28, 0.34, 0.17)


OBJECTS = {
    "elephant": elephant, "jaguar": jaguar, "unicorn": unicorn, "zeppelin": zeppelin, "bbask": bbask,
    "bfoot": bfoot, "bamfo": bamfo, "crab": crab, "wolf": wolf, "chicken": chicken,
    "giraffe": giraffe, "tiger": tiger,
}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_model(name, build, built_in_template=True, max_triangles=2000):
    """Writes a model built-in and its template in the models bundle (and built-in)."""
    model, (hx, top, hz) = build()
    assert model.triangles() < max_triangles, "%s has %d triangles" % (name, model.triangles())
    mesh = "%s/%s/Models/%s_mesh" % (MODELS, name, name)
    full = os.path.join(RES, mesh + ".glb")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    model.write(full)
    # Every object fits a box of the counting grid (0.8 across); the touch box around it,
    # its base on the ground.
    k = round(min(1.0, 0.8 / (2 * hx)), 3)
    template = {"prefab": "Parts", "collider": "box",
                "colliderSize": [round(2 * hx * k, 3), round(top * k, 3), round(2 * hz * k, 3)],
                "colliderCenter": [0, round(top * k / 2, 3), 0],
                "parts": [{"name": "model", "model": mesh, "scale": [k, k, k]}]}
    if built_in_template:
        write_json(os.path.join(RES, MODELS, name, "Models", name + ".json"), template)
    write_json(os.path.join(BUNDLE_MODELS, name, "models", name + ".prefab.json"), template)


def models():
    for name, build in sorted(OBJECTS.items()):
        write_model(name, build)


CARD_COLOURS = [(0x6C, 0x7E, 0xFF), (0x00, 0xB8, 0x7E), (0xFF, 0x6A, 0x2A)]


def card_pictures():
    for i, colour in enumerate(CARD_COLOURS):
        c = style.Canvas(256, 256)
        c.rounded((6, 6, 250, 250), 40, colour, outline=style.darker(colour), width=12)
        c.rounded((20, 18, 236, 70), 26, style.lighter(colour, 0.25))
        c.save("Images/Cards/NumberCards/card_color_%d" % i)
    c = style.Canvas(96, 96)
    c.disc(48, 48, 44, style.GREEN, outline=style.WHITE, width=6)
    c.line([(28, 50), (42, 64), (68, 34)], style.WHITE, 10)
    c.save("Images/Cards/NumberCards/checkmark")


def card_template():
    write_json(os.path.join(RES, "Prefabs", "Cards 2D", "NumberCard.json"), {
        "prefab": "NumberCard", "animator": "Prefabs/Cards 2D/NumberCard Animator",
        "checkmark": "Images/Cards/NumberCards/checkmark", "fontSize": 120, "textColor": [1, 1, 1, 1]})

    def state(name, length, loop=False, back=False, to=None):
        s = {"name": name, "length": length, "loop": loop, "transitions": []}
        if back:
            s["transitions"].append({"to": "card_idle", "hasExitTime": True, "exitTime": 1.0})
        for target, parameter in to or []:
            s["transitions"].append({"to": target, "conditions": [{"parameter": parameter, "mode": "If"}]})
        return s

    write_json(os.path.join(RES, "Prefabs", "Cards 2D", "NumberCard Animator.json"), {
        "name": "NumberCard",
        "parameters": [{"name": "touch_correct", "type": "Bool"}, {"name": "touch_incorrect", "type": "Bool"}],
        "layers": [{"name": "Card State", "defaultState": "card_idle", "states": [
            state("card_idle", 1.0, loop=True,
                  to=[("card_correct", "touch_correct"), ("card_incorrect", "touch_incorrect")]),
            state("card_correct", 0.5, back=True),
            state("card_incorrect", 0.5, back=True),
        ]}]})


def number_button():
    # The animals game's number button: white (the game tints it right or wrong) with a grey rim.
    c = style.Canvas(300, 300)
    c.disc(150, 150, 146, style.WHITE, outline=style.GREY, width=12)
    c.save("Images/Cards/NumberButtons/number_button")

    def state(name, length, back):
        s = {"name": name, "length": length, "loop": not back, "transitions": []}
        if back:
            s["transitions"].append({"to": "button_idle", "hasExitTime": True, "exitTime": 1.0})
        return s

    write_json(os.path.join(RES, "AssetBundle", "PK3_MLN_SN5", "Animators", "NumberButton.json"), {
        "name": "NumberButton",
        "parameters": [{"name": "touch_correct", "type": "Trigger"}, {"name": "touch_incorrect", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "button_idle",
                    "anyState": [
                        {"to": "button_correct", "conditions": [{"parameter": "touch_correct", "mode": "If"}]},
                        {"to": "button_incorrect", "conditions": [{"parameter": "touch_incorrect", "mode": "If"}]}],
                    "states": [state("button_idle", 1.0, False), state("button_correct", 0.5, True),
                               state("button_incorrect", 0.5, True)]}]})


def check_mark():
    # A green ring with a white tick floating over a counted box.
    template = {"prefab": "Parts", "parts": [
        {"name": "ring", "mesh": "cylinder", "position": [0, 1.0, 0], "scale": [0.4, 0.03, 0.4],
         "rotation": [-50, 0, 0], "color": [0.086, 0.8, 0.565, 1]},
        {"name": "tick", "mesh": "sphere", "position": [0, 1.0, -0.05], "scale": [0.18, 0.18, 0.05],
         "color": [1, 1, 1, 1]},
    ]}
    write_json(os.path.join(RES, "AssetBundle", "PK3_MLN_SN10", "circular_check.json"), template)
    write_json(os.path.join(BUNDLE_SN10, "circular_check.prefab.json"), template)


def main():
    models()
    card_pictures()
    card_template()
    check_mark()
    number_button()


if __name__ == "__main__":
    main()
