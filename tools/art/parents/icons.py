#!/usr/bin/env python3
"""Draws the parents' and teachers' area's small icons into resources/Parents/Pictures/, in the
same style as pictures.py (64 x 64, white marks with a grey outline that the screens tint):
arrow (a chevron pointing down: a level's courses shown), tick, cross, plus, eye (see a
student), switch (the screen-time switch) and logout (a door with an arrow)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import OUT, png, rounded, shaped  # noqa: E402


def segment(x, y, ax, ay, bx, by, half):
    """Within `half` of the segment from a to b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= half


def arrow(x, y):
    return segment(x, y, 12, 22, 32, 44, 6) or segment(x, y, 32, 44, 52, 22, 6)


def tick(x, y):
    return segment(x, y, 10, 34, 26, 50, 6) or segment(x, y, 26, 50, 54, 16, 6)


def cross(x, y):
    return segment(x, y, 14, 14, 50, 50, 6) or segment(x, y, 50, 14, 14, 50, 6)


def plus(x, y):
    return segment(x, y, 32, 10, 32, 54, 6) or segment(x, y, 10, 32, 54, 32, 6)


def eye(x, y):
    # An almond made of two circle caps, with a round pupil cut out.
    almond = math.hypot(x - 32, y - 10) <= 34 and math.hypot(x - 32, y - 54) <= 34 and 4 <= x <= 60
    pupil = 5 <= math.hypot(x - 32, y - 32) <= 9
    return almond and not pupil


def switch(x, y):
    track = rounded(x, y, 4, 18, 60, 46, 14)
    knob = math.hypot(x - 44, y - 32) <= 10
    return track and not (11 <= math.hypot(x - 44, y - 32) <= 13) or knob


def logout(x, y):
    door = rounded(x, y, 8, 8, 34, 56, 3) and not rounded(x, y, 14, 14, 28, 50, 2)
    shaft = segment(x, y, 24, 32, 50, 32, 4)
    head = segment(x, y, 42, 22, 54, 32, 4) or segment(x, y, 42, 42, 54, 32, 4)
    return door or shaft or head


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, inside in (("arrow", arrow), ("tick", tick), ("cross", cross), ("plus", plus), ("eye", eye),
                         ("switch", switch), ("logout", logout)):
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(shaped(inside)))


if __name__ == "__main__":
    main()
