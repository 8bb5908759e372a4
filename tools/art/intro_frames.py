"""The intro clips' frames under resources/Videos Intro/frames/: a short animated title for the
opening (landscape and portrait) and a features reel, one picture per feature with the
companion bouncing beside it (the game writes the captions over it). Low rate and size: the
clip files' frameRate, width and height match, and every frame together stays under 10 MB."""
import json
import math
import os

import style
from style import GOLD, GREEN, HOUSE, INK, WHITE, Canvas, darker, lighter

from PIL import Image

OUT = os.path.join(style.RESOURCES, "Videos Intro")
SKY = (0x8F, 0xD3, 0xFF)
TITLE = "Vandoria"
OPENING = {"length": 3.0, "rate": 8}
FEATURES = {"length": 29.5, "rate": 4}
# The seven features, one colour and picture each, in the captions' order.
FEATURE_LOOKS = ["LIN", "MAT", "NAT", "MUS", "VIS", "KIN", "INTER"]


def ease_out_back(t):
    c = 1.70158
    t -= 1
    return 1 + (c + 1) * t ** 3 + c * t ** 2


def companion(c, cx, cy, r):
    body = HOUSE["COMPANION"]
    c.disc(cx, cy, r, body, darker(body), r / 12)
    for dx in (-0.36, 0.36):
        ex, ey = cx + dx * r, cy - 0.12 * r
        c.disc(ex, ey, r * 0.27, WHITE, INK, r / 20)
        c.disc(ex + r * 0.04, ey + r * 0.04, r * 0.14, INK)
        c.disc(ex - r * 0.03, ey - r * 0.05, r * 0.05, WHITE)
    c.ellipse((cx - r * 0.28, cy + r * 0.28, cx + r * 0.28, cy + r * 0.56), darker(body, 0.45))
    c.disc(cx, cy - r * 1.12, r * 0.12, GOLD, darker(GOLD), r / 24)
    c.line([(cx, cy - r), (cx, cy - r * 1.02)], darker(GOLD), r / 16)


def hills(c, w, h, colour=(0x7E, 0xD9, 0x6B)):
    c.ellipse((-w * 0.3, h * 0.72, w * 0.7, h * 1.4), colour)
    c.ellipse((w * 0.35, h * 0.78, w * 1.3, h * 1.4), darker(colour, 0.9))


def opening_frame(w, h, t):
    """The title's letters pop in one after another, then the companion jumps up beside it."""
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), 0, SKY)
    hills(c, w, h)
    size = min(w / 6.5, h / 4.5)
    n = len(TITLE)
    for i, ch in enumerate(TITLE):
        start = 0.1 + i * 0.14
        k = max(0.0, min(1.0, (t - start) / 0.35))
        if k <= 0:
            continue
        s = size * ease_out_back(k)
        x = w / 2 + (i - (n - 1) / 2) * size * 0.62
        y = h * 0.36
        colour = HOUSE[FEATURE_LOOKS[i % len(FEATURE_LOOKS)]]
        c.text(x + s * 0.04, y + s * 0.05, ch, s, darker(colour, 0.6))
        c.text(x, y, ch, s, colour)
    k = max(0.0, min(1.0, (t - 1.5) / 0.6))
    if k > 0:
        r = min(w, h) * 0.13
        cy = h * 0.92 - (h * 0.3) * ease_out_back(k)
        companion(c, w / 2, cy, r)
    return c


