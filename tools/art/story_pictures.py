"""The picture stories' drawings: page scenes (1000 x 800), title covers, keyword pictures and the
16 distractor pictures of the picture question (512 x 512), all flat and rounded in the game's
look. `story_content.py` decides where each one is written."""
import math

import style
from style import Canvas, darker, lighter

INK = style.INK
WHITE = style.WHITE
PAGE_W, PAGE_H = 1000, 800
ICON = 512

SKY = (0xBF, 0xE8, 0xFF)
GRASS = (0x7C, 0xD1, 0x5A)
SKINS = [(0xFF, 0xD9, 0xB8), (0xE0, 0xA8, 0x7C), (0xA8, 0x6E, 0x4A)]


# ---- small drawing helpers -------------------------------------------------------------------

def blob(c, cx, cy, rx, ry, fill, outline=True):
    """An outlined ellipse."""
    w = max(3, ry / 12)
    if outline:
        c.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), darker(fill))
        c.ellipse((cx - rx + w, cy - ry + w, cx + rx - w, cy + ry - w), fill)
    else:
        c.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill)


def box(c, x0, y0, x1, y1, fill, r=None):
    c.rounded((x0, y0, x1, y1), r if r is not None else min(x1 - x0, y1 - y0) / 5, fill, outline=darker(fill),
              width=max(3, min(x1 - x0, y1 - y0) / 20))


def eye(c, x, y, r):
    c.disc(x, y, r, WHITE, outline=INK, width=max(2, r / 4))
    c.disc(x + r * 0.15, y + r * 0.1, r * 0.55, INK)
    c.disc(x - r * 0.05, y - r * 0.15, r * 0.2, WHITE)


def smile(c, x, y, w, mood="happy"):
    if mood == "sad":
        pts = [(x - w + 2 * w * i / 12, y + w * 0.35 - math.sin(math.pi * i / 12) * w * 0.35) for i in range(13)]
    elif mood == "open":
        blob(c, x, y + w * 0.2, w * 0.45, w * 0.4, (0xD9, 0x4A, 0x5A))
        return
    else:
        pts = [(x - w + 2 * w * i / 12, y + math.sin(math.pi * i / 12) * w * 0.45) for i in range(13)]
    c.line(pts, INK, max(3, w / 5))


def sky_and_ground(c, sky=SKY, ground=GRASS, horizon=560, hills=True):
    c.rounded((0, 0, c.w, c.h), 0, sky)
    if hills:
        blob(c, 220, horizon + 40, 420, 140, lighter(ground, 0.15), outline=False)
        blob(c, 820, horizon + 60, 380, 130, lighter(ground, 0.25), outline=False)
    c.rounded((0, horizon, c.w, c.h), 0, ground)


def sun(c, x, y, r, color=(0xFF, 0xD2, 0x3F)):
    for i in range(10):
        a = 2 * math.pi * i / 10
        c.line([(x + math.cos(a) * r * 1.2, y + math.sin(a) * r * 1.2),
                (x + math.cos(a) * r * 1.55, y + math.sin(a) * r * 1.55)], color, r / 6)
    c.disc(x, y, r, color, outline=darker(color, 0.8))


def cloud(c, x, y, s, color=WHITE):
    for dx, dy, r in ((-0.6, 0.1, 0.45), (0, -0.15, 0.6), (0.6, 0.1, 0.45)):
        c.disc(x + dx * s, y + dy * s, r * s, darker(color, 0.85))
    for dx, dy, r in ((-0.6, 0.1, 0.45), (0, -0.15, 0.6), (0.6, 0.1, 0.45)):
        c.disc(x + dx * s, y + dy * s, r * s - max(3, s / 14), color)


def tree(c, x, y, s, leaves=(0x3D, 0xB8, 0x4E)):
    box(c, x - s * 0.12, y - s * 0.9, x + s * 0.12, y, (0x9C, 0x6B, 0x3E), r=s * 0.05)
    blob(c, x, y - s * 1.2, s * 0.55, s * 0.5, leaves)


def fern(c, x, y, s, color=(0x2E, 0xA8, 0x55)):
    for a in (-60, -30, 0, 30, 60):
        t = math.radians(a - 90)
        c.line([(x, y), (x + math.cos(t) * s, y + math.sin(t) * s)], darker(color), s / 7)
        c.line([(x, y), (x + math.cos(t) * s * 0.95, y + math.sin(t) * s * 0.95)], color, s / 10)


def kid(c, x, y, s, shirt, hair=(0x5A, 0x3A, 0x22), skin=SKINS[0], mood="happy", girl=False, arms="down"):
    """A child standing with its feet at (x, y), `s` tall."""
    leg = darker(shirt, 0.55)
    c.line([(x - s * 0.08, y - s * 0.3), (x - s * 0.1, y - s * 0.02)], leg, s * 0.08)
    c.line([(x + s * 0.08, y - s * 0.3), (x + s * 0.1, y - s * 0.02)], leg, s * 0.08)
    if arms == "up":
        c.line([(x - s * 0.15, y - s * 0.52), (x - s * 0.32, y - s * 0.8)], skin, s * 0.07)
        c.line([(x + s * 0.15, y - s * 0.52), (x + s * 0.32, y - s * 0.8)], skin, s * 0.07)
    elif arms == "out":
        c.line([(x - s * 0.15, y - s * 0.52), (x - s * 0.38, y - s * 0.45)], skin, s * 0.07)
        c.line([(x + s * 0.15, y - s * 0.52), (x + s * 0.38, y - s * 0.45)], skin, s * 0.07)
    else:
        c.line([(x - s * 0.15, y - s * 0.52), (x - s * 0.24, y - s * 0.32)], skin, s * 0.07)
        c.line([(x + s * 0.15, y - s * 0.52), (x + s * 0.24, y - s * 0.32)], skin, s * 0.07)
    box(c, x - s * 0.17, y - s * 0.6, x + s * 0.17, y - s * 0.26, shirt, r=s * 0.08)
    hr = s * 0.2
    hy = y - s * 0.78
    if girl:
        blob(c, x, hy - hr * 0.1, hr * 1.12, hr * 1.0, hair)
        for side in (-1, 1):
            c.rounded((x + side * hr * 0.95 - hr * 0.22, hy - hr * 0.2, x + side * hr * 0.95 + hr * 0.22, hy + hr * 0.95),
                      hr * 0.2, hair)
    blob(c, x, hy, hr, hr, skin)
    c.polygon([(x - hr * 0.95, hy - hr * 0.1), (x - hr * 0.7, hy - hr * 0.85), (x, hy - hr * 1.05),
               (x + hr * 0.7, hy - hr * 0.85), (x + hr * 0.95, hy - hr * 0.1), (x + hr * 0.3, hy - hr * 0.6),
               (x - hr * 0.3, hy - hr * 0.5)], hair)
    eye(c, x - hr * 0.38, hy + hr * 0.05, hr * 0.2)
    eye(c, x + hr * 0.38, hy + hr * 0.05, hr * 0.2)
    c.disc(x - hr * 0.6, hy + hr * 0.4, hr * 0.12, (0xFF, 0x9E, 0x9E))
    c.disc(x + hr * 0.6, hy + hr * 0.4, hr * 0.12, (0xFF, 0x9E, 0x9E))
    smile(c, x, hy + hr * 0.45, hr * 0.35, mood)


