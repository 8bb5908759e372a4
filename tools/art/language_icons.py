#!/usr/bin/env python3
"""Makes the white language buttons UI/language_button_<code>_white.png (128 x 128 RGBA): a
white disc with a see-through mark per language (ES bands, EN cross, AR crescent, PT ring).
The shapes are drawn on a 32-unit grid and smoothed by 4 x 4 samples a pixel;
signup_option_pictures.py draws its pictures with the same functions."""
import math
import os
import struct
import zlib

GRID = 32  # the shapes' units, a unit's centre at its index
SCALE = 4  # pixels a unit
SAMPLES = 4  # samples a pixel, each way
SIZE = GRID * SCALE
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")


def disc(x, y, r=15):
    return math.hypot(x - 15.5, y - 15.5) <= r


def mark(code, x, y):
    cx, cy = x - 15.5, y - 15.5
    if code == "es":
        return 9.5 <= y <= 12.5 or 18.5 <= y <= 21.5
    if code == "en":
        return abs(cx) <= 1.5 or abs(cy) <= 1.5
    if code == "ar":
        return math.hypot(cx + 2, cy) <= 8 and math.hypot(cx - 1, cy) > 7
    return 6 <= math.hypot(cx, cy) <= 8.5


def coverage(inside, x, y):
    """The share of pixel (x, y) that `inside` (in grid units) covers, 0 to 255."""
    hits = 0
    for j in range(SAMPLES):
        for i in range(SAMPLES):
            hits += inside((x + (i + 0.5) / SAMPLES) / SCALE - 0.5, (y + (j + 0.5) / SAMPLES) / SCALE - 0.5)
    return round(255 * hits / (SAMPLES * SAMPLES))


def png(rgb, inside):
    """A PNG of colour `rgb` wherever `inside` holds."""
    rows = b""
    for y in range(SIZE):
        rows += b"\x00" + b"".join(bytes(rgb + (coverage(inside, x, y),)) for x in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


for code in ("es", "en", "ar", "pt"):
    with open(os.path.join(HERE, f"language_button_{code}_white.png"), "wb") as f:
        f.write(png((255, 255, 255), lambda x, y, c=code: disc(x, y) and not mark(c, x, y)))
