#!/usr/bin/env python3
"""Makes the white language buttons UI/language_button_<code>_white.png (32 x 32 RGBA): a
white disc with a see-through mark per language (ES bands, EN cross, AR crescent, PT ring)."""
import math
import os
import struct
import zlib

SIZE = 32
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")


def mark(code, x, y):
    cx, cy = x - 15.5, y - 15.5
    if code == "es":
        return 10 <= y <= 12 or 19 <= y <= 21
    if code == "en":
        return abs(cx) <= 1.5 or abs(cy) <= 1.5
    if code == "ar":
        return math.hypot(cx + 2, cy) <= 8 and math.hypot(cx - 1, cy) > 7
    return 6 <= math.hypot(cx, cy) <= 8.5


def png(code):
    rows = b""
    for y in range(SIZE):
        row = b"\x00"
        for x in range(SIZE):
            inside = math.hypot(x - 15.5, y - 15.5) <= 15
            alpha = 255 if inside and not mark(code, x, y) else 0
            row += bytes((255, 255, 255, alpha))
        rows += row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


for code in ("es", "en", "ar", "pt"):
    with open(os.path.join(HERE, f"language_button_{code}_white.png"), "wb") as f:
        f.write(png(code))
