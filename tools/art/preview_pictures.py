#!/usr/bin/env python3
"""Makes the activity pictures of the login scene's preview wall,
resources/UI/Login/Previews/preview_NN.png (24 x 40 RGB): a coloured card with a light
band and a shape per activity family."""
import os
import struct
import zlib

W, H = 24, 40
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI", "Login", "Previews")
COLOURS = [(0xFD, 0x86, 0x87), (0x39, 0xD9, 0xFD), (0xF1, 0xC3, 0x00), (0x33, 0xD9, 0xA4),
           (0xA6, 0x7C, 0xF0), (0xFF, 0x9F, 0x43)]


def pixel(i, x, y):
    base = COLOURS[i % len(COLOURS)]
    if 26 <= y <= 33:
        return (255, 255, 255)
    cx, cy = x - 11.5, y - 12.5
    shape = i // len(COLOURS)
    inside = (cx * cx + cy * cy <= 36) if shape == 0 else (abs(cx) <= 5 and abs(cy) <= 5)
    return tuple(min(255, c + 60) for c in base) if inside else base


def png(i):
    raw = b"".join(b"\x00" + bytes(v for x in range(W) for v in pixel(i, x, y)) for y in range(H))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(ROOT, exist_ok=True)
    for i in range(12):
        with open(os.path.join(ROOT, "preview_%02d.png" % i), "wb") as f:
            f.write(png(i))


if __name__ == "__main__":
    main()
