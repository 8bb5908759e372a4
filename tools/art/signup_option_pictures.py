#!/usr/bin/env python3
"""Makes the sign-up option pictures under resources/UI/ (128 x 128 RGBA PNGs, drawn as
language_icons.py draws, with its functions):
language_button_<code>_green.png (the selected language buttons: the white buttons' disc
and mark in green), color_option_swatch.png (a white disc the colour options tint) and
goal_icon_<slug>.png (one white mark per learning goal, tinted by the goal's colour)."""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UI = os.path.join(ROOT, "resources", "UI")
GREEN = (22, 204, 144)
WHITE = (255, 255, 255)


def load_language_icons():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "language_icons.py")
    source = open(path).read().split("\nfor code in")[0]  # the drawing only
    scope = {"__file__": path}
    exec(compile(source, path, "exec"), scope)
    return scope


# One simple mark per goal, drawn inside the disc.
GOALS = {
    "lin": lambda cx, cy: abs(cy + 4) <= 1 or abs(cy - 2) <= 1 or (abs(cy - 8) <= 1 and cx < 3),  # lines of text
    "mat": lambda cx, cy: (abs(cx) <= 1.5 and abs(cy) <= 7) or (abs(cy) <= 1.5 and abs(cx) <= 7),  # plus
    "kin": lambda cx, cy: math.hypot(cx, cy + 5) <= 3 or (abs(cx) <= 1.2 and -2 <= cy <= 6),  # runner
    "nat": lambda cx, cy: abs(cx) + abs(cy) * 0.6 <= 6,  # leaf
    "vis": lambda cx, cy: 3 <= math.hypot(cx, cy) <= 5 or abs(cx * 0.45) + abs(cy) <= 1,  # eye
    "mus": lambda cx, cy: math.hypot(cx + 2, cy - 4) <= 3 or (1 <= cx <= 2.5 and -7 <= cy <= 4),  # note
    "inter": lambda cx, cy: math.hypot(cx - 3.5, cy) <= 3.5 or math.hypot(cx + 3.5, cy) <= 3.5,  # two
    "intra": lambda cx, cy: math.hypot(cx, cy) <= 4,  # one
}


def main():
    icons = load_language_icons()
    png, disc, mark = icons["png"], icons["disc"], icons["mark"]

    def write(name, rgb, inside):
        with open(os.path.join(UI, name), "wb") as f:
            f.write(png(rgb, inside))

    for code in ("es", "en", "ar", "pt"):
        write(f"language_button_{code}_green.png", GREEN, lambda x, y, c=code: disc(x, y) and not mark(c, x, y))
    write("color_option_swatch.png", WHITE, disc)
    for slug, shape in GOALS.items():
        write(f"goal_icon_{slug}.png", WHITE, lambda x, y, s=shape: disc(x, y) and not s(x - 15.5, y - 15.5))


if __name__ == "__main__":
    main()