def feature_picture(c, key, cx, cy, s, t):
    colour = HOUSE[key]
    wobble = math.sin(t * 2 * math.pi * 0.5) * s * 0.04
    if key == "LIN":  # a book
        c.rounded((cx - s, cy - s * 0.6 + wobble, cx + s, cy + s * 0.6 + wobble), s * 0.12, WHITE, darker(colour))
        c.rounded((cx - s * 0.06, cy - s * 0.6 + wobble, cx + s * 0.06, cy + s * 0.6 + wobble), 2, colour)
        c.text(cx - s * 0.5, cy + wobble, "A", s * 0.6, colour)
        c.text(cx + s * 0.5, cy + wobble, "b", s * 0.6, colour)
    elif key == "MAT":  # number blocks
        for i, n in enumerate("123"):
            x = cx + (i - 1) * s * 0.72
            y = cy + wobble * (1 if i % 2 else -1)
            c.rounded((x - s * 0.32, y - s * 0.32, x + s * 0.32, y + s * 0.32), s * 0.1, colour, darker(colour))
            c.text(x, y, n, s * 0.42, WHITE)
    elif key == "NAT":  # a tree
        c.rounded((cx - s * 0.12, cy, cx + s * 0.12, cy + s * 0.8), s * 0.05, (0x8A, 0x5A, 0x34))
        c.disc(cx, cy - s * 0.2 + wobble, s * 0.65, colour, darker(colour))
    elif key == "MUS":  # notes
        for i, dx in enumerate((-0.45, 0.35)):
            x, y = cx + dx * s, cy + s * 0.35 + wobble * (1 if i else -1)
            c.disc(x, y, s * 0.22, colour, darker(colour))
            c.rounded((x + s * 0.14, y - s * 0.9, x + s * 0.24, y), 2, darker(colour))
    elif key == "VIS":  # a palette
        c.disc(cx, cy + wobble, s * 0.8, (0xFF, 0xF1, 0xD8), darker(colour))
        for i, k in enumerate(("LIN", "MAT", "NAT", "INTER")):
            a = i * 1.3 - 2.0
            c.disc(cx + math.cos(a) * s * 0.45, cy + math.sin(a) * s * 0.45 + wobble, s * 0.15, HOUSE[k])
    elif key == "KIN":  # a ball
        y = cy + abs(math.sin(t * math.pi)) * -s * 0.4 + s * 0.3
        c.ellipse((cx - s * 0.6, cy + s * 0.85, cx + s * 0.6, cy + s * 1.0), darker(SKY, 0.8))
        c.disc(cx, y, s * 0.5, colour, darker(colour))
        c.rounded((cx - s * 0.5, y - s * 0.06, cx + s * 0.5, y + s * 0.06), 3, WHITE)
    else:  # two friends' hearts
        for dx in (-0.4, 0.4):
            x = cx + dx * s
            y = cy + wobble * (1 if dx > 0 else -1)
            c.polygon([(x - s * 0.35, y - s * 0.1), (x, y + s * 0.4), (x + s * 0.35, y - s * 0.1)], colour)
            c.disc(x - s * 0.17, y - s * 0.12, s * 0.19, colour)
            c.disc(x + s * 0.17, y - s * 0.12, s * 0.19, colour)


def features_frame(w, h, t):
    part = FEATURES["length"] / len(FEATURE_LOOKS)
    index = min(len(FEATURE_LOOKS) - 1, int(t / part))
    local = t - index * part
    key = FEATURE_LOOKS[index]
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), 0, lighter(HOUSE[key], 0.55))
    hills(c, w, h, lighter(GREEN, 0.2))
    k = max(0.0, min(1.0, local / 0.8))
    s = min(w, h) * 0.28 * ease_out_back(k)
    if s > 1:
        feature_picture(c, key, w / 2, h * 0.38, s, local)
    r = min(w, h) * 0.12
    hop = abs(math.sin(local * math.pi)) * r * 0.4
    companion(c, w * 0.72, h * 0.68 - hop, r)
    return c


def write_frames(folder, w, h, clip, draw):
    path = os.path.join(OUT, "frames", folder)
    os.makedirs(path, exist_ok=True)
    for f in os.listdir(path):
        os.remove(os.path.join(path, f))
    count = int(round(clip["length"] * clip["rate"]))
    for i in range(count):
        c = draw(w, h, i / clip["rate"])
        out = c.img.resize((w, h), Image.LANCZOS).convert("RGB")
        out.save(os.path.join(path, "frame_%03d.png" % i), optimize=True)


def write_clip(name, w, h, clip, frames):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"format": 1, "length": clip["length"], "width": w, "height": h, "frameRate": clip["rate"],
                   "prepareSeconds": 0.2, "frames": "Videos Intro/frames/" + frames}, f, separators=(",", ":"))
        f.write("\n")


def main():
    write_frames("opening_landscape", 640, 360, OPENING, opening_frame)
    write_frames("opening_portrait", 360, 640, OPENING, opening_frame)
    write_frames("opening_tablet", 480, 640, OPENING, opening_frame)
    write_frames("features_portrait", 360, 640, FEATURES, features_frame)
    write_frames("features_tablet", 480, 640, FEATURES, features_frame)
    write_clip("vandoria_opening_landscape_01", 640, 360, OPENING, "opening_landscape")
    # The phone's clips are 9:16, the tablet's 3:4, as the intro sizes its picture.
    write_clip("vandoria_opening_smartphone_01", 360, 640, OPENING, "opening_portrait")
    write_clip("vandoria_features_smartphone_01", 360, 640, FEATURES, "features_portrait")
    write_clip("vandoria_opening_tablet_01", 480, 640, OPENING, "opening_tablet")
    write_clip("vandoria_features_tablet_01", 480, 640, FEATURES, "features_tablet")


if __name__ == "__main__":
    main()
