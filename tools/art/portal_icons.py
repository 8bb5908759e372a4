#!/usr/bin/env python3
"""Draws the portals' icons, resources/World/Images/Portal Icons/Sprites/<code>.png (128 x 128):
a rounded tile in the activity's house colour with the house's emblem; a game's tile has a
star in its corner, a story's a book; and clock_sand, the hourglass of a portal not yet open."""
import style
import ui_sprites
from style import GOLD, GOLD_DARK, HOUSE, INK, WHITE, Canvas, darker, lighter
from world_content import CODES

SIZE = 128
FOLDER = "World/Images/Portal Icons/Sprites/"


def icon(code, key):
    col = HOUSE[key]
    c = Canvas(SIZE, SIZE)
    c.rounded((2, 2, SIZE - 2, SIZE - 2), 28, col, darker(col), 6)
    c.rounded((16, 12, SIZE - 16, 24), 6, lighter(col, 0.4))
    c.disc(SIZE / 2, SIZE / 2 + 4, 38, WHITE, darker(col), 4)
    ui_sprites.emblem(c, key, SIZE / 2, SIZE / 2 + 4, 40)
    if "_GME_" in code:
        c.polygon(style.star_points(SIZE - 24, 26, 18, 8), GOLD, GOLD_DARK, 3)
    elif code.startswith(("K_", "PK_")):
        book = Canvas(64, 64)
        ui_sprites.icon_book(book)
        c.img.alpha_composite(book.img.resize((40 * style.SS, 40 * style.SS)), ((SIZE - 46) * style.SS, 4 * style.SS))
    c.save(FOLDER + code)


def hourglass():
    c = Canvas(SIZE, SIZE)
    sand = (0xF2, 0xC2, 0x6B)
    c.rounded((24, 8, 104, 22), 6, darker(sand, 0.6))
    c.rounded((24, 106, 104, 120), 6, darker(sand, 0.6))
    c.polygon([(34, 22), (94, 22), (68, 64), (94, 106), (34, 106), (60, 64)], (0xE8, 0xF6, 0xFF), INK, 4)
    c.polygon([(44, 30), (84, 30), (64, 58)], sand)
    c.polygon([(64, 78), (86, 100), (42, 100)], sand)
    c.save(FOLDER + "clock_sand")


def main():
    for key, codes in CODES.items():
        for code in codes:
            icon(code, key)
    hourglass()


if __name__ == "__main__":
    main()