def dino_long(c, x, y, s, color=(0x6F, 0xC6, 0x5B)):
    """A long-necked dinosaur with its feet at y, facing right."""
    d = darker(color)
    for lx in (-0.35, -0.1, 0.2, 0.42):
        box(c, x + lx * s - s * 0.07, y - s * 0.35, x + lx * s + s * 0.07, y, d if lx in (-0.1, 0.42) else color,
            r=s * 0.04)
    c.polygon([(x - s * 0.5, y - s * 0.45), (x - s * 1.05, y - s * 0.25), (x - s * 0.5, y - s * 0.3)], color,
              outline=d, width=s / 40)
    blob(c, x, y - s * 0.45, s * 0.55, s * 0.28, color)
    c.line([(x + s * 0.35, y - s * 0.55), (x + s * 0.55, y - s * 1.0), (x + s * 0.6, y - s * 1.3)], d, s * 0.17)
    c.line([(x + s * 0.35, y - s * 0.55), (x + s * 0.55, y - s * 1.0), (x + s * 0.6, y - s * 1.3)], color,
           s * 0.13)
    blob(c, x + s * 0.7, y - s * 1.35, s * 0.18, s * 0.12, color)
    eye(c, x + s * 0.74, y - s * 1.39, s * 0.05)
    smile(c, x + s * 0.78, y - s * 1.3, s * 0.05)
    for i in range(4):
        c.disc(x - s * 0.2 + i * s * 0.18, y - s * 0.6, s * 0.05, lighter(color, 0.35))


def trex(c, x, y, s, color=(0xF2, 0x8C, 0x3B), mood="happy"):
    d = darker(color)
    c.polygon([(x - s * 0.25, y - s * 0.55), (x - s * 0.95, y - s * 0.2), (x - s * 0.25, y - s * 0.35)], color,
              outline=d, width=s / 40)
    box(c, x - s * 0.2, y - s * 0.35, x - s * 0.04, y, d, r=s * 0.05)
    box(c, x + s * 0.06, y - s * 0.35, x + s * 0.22, y, color, r=s * 0.05)
    blob(c, x, y - s * 0.55, s * 0.35, s * 0.3, color)
    blob(c, x + s * 0.3, y - s * 0.95, s * 0.3, s * 0.2, color)
    c.line([(x + s * 0.25, y - s * 0.55), (x + s * 0.4, y - s * 0.5)], d, s * 0.06)
    eye(c, x + s * 0.35, y - s * 1.02, s * 0.07)
    for i in range(4):
        tx = x + s * 0.36 + i * s * 0.055
        c.polygon([(tx, y - s * 0.86), (tx + s * 0.05, y - s * 0.86), (tx + s * 0.025, y - s * 0.8)], WHITE)
    smile(c, x + s * 0.45, y - s * 0.9, s * 0.09, mood)


def triceratops(c, x, y, s, color=(0x9B, 0x7C, 0xF4)):
    d = darker(color)
    c.polygon([(x - s * 0.4, y - s * 0.45), (x - s * 0.9, y - s * 0.3), (x - s * 0.4, y - s * 0.28)], color,
              outline=d, width=s / 40)
    for lx in (-0.3, -0.05, 0.2, 0.35):
        box(c, x + lx * s - s * 0.07, y - s * 0.3, x + lx * s + s * 0.07, y, color, r=s * 0.04)
    blob(c, x, y - s * 0.42, s * 0.5, s * 0.27, color)
    blob(c, x + s * 0.5, y - s * 0.6, s * 0.25, s * 0.3, lighter(color, 0.3))
    blob(c, x + s * 0.62, y - s * 0.45, s * 0.2, s * 0.16, color)
    for hx, hy, ex, ey in ((0.62, -0.55, 0.95, -0.72), (0.7, -0.5, 1.0, -0.58), (0.75, -0.42, 0.92, -0.45)):
        c.polygon([(x + hx * s, y + hy * s - s * 0.03), (x + ex * s, y + ey * s), (x + hx * s, y + hy * s + s * 0.03)],
                  (0xFF, 0xF4, 0xD6), outline=INK, width=s / 60)
    eye(c, x + s * 0.6, y - s * 0.52, s * 0.05)
    smile(c, x + s * 0.7, y - s * 0.38, s * 0.05)


def egg(c, x, y, s, color=(0xFF, 0xF1, 0xC9), cracked=False):
    blob(c, x, y - s * 0.5, s * 0.38, s * 0.5, color)
    for i in range(3):
        c.disc(x - s * 0.12 + i * s * 0.12, y - s * (0.6 - 0.15 * (i % 2)), s * 0.05, darker(color, 0.9))
    if cracked:
        pts = [(x - s * 0.36, y - s * 0.55)]
        for i in range(1, 7):
            pts.append((x - s * 0.36 + i * s * 0.12, y - s * (0.55 + 0.1 * (i % 2))))
        c.line(pts, INK, s * 0.04)


def nest(c, x, y, s):
    blob(c, x, y - s * 0.12, s * 0.7, s * 0.22, (0xB8, 0x86, 0x4B))
    for i in range(7):
        c.line([(x - s * 0.6 + i * s * 0.2, y - s * 0.25), (x - s * 0.5 + i * s * 0.2, y - s * 0.02)],
               (0x8A, 0x5E, 0x30), s * 0.04)


def baby_dino(c, x, y, s, color=(0x8E, 0xDB, 0x6A)):
    blob(c, x, y - s * 0.35, s * 0.3, s * 0.3, color)
    blob(c, x + s * 0.1, y - s * 0.72, s * 0.26, s * 0.22, color)
    eye(c, x + s * 0.02, y - s * 0.78, s * 0.08)
    eye(c, x + s * 0.22, y - s * 0.78, s * 0.08)
    smile(c, x + s * 0.14, y - s * 0.64, s * 0.07)
    # the broken shell it sits in
    c.polygon([(x - s * 0.38, y - s * 0.35), (x - s * 0.25, y - s * 0.45), (x - s * 0.1, y - s * 0.32),
               (x + s * 0.05, y - s * 0.45), (x + s * 0.2, y - s * 0.32), (x + s * 0.38, y - s * 0.45),
               (x + s * 0.36, y - s * 0.1), (x, y), (x - s * 0.36, y - s * 0.1)], (0xFF, 0xF1, 0xC9),
              outline=darker((0xFF, 0xF1, 0xC9)), width=s / 40)


