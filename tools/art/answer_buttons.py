#!/usr/bin/env python3
"""Draws the answer buttons' pictures under resources/UI/Buttons/: the checkmark badge shown on
the right answer (a white disc with a green-turquoise tick and outline, 160 x 160 for 80 units)
and three sample answer pictures (apple, sun, star, 256 x 256) for the sample rows, and the
audio button's speaker (128 x 128)."""
import math

import style
from style import GOLD, GOLD_DARK, WHITE, Canvas, darker, star_points

TURQUOISE = (0x00, 0xBE, 0xA5)  # the view service's strong green-turquoise
RED = (0xFF, 0x49, 0x53)
LEAF = (0x00, 0xD5, 0x93)
BROWN = (0x8B, 0x5A, 0x2B)


def checkmark():
    s = 160
    c = Canvas(s, s)
    c.disc(s / 2, s / 2, s / 2 - 2, WHITE, darker(TURQUOISE), s / 14)
    c.line([(s * 0.27, s * 0.53), (s * 0.44, s * 0.69), (s * 0.74, s * 0.34)], TURQUOISE, s / 8)
    c.save("UI/Buttons/answer_checkmark")


def apple():
    s = 256
    c = Canvas(s, s)
    c.line([(s * 0.5, s * 0.3), (s * 0.55, s * 0.14)], BROWN, s / 22)
    c.polygon([(s * 0.55, s * 0.22), (s * 0.72, s * 0.1), (s * 0.8, s * 0.2), (s * 0.62, s * 0.28)], LEAF,
              darker(LEAF), s / 48)
    c.disc(s * 0.4, s * 0.56, s * 0.3, RED, darker(RED))
    c.disc(s * 0.6, s * 0.56, s * 0.3, RED, darker(RED))
    c.ellipse((s * 0.16, s * 0.32, s * 0.84, s * 0.9), RED)
    c.disc(s * 0.34, s * 0.46, s * 0.06, style.lighter(RED))
    c.save("UI/Buttons/sample_apple")


def sun():
    s = 256
    c = Canvas(s, s)
    for i in range(10):
        a = 2 * math.pi * i / 10
        c.line([(s / 2 + s * 0.3 * math.cos(a), s / 2 + s * 0.3 * math.sin(a)),
                (s / 2 + s * 0.44 * math.cos(a), s / 2 + s * 0.44 * math.sin(a))], GOLD_DARK, s / 16)
    c.disc(s / 2, s / 2, s * 0.27, GOLD, GOLD_DARK)
    c.save("UI/Buttons/sample_sun")


def star():
    s = 256
    c = Canvas(s, s)
    c.polygon(star_points(s / 2, s * 0.53, s * 0.44, s * 0.2), GOLD, GOLD_DARK, s / 40)
    c.save("UI/Buttons/sample_star")


def speaker():
    s = 128
    c = Canvas(s, s)
    purple = (0xE8, 0x3E, 0xFD)  # the musical intelligence
    c.polygon([(s * 0.16, s * 0.4), (s * 0.32, s * 0.4), (s * 0.52, s * 0.22), (s * 0.52, s * 0.78), (s * 0.32, s * 0.6),
               (s * 0.16, s * 0.6)], purple, darker(purple), s / 40)
    for r in (0.16, 0.28):
        c.d.arc([(s * (0.5 - r)) * style.SS, (s * (0.5 - r)) * style.SS, (s * (0.5 + r)) * style.SS,
                 (s * (0.5 + r)) * style.SS], -45, 45, fill=purple, width=int(s / 14 * style.SS))
    c.save("UI/Buttons/audio_speaker")


def main():
    speaker()
    checkmark()
    apple()
    sun()
    star()


if __name__ == "__main__":
    main()
