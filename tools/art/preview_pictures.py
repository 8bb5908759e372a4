#!/usr/bin/env python3
"""Draws the activity cards of the login scene's preview wall,
resources/UI/Login/Previews/preview_NN.png (192 x 208): a rounded card in a house's colour
with that house's emblem on a white disc, one card per house and two more."""
import style
import ui_sprites
from style import HOUSE, WHITE, Canvas, darker, lighter

W, H = 192, 208
KEYS = ["LIN", "MAT", "NAT", "VIS", "MUS", "KIN", "INTRA", "INTER", "COMPANION", "PET", "MAT", "LIN"]


def card(i, key):
    col = HOUSE[key]
    c = Canvas(W, H)
    c.rounded((6, 6, W - 6, H - 6), 28, lighter(col, 0.25), darker(col), 8)
    c.rounded((22, 20, W - 22, 38), 9, lighter(col, 0.55))  # top light
    c.disc(W / 2, H / 2 + 8, 62, WHITE, darker(col), 6)
    ui_sprites.emblem(c, key, W / 2, H / 2 + 8, 60)
    c.save("UI/Login/Previews/preview_%02d" % i)


def main():
    for i, key in enumerate(KEYS):
        card(i, key)


if __name__ == "__main__":
    main()