def volcano(c, x, y, s, smoke=True):
    rock = (0x9C, 0x6E, 0x50)
    c.polygon([(x - s, y), (x - s * 0.25, y - s * 0.9), (x + s * 0.25, y - s * 0.9), (x + s, y)], rock,
              outline=darker(rock), width=s / 25)
    c.polygon([(x - s * 0.25, y - s * 0.9), (x - s * 0.1, y - s * 0.55), (x, y - s * 0.75), (x + s * 0.12, y - s * 0.5),
               (x + s * 0.25, y - s * 0.9)], (0xFF, 0x6A, 0x2B))
    if smoke:
        for i, (dx, dy, r) in enumerate(((0, -1.05, 0.22), (0.2, -1.3, 0.28), (0.05, -1.6, 0.34))):
            c.disc(x + dx * s, y + dy * s, r * s, (0x8E, 0x8E, 0x9A), outline=darker((0x8E, 0x8E, 0x9A)))


def meteor(c, x, y, s):
    for i, col in enumerate(((0xFF, 0xE0, 0x70), (0xFF, 0xA5, 0x3A), (0xFF, 0x6A, 0x2B))):
        k = 1 - i * 0.28
        c.polygon([(x - s * 0.3 * k, y - s * 0.25 * k), (x - s * 1.6 * k, y - s * 1.2 * k),
                   (x + s * 0.25 * k, y - s * 0.3 * k)], col)
    blob(c, x, y, s * 0.4, s * 0.38, (0x8A, 0x74, 0x68))
    c.disc(x - s * 0.1, y - s * 0.08, s * 0.1, darker((0x8A, 0x74, 0x68), 0.8))
    c.disc(x + s * 0.15, y + s * 0.12, s * 0.07, darker((0x8A, 0x74, 0x68), 0.8))


def bird(c, x, y, s, color=(0x32, 0x9B, 0xF4)):
    blob(c, x, y, s * 0.4, s * 0.3, color)
    blob(c, x + s * 0.35, y - s * 0.25, s * 0.2, s * 0.18, color)
    c.polygon([(x + s * 0.52, y - s * 0.3), (x + s * 0.72, y - s * 0.22), (x + s * 0.52, y - s * 0.16)],
              (0xFF, 0xB0, 0x2E))
    eye(c, x + s * 0.38, y - s * 0.3, s * 0.06)
    c.polygon([(x - s * 0.1, y - s * 0.1), (x - s * 0.45, y - s * 0.55), (x + s * 0.1, y - s * 0.2)],
              lighter(color, 0.3), outline=darker(color), width=s / 30)


def star_shape(c, x, y, r, color=style.GOLD):
    c.polygon(style.star_points(x, y, r, r * 0.45), color, outline=darker(color), width=max(2, r / 10))


def heart(c, x, y, s, color=(0xFF, 0x64, 0xC2)):
    c.disc(x - s * 0.25, y - s * 0.1, s * 0.28, color)
    c.disc(x + s * 0.25, y - s * 0.1, s * 0.28, color)
    c.polygon([(x - s * 0.52, y - s * 0.02), (x, y + s * 0.5), (x + s * 0.52, y - s * 0.02)], color)


def backpack(c, x, y, s, color=(0xFF, 0x49, 0x53)):
    box(c, x - s * 0.35, y - s, x + s * 0.35, y, color, r=s * 0.18)
    box(c, x - s * 0.25, y - s * 0.45, x + s * 0.25, y - s * 0.1, lighter(color, 0.25), r=s * 0.08)
    c.ring(x, y - s, s * 0.15, s * 0.05, darker(color))


def school(c, x, y, s, color=(0xFF, 0x49, 0x53)):
    box(c, x - s, y - s * 0.9, x + s, y, (0xFF, 0xE9, 0xC4), r=s * 0.05)
    c.polygon([(x - s * 1.1, y - s * 0.88), (x, y - s * 1.45), (x + s * 1.1, y - s * 0.88)], color,
              outline=darker(color), width=s / 25)
    for wx in (-0.65, 0.65):
        box(c, x + wx * s - s * 0.2, y - s * 0.7, x + wx * s + s * 0.2, y - s * 0.4, (0x9F, 0xDB, 0xFF), r=s * 0.04)
    box(c, x - s * 0.18, y - s * 0.55, x + s * 0.18, y, (0x9C, 0x6B, 0x3E), r=s * 0.04)
    c.disc(x, y - s * 1.12, s * 0.12, WHITE, outline=INK, width=s / 40)


def easel(c, x, y, s):
    c.line([(x - s * 0.4, y), (x, y - s * 1.1)], (0x9C, 0x6B, 0x3E), s * 0.05)
    c.line([(x + s * 0.4, y), (x, y - s * 1.1)], (0x9C, 0x6B, 0x3E), s * 0.05)
    box(c, x - s * 0.45, y - s * 1.0, x + s * 0.45, y - s * 0.35, WHITE, r=s * 0.03)
    sun(c, x, y - s * 0.68, s * 0.14)


def cookie(c, x, y, r):
    c.disc(x, y, r, (0xE3, 0xA6, 0x5C), outline=darker((0xE3, 0xA6, 0x5C)))
    for dx, dy in ((-0.4, -0.3), (0.35, -0.2), (0, 0.35), (-0.3, 0.3), (0.4, 0.35)):
        c.disc(x + dx * r, y + dy * r, r * 0.12, (0x6B, 0x3E, 0x22))


def tray(c, x, y, w, count):
    box(c, x - w / 2, y - w * 0.12, x + w / 2, y + w * 0.06, (0xB8, 0xC4, 0xD0), r=w * 0.04)
    r = w / (count * 2.6) if count else 0
    for i in range(count):
        cookie(c, x - w / 2 + w * (i + 0.5) / count, y - w * 0.03, min(r, w * 0.07))


def oven(c, x, y, s):
    box(c, x - s * 0.5, y - s, x + s * 0.5, y, (0xE8, 0xE8, 0xF0), r=s * 0.06)
    box(c, x - s * 0.4, y - s * 0.7, x + s * 0.4, y - s * 0.1, (0xFF, 0xA5, 0x3A), r=s * 0.05)
    for i in range(3):
        c.disc(x - s * 0.25 + i * s * 0.25, y - s * 0.85, s * 0.06, INK)


def dog(c, x, y, s, color=(0xC8, 0x8B, 0x52)):
    blob(c, x, y - s * 0.35, s * 0.45, s * 0.25, color)
    for lx in (-0.3, -0.1, 0.15, 0.32):
        box(c, x + lx * s - s * 0.05, y - s * 0.25, x + lx * s + s * 0.05, y, color, r=s * 0.03)
    blob(c, x + s * 0.45, y - s * 0.62, s * 0.24, s * 0.21, color)
    blob(c, x + s * 0.3, y - s * 0.62, s * 0.08, s * 0.18, darker(color, 0.75))
    c.disc(x + s * 0.66, y - s * 0.6, s * 0.05, INK)
    eye(c, x + s * 0.5, y - s * 0.68, s * 0.06)
    c.line([(x - s * 0.45, y - s * 0.4), (x - s * 0.62, y - s * 0.6)], color, s * 0.06)


