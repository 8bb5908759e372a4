#!/usr/bin/env python3
"""Draws the parents' area's pictures into resources/Parents/Pictures/ (64 x 64 RGBA PNGs,
white marks with a grey outline that the screens tint): parent (a lock with a grown-up),
clock, face (a round face), pencil, trash and tab (a tab with rounded top corners)."""
import math
import os
import struct
import zlib

SIZE = 64
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
OUT = os.path.join(ROOT, "resources", "Parents", "Pictures")
WHITE = (255, 255, 255, 255)
OUTLINE = (139, 139, 139, 255)
CLEAR = (0, 0, 0, 0)


def png(pixel):
    rows = b""
    for y in range(SIZE):
        rows += b"\x00" + b"".join(bytes(pixel(x + 0.5, y + 0.5)) for x in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def rounded(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return math.hypot(x - cx, y - cy) <= r


def shaped(inside, width=2.7):
    """White inside, a grey outline about 1/24 of the picture around it."""

    def pixel(x, y):
        if inside(x, y):
            near = any(not inside(x + dx, y + dy) for dx, dy in ((width, 0), (-width, 0), (0, width), (0, -width)))
            return OUTLINE if near else WHITE
        return CLEAR

    return pixel


def parent(x, y):
    body = rounded(x, y, 12, 28, 52, 58, 6)
    shackle = 10 <= math.hypot(x - 32, y - 28) <= 16 and y <= 28
    head = math.hypot(x - 32, y - 38) <= 5
    shoulders = math.hypot(x - 32, y - 54) <= 10 and y <= 54
    return (body and not (head or shoulders)) or shackle


def clock(x, y):
    d = math.hypot(x - 32, y - 34)
    hands = (abs(x - 32) <= 2 and 20 <= y <= 34) or (abs(y - 34) <= 2 and 32 <= x <= 44)
    bells = math.hypot(x - 16, y - 12) <= 6 or math.hypot(x - 48, y - 12) <= 6
    return (d <= 26 and not (hands and d > 0)) or bells


def face(x, y):
    d = math.hypot(x - 32, y - 32)
    eyes = math.hypot(x - 23, y - 27) <= 4 or math.hypot(x - 41, y - 27) <= 4
    smile = 11 <= math.hypot(x - 32, y - 34) <= 14 and y > 38
    return d <= 29 and not (eyes or smile)


def pencil(x, y):
    # A bar along the diagonal with a pointed end at the lower left.
    u = (x - y) / math.sqrt(2)
    v = (x + y) / math.sqrt(2) - 45
    body = abs(u) <= 7 and -28 <= v <= 26
    tip = -40 <= v < -28 and abs(u) <= 7 * (v + 40) / 12
    return body or tip


def trash(x, y):
    lid = rounded(x, y, 12, 12, 52, 20, 3) or rounded(x, y, 26, 6, 38, 14, 2)
    can = rounded(x, y, 16, 22, 48, 58, 4) and not (abs(x - 26) <= 1.5 or abs(x - 38) <= 1.5) or (
        rounded(x, y, 16, 22, 48, 58, 4) and (y < 28 or y > 52))
    return lid or can


def tab(x, y):
    return rounded(x, y, 2, 4, 62, 76, 14) and y <= 62


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, inside in (("parent", parent), ("clock", clock), ("face", face), ("pencil", pencil),
                         ("trash", trash), ("tab", tab)):
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(shaped(inside)))


if __name__ == "__main__":
    main()
