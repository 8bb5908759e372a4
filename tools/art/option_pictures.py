#!/usr/bin/env python3
"""The round option buttons' pictures: the white disc "Images/circle" the buttons tint, the six
option icons under "AssetBundle/UI/Understanding/" (umbrella, shirt, boot, book, kitchen,
lifesaver: white shapes with a dark outline, read on any button colour), the row's check mark
"Images/option_checkmark" and the white star of the UI star bursts "Images/star_particle"."""
import math

from style import Canvas, INK, WHITE, GREEN, star_points

OUT = "AssetBundle/UI/Understanding/"
S = 128  # icon size in pixels (shown at about 64)


def umbrella(c):
    # Canopy: a half disc with a scalloped lower edge; a handle with a hook.
    c.line([(64, 60), (64, 100), (58, 108), (50, 104)], INK, 11)
    c.line([(64, 60), (64, 100), (58, 108), (50, 104)], WHITE, 5)
    pts = [(64 + 50 * math.cos(a), 64 - 50 * math.sin(a)) for a in [math.pi * i / 24 for i in range(25)]]
    for k in range(4):  # scallops from right to left
        x0 = 114 - 25 * k
        pts += [(x0 - 12.5 - 12.5 * math.cos(a), 64 - 8 * math.sin(a)) for a in [math.pi * i / 8 for i in range(9)]]
    c.polygon(pts, WHITE, INK, 5)
    c.line([(64, 14), (64, 8)], INK, 6)


def shirt(c):
    pts = [(44, 18), (30, 26), (10, 48), (26, 62), (36, 52), (36, 112), (92, 112), (92, 52), (102, 62),
           (118, 48), (98, 26), (84, 18), (76, 30), (52, 30)]
    c.polygon(pts, WHITE, INK, 5)
    c.line([(64, 34), (64, 104)], INK, 4)
    for y in (50, 70, 90):
        c.disc(70, y, 3, INK)


def boot(c):
    pts = [(40, 14), (78, 14), (78, 78), (112, 88), (116, 112), (34, 112), (34, 96)]
    c.polygon(pts, WHITE, INK, 5)
    c.line([(36, 100), (114, 100)], INK, 4)
    c.line([(46, 30), (70, 30)], INK, 4)


def book(c):
    c.rounded((20, 22, 108, 106), 8, WHITE, INK, 5)
    c.line([(64, 26), (64, 102)], INK, 5)
    for y in (42, 56, 70, 84):
        c.line([(30, y), (54, y)], INK, 3)
        c.line([(74, y), (98, y)], INK, 3)


def kitchen(c):
    # A fork and a spoon side by side.
    c.rounded((34, 16, 40, 50), 3, WHITE, INK, 3)
    c.rounded((46, 16, 52, 50), 3, WHITE, INK, 3)
    c.rounded((28, 40, 58, 60), 10, WHITE, INK, 4)
    c.rounded((37, 56, 49, 114), 6, WHITE, INK, 4)
    c.disc(88, 38, 20, WHITE, INK, 5)
    c.rounded((82, 54, 94, 114), 6, WHITE, INK, 4)


def lifesaver(c):
    c.disc(64, 64, 52, INK)
    c.disc(64, 64, 47, WHITE)
    c.disc(64, 64, 27, INK)
    c.disc(64, 64, 22, (0, 0, 0, 0))
    for a in (45, 135, 225, 315):  # the red-free bands, drawn as dark strokes
        r = math.radians(a)
        c.line([(64 + 27 * math.cos(r), 64 + 27 * math.sin(r)), (64 + 47 * math.cos(r), 64 + 47 * math.sin(r))],
               INK, 6)


ICONS = {
    "icon_context_umbrella": umbrella,
    "icon_context_shirt": shirt,
    "icon_context_boot": boot,
    "icon_context_book": book,
    "icon_context_kitchen": kitchen,
    "icon_context_lifesaver": lifesaver,
}


def main():
    circle = Canvas(256, 256)
    circle.disc(128, 128, 127, WHITE)
    circle.save("Images/circle")
    for name, draw in ICONS.items():
        c = Canvas(S, S)
        draw(c)
        c.save(OUT + name)
    check = Canvas(S, S)
    check.disc(64, 64, 60, WHITE, GREEN, 6)
    check.line([(36, 66), (56, 86), (94, 44)], GREEN, 14)
    check.save("Images/option_checkmark")
    star = Canvas(64, 64)
    star.polygon(star_points(32, 34, 30, 13), WHITE)
    star.save("Images/star_particle")


if __name__ == "__main__":
    main()