def medal(c, x, y, s):
    c.polygon([(x - s * 0.3, y - s), (x - s * 0.1, y - s * 0.35), (x + s * 0.1, y - s * 0.35), (x + s * 0.3, y - s)],
              (0x6C, 0x7E, 0xFF))
    c.disc(x, y - s * 0.3, s * 0.3, style.GOLD, outline=style.GOLD_DARK)
    star_shape(c, x, y - s * 0.3, s * 0.16, lighter(style.GOLD, 0.4))


def flag_line(c, y, x0, x1):
    for i in range(int((x1 - x0) / 40)):
        c.rounded((x0 + i * 40, y, x0 + i * 40 + 40, y + 20), 0, INK if i % 2 else WHITE)


def drum(c, x, y, s, color=(0xE8, 0x3E, 0xFD)):
    box(c, x - s * 0.5, y - s * 0.7, x + s * 0.5, y, color, r=s * 0.1)
    for i in range(5):
        c.line([(x - s * 0.45 + i * s * 0.22, y - s * 0.6), (x - s * 0.35 + i * s * 0.22, y - s * 0.1)], WHITE,
               s * 0.03)
    blob(c, x, y - s * 0.7, s * 0.5, s * 0.15, (0xFF, 0xF4, 0xE0))
    c.line([(x + s * 0.1, y - s * 0.75), (x + s * 0.6, y - s * 1.1)], (0x9C, 0x6B, 0x3E), s * 0.05)


def guitar(c, x, y, s, color=(0xF2, 0x8C, 0x3B)):
    box(c, x - s * 0.05, y - s * 1.3, x + s * 0.05, y - s * 0.5, (0x7A, 0x4E, 0x2A), r=s * 0.02)
    blob(c, x, y - s * 0.35, s * 0.3, s * 0.3, color)
    blob(c, x, y - s * 0.65, s * 0.22, s * 0.2, color)
    c.disc(x, y - s * 0.45, s * 0.09, INK)
    box(c, x - s * 0.09, y - s * 1.42, x + s * 0.09, y - s * 1.25, (0x7A, 0x4E, 0x2A), r=s * 0.03)


def flute(c, x, y, s, color=(0xC0, 0xC8, 0xD8)):
    c.rounded((x - s * 0.6, y - s * 0.07, x + s * 0.6, y + s * 0.07), s * 0.07, color, outline=darker(color),
              width=s / 40)
    for i in range(5):
        c.disc(x - s * 0.3 + i * s * 0.15, y, s * 0.03, INK)


def notes(c, x, y, s, color=(0xE8, 0x3E, 0xFD)):
    for i, (dx, dy) in enumerate(((0, 0), (s * 0.6, -s * 0.3))):
        c.disc(x + dx, y + dy, s * 0.16, color)
        c.line([(x + dx + s * 0.14, y + dy), (x + dx + s * 0.14, y + dy - s * 0.6)], color, s * 0.06)
        c.line([(x + dx + s * 0.14, y + dy - s * 0.6), (x + dx + s * 0.35, y + dy - s * 0.45)], color, s * 0.06)


def snowflake(c, x, y, s):
    for i in range(3):
        a = math.pi * i / 3
        c.line([(x - math.cos(a) * s, y - math.sin(a) * s), (x + math.cos(a) * s, y + math.sin(a) * s)], WHITE, s / 4)


def scarf(c, x, y, s, color=(0xFF, 0x49, 0x53)):
    c.rounded((x - s * 0.6, y - s * 0.15, x + s * 0.6, y + s * 0.15), s * 0.15, color, outline=darker(color))
    box(c, x + s * 0.2, y, x + s * 0.45, y + s * 0.75, color, r=s * 0.08)
    for i in range(3):
        c.line([(x + s * 0.22, y + s * (0.3 + i * 0.15)), (x + s * 0.43, y + s * (0.3 + i * 0.15))], WHITE, s * 0.04)


def hat(c, x, y, s, color=(0xFF, 0xD2, 0x3F)):
    blob(c, x, y - s * 0.3, s * 0.5, s * 0.45, color)
    c.rounded((x - s * 0.6, y - s * 0.2, x + s * 0.6, y + s * 0.05), s * 0.1, lighter(color, 0.3),
              outline=darker(color))
    c.disc(x, y - s * 0.8, s * 0.14, WHITE, outline=darker(WHITE, 0.8))


def window(c, x, y, s, inside=None):
    box(c, x - s * 0.5, y - s * 0.5, x + s * 0.5, y + s * 0.5, (0xFF, 0xF4, 0xE0), r=s * 0.05)
    c.rounded((x - s * 0.42, y - s * 0.42, x + s * 0.42, y + s * 0.42), s * 0.03, inside or (0xCF, 0xE6, 0xF2))
    if inside is None:
        sun(c, x, y, s * 0.18, (0xFF, 0x8A, 0x1E))
    c.line([(x, y - s * 0.42), (x, y + s * 0.42)], (0xFF, 0xF4, 0xE0), s * 0.05)
    c.line([(x - s * 0.42, y), (x + s * 0.42, y)], (0xFF, 0xF4, 0xE0), s * 0.05)


def skateboard(c, x, y, s, color=(0xFF, 0x7E, 0xC8)):
    c.rounded((x - s * 0.6, y - s * 0.14, x + s * 0.6, y), s * 0.07, color, outline=darker(color))
    for wx in (-0.38, 0.38):
        c.disc(x + wx * s, y + s * 0.08, s * 0.09, INK)
        c.disc(x + wx * s, y + s * 0.08, s * 0.04, WHITE)
    for i in range(3):
        star_shape(c, x - s * 0.3 + i * s * 0.3, y - s * 0.07, s * 0.05, style.GOLD)


def toast(c, x, y, s):
    crust = (0xC8, 0x8B, 0x52)
    c.disc(x - s * 0.22, y - s * 0.6, s * 0.26, crust)
    c.disc(x + s * 0.22, y - s * 0.6, s * 0.26, crust)
    c.rounded((x - s * 0.45, y - s * 0.65, x + s * 0.45, y), s * 0.08, crust)
    c.disc(x - s * 0.2, y - s * 0.58, s * 0.2, (0xF5, 0xD5, 0x8E))
    c.disc(x + s * 0.2, y - s * 0.58, s * 0.2, (0xF5, 0xD5, 0x8E))
    c.rounded((x - s * 0.38, y - s * 0.6, x + s * 0.38, y - s * 0.07), s * 0.05, (0xF5, 0xD5, 0x8E))


