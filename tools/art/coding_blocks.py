"""The coding editor's block pictures: a rounded square per move in its colour (the code's
palette), with a thick darker outline and a soft top-light, drawn white-free so the block's
arrow glyph and stack count stay readable on it. Built-in under
AssetBundle/S1G7_MLV_PR/Sprites/."""
import style

OUT = "AssetBundle/S1G7_MLV_PR/Sprites"
# The same colours as CodingEditor's blocks.
BLOCKS = {
    "MOVE_UP": (0xF5, 0xC7, 0x00),
    "MOVE_DOWN": (0xFA, 0x9E, 0x1A),
    "MOVE_LEFT": (0x8C, 0xCC, 0x33),
    "MOVE_RIGHT": (0x33, 0xB8, 0xE6),
    "REPEAT": (0x8C, 0x8C, 0x8C),
}


def block(colour):
    c = style.Canvas(184, 184)
    c.rounded((4, 4, 180, 180), 26, colour, outline=style.darker(colour), width=8)
    # A soft top-light across the upper third.
    c.rounded((20, 16, 164, 60), 18, style.lighter(colour, 0.25))
    return c


def main():
    for name, colour in BLOCKS.items():
        block(colour).save("%s/block_%s" % (OUT, name.lower()))


if __name__ == "__main__":
    main()
