"""The shared look of the game's pictures: the palette and a few drawing helpers on Pillow.

Every shape is drawn four times larger and scaled down, so edges come out smooth. Shapes are
flat and rounded with a darker outline about 1/24 of their height."""
import json
import math
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")
SS = 4  # supersampling factor

# The intelligences' colours, as the game's view colours give them, and the other two houses'.
HOUSE = {
    "LIN": (0xFF, 0x49, 0x53), "MAT": (0xF6, 0xC6, 0x00), "NAT": (0x00, 0xD5, 0x93),
    "VIS": (0xFF, 0x4B, 0x00), "MUS": (0xE8, 0x3E, 0xFD), "KIN": (0x6C, 0x7E, 0xFF),
    "INTRA": (0xFF, 0x64, 0xC2), "INTER": (0x32, 0xCB, 0xF4),
    "COMPANION": (0x7A, 0xB8, 0xFF), "PET": (0xFF, 0x9E, 0xCF),
}
WHITE = (255, 255, 255)
GREY = (0x8B, 0x8B, 0x8B)
INK = (0x3A, 0x3A, 0x4A)
GOLD = (0xFF, 0xC8, 0x2E)
GOLD_DARK = (0xC9, 0x8A, 0x00)
GREEN = (0x16, 0xCC, 0x90)
BLUE = (0x32, 0x9B, 0xF4)
SKIN = (0xFF, 0xD9, 0xB8)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

BORDERS = {}  # resource path -> [left, bottom, right, top] in pixels, for nine-slice sprites


def darker(c, k=0.7):
    return tuple(int(v * k) for v in c[:3])


def lighter(c, k=0.45):
    return tuple(int(v + (255 - v) * k) for v in c[:3])


class Canvas:
    """A picture of `w` x `h` final pixels, drawn at SS times the size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _box(self, box):
        return [v * SS for v in box]

    def outline_width(self, height):
        return max(1.0, height / 24.0)

    def rounded(self, box, radius, fill, outline=None, width=None):
        x0, y0, x1, y1 = box
        width = self.outline_width(y1 - y0) if width is None else width
        if outline is not None:
            self.d.rounded_rectangle(self._box(box), radius * SS, fill=outline)
            inset = (x0 + width, y0 + width, x1 - width, y1 - width)
            self.d.rounded_rectangle(self._box(inset), max(0, radius - width) * SS, fill=fill)
        else:
            self.d.rounded_rectangle(self._box(box), radius * SS, fill=fill)

    def disc(self, cx, cy, r, fill, outline=None, width=None):
        width = self.outline_width(2 * r) if width is None else width
        if outline is not None:
            self.d.ellipse(self._box((cx - r, cy - r, cx + r, cy + r)), fill=outline)
            r -= width
        self.d.ellipse(self._box((cx - r, cy - r, cx + r, cy + r)), fill=fill)

    def ellipse(self, box, fill):
        self.d.ellipse(self._box(box), fill=fill)

    def ring(self, cx, cy, r, thickness, fill):
        self.d.ellipse(self._box((cx - r, cy - r, cx + r, cy + r)), outline=fill, width=int(thickness * SS))

    def polygon(self, points, fill, outline=None, width=None):
        pts = [(x * SS, y * SS) for x, y in points]
        if outline is not None:
            w = int((width or 2) * SS)
            self.d.polygon(pts, fill=outline)
            self.d.line(pts + [pts[0]], fill=outline, width=w, joint="curve")
            # Shrink towards the centroid for the fill.
            cx = sum(p[0] for p in pts) / len(pts)
            cy = sum(p[1] for p in pts) / len(pts)
            inner = []
            for x, y in pts:
                dx, dy = x - cx, y - cy
                n = math.hypot(dx, dy) or 1
                inner.append((x - dx / n * w * 0.9, y - dy / n * w * 0.9))
            self.d.polygon(inner, fill=fill)
        else:
            self.d.polygon(pts, fill=fill)

    def line(self, points, fill, width):
        pts = [(x * SS, y * SS) for x, y in points]
        self.d.line(pts, fill=fill, width=int(width * SS), joint="curve")
        r = width * SS / 2
        for x, y in (pts[0], pts[-1]):
            self.d.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def text(self, cx, cy, s, size, fill):
        font = ImageFont.truetype(FONT, int(size * SS))
        self.d.text((cx * SS, cy * SS), s, font=font, fill=fill, anchor="mm")

    def paste(self, other, x, y):
        self.img.alpha_composite(other.img, (int(x * SS), int(y * SS)))

    def save(self, path, border=None):
        """Writes resources/<path>.png; `border` makes it a nine-slice sprite."""
        out = self.img.resize((self.w, self.h), Image.LANCZOS)
        full = os.path.join(RESOURCES, path + ".png")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        out.save(full, optimize=True)
        if border is not None:
            BORDERS[path] = list(border)


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n - math.pi / 2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def write_borders(path):
    """The nine-slice borders of every sprite drawn in this run, merged into `path`."""
    full = os.path.join(RESOURCES, path)
    data = {}
    if os.path.exists(full):
        with open(full) as f:
            data = json.load(f).get("borders", {})
    data.update(BORDERS)
    with open(full, "w") as f:
        json.dump({"borders": dict(sorted(data.items()))}, f, indent=2)
        f.write("\n")
