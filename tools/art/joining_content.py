#!/usr/bin/env python3
"""The joining game's models that the counting games do not draw: the airplane and the pipe
organ, as glTF models under "Parts" templates (src/util/scene/PartsTemplate.h). The meshes
are built-in under resources/AssetBundle/Experiences/Models/; the templates go in the shared
models bundle (resources/AssetBundlesSource/experiences/models/), and the organ's also
built-in (the built-in airplane is the town's aircraft).
"""
from counting_content import ell, eyes, part, write_model
from gltf import Model, box, cylinder

WOOD, WOOD_DARK, GOLD, IVORY, EBONY = "B8733A", "7A4A22", "F2C14E", "FFF8E7", "2A2A3A"


def airplane():
    m = Model()
    body, wing, window = "FF6B4A", "4F8BFF", "BFE8FF"
    parts = [
        part(body, ell((0, 0.3, 0), (0.42, 0.13, 0.13), 16, 10), ell((-0.36, 0.44, 0), (0.1, 0.14, 0.025), 10, 6)),
        part(wing, box((0.02, 0.3, 0), (0.22, 0.035, 0.95)), box((-0.38, 0.32, 0), (0.12, 0.025, 0.36))),
        part(window, *[ell((x, 0.36, -0.11), (0.035, 0.035, 0.02), 8, 6) for x in (-0.1, 0.02, 0.14)]),
        part("FFFFFF", cylinder((0.43, 0.3, 0), 0.03, 0.04, 10)),
        part(EBONY, box((0.47, 0.3, 0), (0.015, 0.3, 0.05))),
    ]
    parts += eyes(0.3, 0.36, -0.1, 0.045, 0.03)
    m.node("Model", parts)
    return m, (0.5, 0.6, 0.48)


def organ():
    m = Model()
    pipes = [cylinder((-0.3 + 0.075 * i, 0.42, -0.02), 0.03, 0.18 + 0.06 * (4 - abs(i - 4)), 12) for i in range(9)]
    keys = [box((-0.24 + 0.06 * i, 0.35, -0.16), (0.05, 0.02, 0.08)) for i in range(9)]
    blacks = [box((-0.21 + 0.06 * i, 0.37, -0.15), (0.025, 0.02, 0.05)) for i in range(8) if i % 7 not in (2, 6)]
    parts = [
        part(WOOD, box((0, 0.2, 0.02), (0.7, 0.4, 0.24)), box((0, 0.5, 0.09), (0.72, 0.22, 0.06))),
        part(WOOD_DARK, box((0, 0.02, 0.02), (0.74, 0.04, 0.28)), box((0, 0.33, -0.13), (0.64, 0.02, 0.1))),
        part(GOLD, *pipes),
        part(IVORY, *keys),
        part(EBONY, *blacks),
    ]
    m.node("Model", parts)
    return m, (0.37, 0.86, 0.15)


OBJECTS = {"airplane": airplane, "organ": organ}
BUILT_IN_TEMPLATE = {"organ"}


def main():
    for name, build in sorted(OBJECTS.items()):
        write_model(name, build, built_in_template=name in BUILT_IN_TEMPLATE, max_triangles=3000)


if __name__ == "__main__":
    main()