def puddle(c, x, y, s):
    blob(c, x, y, s * 0.6, s * 0.15, (0x6C, 0xB8, 0xF0))
    c.ellipse((x - s * 0.3, y - s * 0.06, x, y), lighter((0x6C, 0xB8, 0xF0), 0.5))


def rain(c, x0, y0, x1, y1, color=(0x6C, 0xB8, 0xF0)):
    for i in range(14):
        x = x0 + (x1 - x0) * ((i * 37) % 100) / 100
        y = y0 + (y1 - y0) * ((i * 53) % 100) / 100
        c.line([(x, y), (x - 8, y + 30)], color, 8)


def house_front(c, x, y, s, color):
    box(c, x - s, y - s * 1.2, x + s, y, color, r=s * 0.05)
    window(c, x - s * 0.45, y - s * 0.75, s * 0.5, inside=(0x9F, 0xDB, 0xFF))
    box(c, x + s * 0.2, y - s * 0.7, x + s * 0.65, y, (0x9C, 0x6B, 0x3E), r=s * 0.04)


def frame(c, color):
    """The house's colour as a thick rounded border."""
    w = 22
    c.d.rounded_rectangle(c._box((w / 2, w / 2, c.w - w / 2, c.h - w / 2)), 40 * style.SS, outline=color,
                          width=int(w * style.SS))


# ---- the stories' pictures -------------------------------------------------------------------
# Each entry draws on a fresh 1000 x 800 canvas.

def dino_title(c):
    sky_and_ground(c, horizon=600)
    sun(c, 140, 140, 70)
    volcano(c, 840, 600, 150)
    dino_long(c, 300, 640, 250)
    trex(c, 640, 720, 220)
    fern(c, 120, 640, 90)
    fern(c, 930, 720, 70)


def dino_p2(c):
    sky_and_ground(c)
    sun(c, 880, 110, 60)
    trex(c, 280, 660, 300)
    triceratops(c, 680, 680, 240)
    fern(c, 900, 660, 80)
    fern(c, 860, 700, 60)


def dino_p3(c):
    sky_and_ground(c, sky=(0xFF, 0xE3, 0xB0))
    dino_long(c, 250, 600, 220, (0x5B, 0xB8, 0x8E))
    nest(c, 620, 690, 300)
    egg(c, 520, 640, 120)
    baby_dino(c, 640, 650, 200)
    egg(c, 760, 640, 120, cracked=True)


def dino_p4(c):
    c.rounded((0, 0, c.w, c.h), 0, (0x2B, 0x2F, 0x6B))
    for i in range(18):
        star_shape(c, 60 + (i * 137) % 900, 40 + (i * 89) % 420, 10 + (i % 3) * 4, (0xFF, 0xF4, 0xB0))
    meteor(c, 640, 260, 110)
    c.disc(500, 1050, 520, (0x3F, 0x9F, 0xE8), outline=(0x2E, 0x7C, 0xC0))
    blob(c, 380, 620, 120, 60, GRASS, outline=False)
    blob(c, 640, 680, 150, 70, GRASS, outline=False)


def dino_p5(c):
    sky_and_ground(c, sky=(0x9A, 0x8E, 0xA8), ground=(0x9A, 0xA8, 0x5A))
    for x, y, s in ((160, 130, 110), (460, 90, 130), (800, 140, 120)):
        cloud(c, x, y, s, (0x6E, 0x6E, 0x80))
    volcano(c, 260, 600, 200)
    volcano(c, 740, 600, 240)
    star_shape(c, 520, 620, 60, (0xFF, 0xA5, 0x3A))


def dino_p6(c):
    sky_and_ground(c, sky=(0xC9, 0xC4, 0xD6), ground=(0xC4, 0xA8, 0x6A), hills=False)
    cloud(c, 300, 130, 120, (0x8E, 0x8E, 0x9A))
    cloud(c, 720, 110, 110, (0x8E, 0x8E, 0x9A))
    for x in (160, 420, 880):
        c.line([(x, 600), (x, 520)], (0x9C, 0x7E, 0x50), 12)
        c.line([(x, 540), (x - 30, 510)], (0x9C, 0x7E, 0x50), 10)
    dino_long(c, 640, 660, 200, (0x9B, 0xB0, 0x8A))


def dino_p7(c):
    sky_and_ground(c)
    sun(c, 140, 130, 70)
    tree(c, 760, 640, 300)
    bird(c, 720, 380, 110)
    bird(c, 380, 220, 90, (0xFF, 0x64, 0xC2))
    kid(c, 360, 700, 300, (0x00, 0xD5, 0x93), arms="up")


def kw_dinosaur(c):
    trex(c, 290, 450, 300, (0x6F, 0xC6, 0x5B))


def kw_dinosaur_p3(c):
    dino_long(c, 190, 470, 210, (0x5B, 0xB8, 0x8E))
    nest(c, 370, 470, 170)
    egg(c, 370, 440, 90)


def kw_baby_dinosaur(c):
    baby_dino(c, 256, 440, 360)


def kw_meteorite(c):
    meteor(c, 330, 330, 150)


def kw_volcano(c):
    volcano(c, 256, 460, 200)


def kw_disappear(c):
    # Footprints that lead away and stop.
    for i in range(5):
        x, y = 90 + i * 80, 420 - i * 60
        blob(c, x, y, 26, 34, (0xC4, 0xA8, 0x6A))
        for t in (-16, 0, 16):
            c.disc(x + t, y - 40, 9, (0xC4, 0xA8, 0x6A))


def leo_title(c):
    sky_and_ground(c)
    school(c, 560, 560, 260)
    kid(c, 220, 720, 320, (0x32, 0x9B, 0xF4))
    backpack(c, 120, 600, 110)
    sun(c, 880, 110, 60)


def leo_p1(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    c.rounded((0, 620, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    kid(c, 420, 740, 420, (0x32, 0x9B, 0xF4), mood="sad")
    backpack(c, 720, 700, 220)


def leo_p2(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    c.rounded((0, 640, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    kid(c, 160, 760, 560, (0xFF, 0x49, 0x53), hair=(0x2A, 0x2A, 0x2A), skin=SKINS[1], girl=True)
    easel(c, 520, 720, 420)
    kid(c, 760, 760, 300, (0x32, 0x9B, 0xF4), arms="out")
    kid(c, 900, 760, 280, (0xFF, 0xD2, 0x3F), hair=(0xB0, 0x5A, 0x1E), girl=True, arms="up")


def leo_p3(c):
    sky_and_ground(c)
    school(c, 780, 560, 180)
    kid(c, 260, 740, 560, (0x00, 0xD5, 0x93), hair=(0x5A, 0x3A, 0x22), girl=True, arms="out")
    kid(c, 480, 740, 320, (0x32, 0x9B, 0xF4), arms="up", mood="open")
    heart(c, 380, 200, 90)


def kw_backpack(c):
    backpack(c, 256, 460, 380)


def kw_teacher(c):
    kid(c, 256, 500, 460, (0xFF, 0x49, 0x53), hair=(0x2A, 0x2A, 0x2A), skin=SKINS[1], girl=True)


def kw_sun(c):
    sun(c, 256, 256, 140)


def kw_sun_p2(c):
    easel(c, 256, 480, 420)


def cookies_title(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xC9))
    for i, (x, y) in enumerate(((250, 300), (500, 250), (750, 300), (370, 520), (630, 520))):
        cookie(c, x, y, 110)
        c.text(x, y, str(i + 1), 90, WHITE)


def cookies_p1(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    c.rounded((0, 560, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    kid(c, 180, 760, 560, (0xFF, 0x64, 0xC2), hair=(0xDD, 0xDD, 0xE6), girl=True)
    kid(c, 420, 760, 340, (0xF6, 0xC6, 0x00), hair=(0x6B, 0x3E, 0x22), girl=True)
    tray(c, 740, 600, 420, 5)


def cookies_p2(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    c.rounded((0, 620, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    oven(c, 260, 660, 380)
    tray(c, 640, 560, 380, 4)
    dog(c, 700, 760, 260)
    cookie(c, 880, 600, 40)


def cookies_p3(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    c.rounded((0, 600, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    for i, (shirt, size, girl) in enumerate((((0xFF, 0x64, 0xC2), 480, True), ((0x32, 0x9B, 0xF4), 520, False),
                                            ((0x00, 0xD5, 0x93), 500, True), ((0xF6, 0xC6, 0x00), 320, True))):
        x = 130 + i * 230
        kid(c, x, 760, size, shirt, girl=girl, arms="out")
        cookie(c, x + size * 0.35, 760 - size * 0.47, 30)


def kw_cookie(c):
    cookie(c, 256, 256, 190)


def kw_cookie_p3(c):
    for i in range(4):
        cookie(c, 130 + (i % 2) * 250, 150 + (i // 2) * 220, 95)
        c.text(130 + (i % 2) * 250, 150 + (i // 2) * 220, str(i + 1), 80, WHITE)


def kw_oven(c):
    oven(c, 256, 460, 400)


def kw_tray(c):
    tray(c, 256, 300, 440, 3)


def sports_title(c):
    sky_and_ground(c)
    medal(c, 500, 520, 380)
    flag_line(c, 640, 0, 1000)


def sports_p1(c):
    sky_and_ground(c)
    tree(c, 140, 580, 240)
    tree(c, 880, 580, 200)
    kid(c, 480, 740, 520, (0x6C, 0x7E, 0xFF), arms="up")


def sports_p2(c):
    sky_and_ground(c)
    c.rounded((0, 620, c.w, 720), 0, (0xE5, 0x7A, 0x4A))
    flag_line(c, 650, 0, 1000)
    kid(c, 300, 740, 400, (0x6C, 0x7E, 0xFF), arms="out", mood="open")
    kid(c, 620, 740, 380, (0xFF, 0x49, 0x53), hair=(0x2A, 0x2A, 0x2A), skin=SKINS[2], arms="out")
    kid(c, 860, 740, 360, (0x00, 0xD5, 0x93), hair=(0xB0, 0x5A, 0x1E), girl=True, arms="out")


def sports_p3(c):
    sky_and_ground(c)
    box(c, 340, 520, 660, 800, (0xFF, 0xF4, 0xE0), r=10)
    kid(c, 500, 530, 420, (0x6C, 0x7E, 0xFF), arms="up")
    medal(c, 500, 500, 150)
    for x in (120, 880):
        kid(c, x, 790, 300, (0xFF, 0x64, 0xC2), arms="up", girl=x > 500)


def kw_park(c):
    c.rounded((16, 330, 496, 496), 44, GRASS)
    tree(c, 150, 380, 220)
    tree(c, 370, 400, 180)
    sun(c, 420, 90, 50)


def kw_legs(c):
    kid(c, 256, 500, 460, (0x6C, 0x7E, 0xFF), arms="up")


def kw_medal(c):
    medal(c, 256, 470, 420)


def kw_medal_p3(c):
    kid(c, 256, 500, 460, (0x6C, 0x7E, 0xFF), arms="up")
    medal(c, 256, 330, 140)


def music_title(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFB, 0xE6, 0xFF))
    drum(c, 230, 640, 260)
    guitar(c, 520, 700, 360)
    flute(c, 800, 520, 260)
    notes(c, 720, 260, 160)


def music_p1(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFB, 0xE6, 0xFF))
    c.rounded((0, 640, c.w, c.h), 0, (0xD9, 0xB8, 0xE8))
    kid(c, 440, 760, 520, (0xE8, 0x3E, 0xFD), hair=(0xB0, 0x5A, 0x1E), girl=True, arms="out")
    drum(c, 160, 740, 260)
    guitar(c, 800, 760, 380)
    notes(c, 160, 280, 120)


def music_p2(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFB, 0xE6, 0xFF))
    c.rounded((0, 640, c.w, c.h), 0, (0xD9, 0xB8, 0xE8))
    kid(c, 420, 760, 560, (0xE8, 0x3E, 0xFD), hair=(0xB0, 0x5A, 0x1E), girl=True, mood="open")
    flute(c, 580, 340, 220)
    bird(c, 800, 260, 140)
    notes(c, 700, 520, 120)


def music_p3(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    c.rounded((0, 620, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    kid(c, 200, 760, 560, (0x32, 0x9B, 0xF4))
    kid(c, 470, 760, 400, (0xE8, 0x3E, 0xFD), hair=(0xB0, 0x5A, 0x1E), girl=True)
    flute(c, 560, 520, 160)
    kid(c, 780, 760, 540, (0x00, 0xD5, 0x93), girl=True, arms="up")
    notes(c, 420, 140, 130)


def kw_drum(c):
    drum(c, 240, 440, 360)


def kw_guitar(c):
    guitar(c, 256, 490, 330)


def kw_flute(c):
    flute(c, 256, 256, 380)


def kw_flute_p2(c):
    flute(c, 200, 300, 260)
    notes(c, 320, 200, 130)


def snow_scene(c):
    sky_and_ground(c, sky=(0xD8, 0xE4, 0xEE), ground=(0xF4, 0xF8, 0xFF), hills=False)
    for i in range(16):
        snowflake(c, 50 + (i * 131) % 900, 40 + (i * 71) % 480, 24)


def vis_title(c):
    snow_scene(c)
    kid(c, 500, 740, 560, (0x9A, 0x9A, 0xA8), hair=(0x2A, 0x2A, 0x2A), girl=True, mood="sad")


def vis_p1(c):
    snow_scene(c)
    tree(c, 160, 620, 260, (0xB0, 0xB8, 0xC0))
    kid(c, 520, 740, 560, (0x9A, 0x9A, 0xA8), hair=(0x2A, 0x2A, 0x2A), girl=True, mood="sad")
    tree(c, 860, 620, 220, (0xB0, 0xB8, 0xC0))


def vis_p2(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    c.rounded((0, 640, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    window(c, 760, 280, 340)
    kid(c, 240, 760, 520, (0x9A, 0x9A, 0xA8), hair=(0x2A, 0x2A, 0x2A), girl=True)
    scarf(c, 240, 452, 110)
    hat(c, 240, 312, 110)
    kid(c, 520, 760, 500, (0xFF, 0x4B, 0x00), hair=(0xB0, 0x5A, 0x1E), arms="out")


def vis_p3(c):
    snow_scene(c)
    sun(c, 840, 120, 70, (0xFF, 0x8A, 0x1E))
    kid(c, 500, 740, 560, (0xFF, 0x4B, 0x00), hair=(0x2A, 0x2A, 0x2A), girl=True, arms="up")
    scarf(c, 500, 410, 150)
    hat(c, 500, 258, 150)


def kw_scarf(c):
    scarf(c, 230, 180, 300)


def kw_scarf_p2(c):
    kid(c, 256, 500, 460, (0x9A, 0x9A, 0xA8), hair=(0x2A, 0x2A, 0x2A), girl=True)
    scarf(c, 256, 230, 100)


def kw_hat(c):
    hat(c, 256, 380, 300)


def kw_window(c):
    window(c, 256, 256, 400)


def skate_title(c):
    sky_and_ground(c)
    skateboard(c, 500, 500, 560)
    star_shape(c, 200, 180, 60)
    star_shape(c, 820, 200, 50)


def skate_p1(c):
    sky_and_ground(c)
    kid(c, 420, 720, 520, (0x32, 0xCB, 0xF4), hair=(0x2A, 0x2A, 0x2A), skin=SKINS[1], girl=True, arms="out")
    skateboard(c, 760, 700, 340)


def skate_p2(c):
    sky_and_ground(c)
    tree(c, 820, 580, 260)
    box(c, 620, 560, 900, 600, (0x9C, 0x6B, 0x3E), r=8)
    kid(c, 760, 700, 360, (0xF6, 0xC6, 0x00), mood="sad")
    kid(c, 300, 720, 520, (0x32, 0xCB, 0xF4), hair=(0x2A, 0x2A, 0x2A), skin=SKINS[1], girl=True, arms="out")
    skateboard(c, 420, 720, 260)


def skate_p3(c):
    sky_and_ground(c)
    sun(c, 140, 120, 60)
    kid(c, 360, 690, 480, (0x32, 0xCB, 0xF4), hair=(0x2A, 0x2A, 0x2A), skin=SKINS[1], girl=True, arms="up")
    skateboard(c, 360, 710, 280)
    kid(c, 680, 720, 480, (0xF6, 0xC6, 0x00), arms="up", mood="open")
    heart(c, 520, 200, 90, (0x32, 0xCB, 0xF4))


def kw_skateboard(c):
    skateboard(c, 256, 280, 440)


def kw_skateboard_p2(c):
    kid(c, 200, 470, 420, (0x32, 0xCB, 0xF4), hair=(0x2A, 0x2A, 0x2A), skin=SKINS[1], girl=True, arms="out")
    skateboard(c, 380, 470, 200)


def kw_wheels(c):
    for x in (150, 360):
        c.disc(x, 256, 100, INK)
        c.disc(x, 256, 45, WHITE)


def bad_mood_title(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xC9, 0xD6, 0xE8))
    cloud(c, 500, 200, 170, (0x8E, 0x8E, 0x9A))
    rain(c, 300, 300, 700, 520)
    kid(c, 500, 760, 400, (0xFF, 0x64, 0xC2), mood="sad")


def bad_mood_p1(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xF1, 0xD6))
    window(c, 760, 260, 320, inside=(0x9A, 0x9E, 0xB0))
    rain(c, 640, 140, 880, 380, WHITE)
    box(c, 60, 560, 600, 620, (0xC8, 0x8B, 0x52), r=10)
    kid(c, 300, 760, 560, (0xFF, 0x64, 0xC2), mood="sad")
    toast(c, 520, 560, 140)


def bad_mood_p2(c):
    c.rounded((0, 0, c.w, c.h), 0, (0xFF, 0xE6, 0xF3))
    c.rounded((0, 640, c.w, c.h), 0, (0xE3, 0xC6, 0x9C))
    kid(c, 380, 760, 600, (0x32, 0x9B, 0xF4), hair=(0x6B, 0x3E, 0x22), girl=True, arms="out")
    kid(c, 560, 760, 380, (0xFF, 0x64, 0xC2))
    heart(c, 470, 140, 100)
    for i in range(3):
        c.disc(780 + i * 60, 300 - i * 60, 24 + i * 6, WHITE, outline=(0x8E, 0xC8, 0xF0))


def bad_mood_p3(c):
    sky_and_ground(c, sky=(0xCF, 0xE6, 0xF2))
    sun(c, 850, 120, 60)
    puddle(c, 300, 730, 300)
    puddle(c, 760, 700, 220)
    kid(c, 420, 660, 500, (0xFF, 0x64, 0xC2), arms="up", mood="open")


def kw_toast(c):
    toast(c, 256, 440, 380)


def kw_hug(c):
    heart(c, 256, 256, 340)


def kw_hug_p2(c):
    kid(c, 200, 500, 460, (0x32, 0x9B, 0xF4), hair=(0x6B, 0x3E, 0x22), girl=True, arms="out")
    kid(c, 330, 500, 300, (0xFF, 0x64, 0xC2))


def kw_puddle(c):
    puddle(c, 256, 330, 420)
    rain(c, 80, 60, 430, 220)


def dino_p1(c):
    sky_and_ground(c)
    cloud(c, 760, 120, 80)
    dino_long(c, 330, 620, 300)
    c.polygon([(700, 600), (700, 470), (780, 410), (860, 470), (860, 600)], (0xFF, 0xE9, 0xC4),
              outline=(0x9C, 0x6B, 0x3E), width=6)
    bird(c, 580, 640, 100, (0xFF, 0xD2, 0x3F))


# story id -> picture name -> drawer; "title" is the cover, "kw:<id>" a keyword picture.
PICTURES = {
    "K_NAT_Extinction_Dinosaurs": {
        "title": dino_title, "p1": dino_p1, "p2": dino_p2, "p3": dino_p3, "p4": dino_p4, "p5": dino_p5,
        "p6": dino_p6, "p7": dino_p7, "kw:dinosaur": kw_dinosaur, "kw:dinosaur_p3": kw_dinosaur_p3,
        "kw:baby_dinosaur": kw_baby_dinosaur, "kw:meteorite": kw_meteorite, "kw:volcano": kw_volcano,
        "kw:disappear": kw_disappear,
    },
    "PK_LIN_First_Day_School": {
        "title": leo_title, "p1": leo_p1, "p2": leo_p2, "p3": leo_p3, "kw:backpack": kw_backpack,
        "kw:teacher": kw_teacher, "kw:sun": kw_sun, "kw:sun_p2": kw_sun_p2,
    },
    "PK_MAT_Numbers_Cookies": {
        "title": cookies_title, "p1": cookies_p1, "p2": cookies_p2, "p3": cookies_p3, "kw:cookie": kw_cookie,
        "kw:cookie_p3": kw_cookie_p3, "kw:oven": kw_oven, "kw:tray": kw_tray,
    },
    "PK_KIN_First_Olympics": {
        "title": sports_title, "p1": sports_p1, "p2": sports_p2, "p3": sports_p3, "kw:park": kw_park,
        "kw:legs": kw_legs, "kw:medal": kw_medal, "kw:medal_p3": kw_medal_p3,
    },
    "K_MUS_First_Instrument": {
        "title": music_title, "p1": music_p1, "p2": music_p2, "p3": music_p3, "kw:drum": kw_drum,
        "kw:guitar": kw_guitar, "kw:flute": kw_flute, "kw:flute_p2": kw_flute_p2,
    },
    "K_VIS_Trembling_Girl": {
        "title": vis_title, "p1": vis_p1, "p2": vis_p2, "p3": vis_p3, "kw:scarf": kw_scarf,
        "kw:scarf_p2": kw_scarf_p2, "kw:hat": kw_hat, "kw:window": kw_window,
    },
    "K_INTER_My_Pink_Skateboard": {
        "title": skate_title, "p1": skate_p1, "p2": skate_p2, "p3": skate_p3, "kw:skateboard": kw_skateboard,
        "kw:skateboard_p2": kw_skateboard_p2, "kw:wheels": kw_wheels, "kw:park": kw_park,
    },
    "K_INTRA_A_Day_Of_Bad_Mood": {
        "title": bad_mood_title, "p1": bad_mood_p1, "p2": bad_mood_p2, "p3": bad_mood_p3, "kw:toast": kw_toast,
        "kw:hug": kw_hug, "kw:hug_p2": kw_hug_p2, "kw:puddle": kw_puddle,
    },
}


def draw_page(drawer, house):
    c = Canvas(PAGE_W, PAGE_H)
    drawer(c)
    frame(c, style.HOUSE[house])
    return c


def draw_keyword(drawer, house):
    c = Canvas(ICON, ICON)
    c.rounded((8, 8, ICON - 8, ICON - 8), 60, lighter(style.HOUSE[house], 0.8), outline=style.HOUSE[house], width=16)
    drawer(c)
    return c


# ---- the 16 distractor pictures: two per intelligence ----------------------------------------

def _icon(key, n):
    color = style.HOUSE[key]
    c = Canvas(ICON, ICON)
    c.rounded((8, 8, ICON - 8, ICON - 8), 60, lighter(color, 0.75), outline=color, width=16)
    if key == "INTER":
        if n == 1:
            kid(c, 180, 450, 360, color, arms="out")
            kid(c, 340, 450, 360, (0xFF, 0x64, 0xC2), girl=True, arms="out", skin=SKINS[1])
        else:
            c.disc(180, 240, 90, WHITE, outline=color)
            c.disc(330, 290, 90, WHITE, outline=color)
            smile(c, 180, 250, 40)
            smile(c, 330, 300, 40)
    elif key == "VIS":
        if n == 1:
            blob(c, 256, 270, 190, 150, (0xF5, 0xD5, 0x8E))
            for i, col in enumerate(((0xFF, 0x49, 0x53), (0x32, 0x9B, 0xF4), (0xF6, 0xC6, 0x00), (0x00, 0xD5, 0x93))):
                c.disc(150 + i * 70, 220 + (i % 2) * 40, 30, col)
            c.disc(300, 340, 36, lighter(color, 0.75))
        else:
            c.line([(130, 390), (330, 190)], (0x9C, 0x6B, 0x3E), 40)
            c.line([(330, 190), (360, 160)], (0xC0, 0xC8, 0xD8), 52)
            blob(c, 390, 130, 50, 50, color)
    elif key == "INTRA":
        if n == 1:
            heart(c, 256, 250, 300, color)
        else:
            c.disc(256, 256, 160, (0xFF, 0xD5, 0x4F), outline=darker((0xFF, 0xD5, 0x4F)))
            eye(c, 200, 220, 26)
            eye(c, 312, 220, 26)
            smile(c, 256, 300, 70)
    elif key == "KIN":
        if n == 1:
            c.disc(256, 256, 170, WHITE, outline=INK)
            c.polygon(style.star_points(256, 256, 70, 60, 5), INK)
        else:
            kid(c, 256, 470, 420, color, arms="up")
    elif key == "MUS":
        if n == 1:
            notes(c, 170, 360, 260, color)
        else:
            drum(c, 256, 420, 300, color)
    elif key == "LIN":
        if n == 1:
            box(c, 110, 140, 400, 390, WHITE)
            c.line([(256, 150), (256, 380)], color, 14)
            for i in range(4):
                c.line([(140, 190 + i * 45), (230, 190 + i * 45)], (0xC8, 0xC8, 0xD0), 10)
                c.line([(282, 190 + i * 45), (372, 190 + i * 45)], (0xC8, 0xC8, 0xD0), 10)
        else:
            c.text(256, 256, "A", 300, color)
    elif key == "NAT":
        if n == 1:
            tree(c, 256, 450, 230)
        else:
            c.polygon([(256, 80), (400, 256), (256, 440), (112, 256)], (0x3D, 0xB8, 0x4E), outline=darker(GRASS), width=8)
            c.line([(256, 100), (256, 430)], darker((0x3D, 0xB8, 0x4E)), 12)
    elif key == "MAT":
        if n == 1:
            for i, d in enumerate("123"):
                c.disc(130 + i * 125, 256, 60, WHITE, outline=color)
                c.text(130 + i * 125, 256, d, 70, INK)
        else:
            for i in range(4):
                y = 150 + i * 70
                c.line([(100, y), (412, y)], (0x9C, 0x6B, 0x3E), 8)
                for j in range(3):
                    c.disc(150 + j * 60 + i * 30, y, 24, (0xFF, 0x49, 0x53) if j % 2 else color)
    return c


def random_images():
    """name -> picture, for "INTER_1" ... "MAT_2"."""
    out = {}
    for key in ("INTER", "VIS", "INTRA", "KIN", "MUS", "LIN", "NAT", "MAT"):
        for n in (1, 2):
            out["%s_%d" % (key, n)] = _icon(key, n)
    return out
