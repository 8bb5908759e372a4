"""The letter-filling games' content: the letters to fill and the six materials.

Each letter (the capitals A to Z and "NN" for Ñ, the lower-case letters and "nn", the Arabic
letter codes of the filling groups) gets a filled picture (the letter in the linguistic red
with a darker outline), an outline picture (a thick grey line round the letter) and an object
template whose target points cover the letter on a triangular grid, sampled from the same
mask. Built-in copies go under resources/AssetBundle/Letters/ (Images Filled/Upper, Lower,
AR/filled, AR/outline, AR/prefabs); the bundle activities/pk4_llk_dflu holds the capitals
and the Arabic letters with outlines at half size (the game doubles small bundle outlines).

The materials (two seeds, a stick, a bean, a leaf and a paint brush) and the tray shadow go
under resources/AssetBundle/Elements/, with their templates, and into the same bundle; the
paint splashes and the hint circle are copied into their bundles (prefabs/paint_splashes,
prefabs/2d_red_highlight) from the built-in templates. Pictures are saved in 256 colours."""
import json
import math
import os
import shutil
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

R = style.RESOURCES
LETTERS = os.path.join(R, "AssetBundle", "Letters")
ELEMENTS = os.path.join(R, "AssetBundle", "Elements")
BUNDLE = os.path.join(R, "AssetBundlesSource", "activities", "pk4_llk_dflu")
PREFABS = os.path.join(R, "AssetBundlesSource", "prefabs")
PPU = 100  # pixels per world unit
SIZE = 512  # letter picture side
SPACING = 0.5  # world units between target points
RADIUS = 0.32  # covers the whole triangular grid cell
SHARE = [50, 40]  # percent of points to fill per difficulty
POSITION = [0, 0.6, 0]
RED = style.HOUSE["LIN"]
# The codes of the Arabic filling groups (table positions 0-6, 8-14, 15-21, 22-32).
ARABIC = ["u064E", "u0650", "u064F", "u0627", "u064A", "u0648", "u0628",
          "u062C", "u062F", "u0632", "u0633", "u0634", "u0641", "u0643",
          "u0644", "u0645", "u0646", "u0631", "u0647", "u0636",
          "u0635", "u0637", "u0638", "u0630", "u062E", "u062B", "u062D", "u0639", "u063A", "u0642", "u066E"]


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.quantize(256, method=Image.FASTOCTREE).save(path, optimize=True)


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def glyph_mask(text):
    """The letter's mask on a SIZE square: the glyph scaled to fit 430 x 440 px, centred."""
    font = ImageFont.truetype(style.FONT, 900)
    big = Image.new("L", (1600, 1600), 0)
    ImageDraw.Draw(big).text((800, 800), text, font=font, fill=255, anchor="mm")
    box = big.getbbox()
    glyph = big.crop(box)
    k = min(430.0 / glyph.height, 440.0 / glyph.width)
    glyph = glyph.resize((max(1, int(glyph.width * k)), max(1, int(glyph.height * k))), Image.LANCZOS)
    mask = Image.new("L", (SIZE, SIZE), 0)
    mask.paste(glyph, ((SIZE - glyph.width) // 2, (SIZE - glyph.height) // 2))
    return mask.point(lambda v: 255 if v > 127 else 0)


def dilate(mask, px):
    return mask.filter(ImageFilter.MaxFilter(2 * px + 1))


def erode(mask, px):
    return mask.filter(ImageFilter.MinFilter(2 * px + 1))


def filled(mask):
    """The letter in red with a darker outline (about 1/24 of the letter's height)."""
    ring = ImageChops.subtract(mask, erode(mask, 9))
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    img.paste(RED + (255,), (0, 0), mask)
    img.paste(style.darker(RED) + (255,), (0, 0), ring)
    return img


def outline(mask):
    """A thick grey line round the letter, its inside clear."""
    ring = ImageChops.subtract(dilate(mask, 7), erode(mask, 3))
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    img.paste(style.GREY + (255,), (0, 0), ring.filter(ImageFilter.GaussianBlur(0.8)))
    return img


def points(mask):
    """Target points on a triangular grid, each inside the letter (local world units)."""
    inner = erode(mask, 6)
    px = inner.load()
    step = SPACING * PPU
    row_h = step * math.sqrt(3) / 2
    out = []
    rows = int(SIZE / row_h) + 1
    for r in range(rows):
        y = r * row_h + (SIZE % row_h) / 2
        offset = step / 2 if r % 2 else 0
        x = offset + (SIZE % step) / 2
        while x < SIZE:
            if 0 <= int(y) < SIZE and px[int(x), int(y)]:
                out.append([round((x - SIZE / 2) / PPU, 3), round((SIZE / 2 - y) / PPU, 3)])
            x += step
    if not out:  # a mark too thin for the grid: its middle
        box = mask.getbbox()
        out.append([round(((box[0] + box[2]) / 2 - SIZE / 2) / PPU, 3),
                    round((SIZE / 2 - (box[1] + box[3]) / 2) / PPU, 3)])
    return out


def template(shape, line, pts):
    return {"prefab": "letters/fill_letter", "shape": shape, "outline": line, "position": POSITION,
            "shapeAlpha": 0.25, "radius": RADIUS, "points": pts, "share": SHARE}


def letter(text, name, built_in, shape_name, line_name, prefab_dir, bundle):
    mask = glyph_mask(text)
    fill, ring = filled(mask), outline(mask)
    save(fill, os.path.join(built_in[0], shape_name + ".png"))
    save(ring, os.path.join(built_in[1], line_name + ".png"))
    data = template(shape_name, line_name, points(mask))
    write_json(os.path.join(prefab_dir, name + ".json"), data)
    if bundle:
        save(fill, os.path.join(BUNDLE, shape_name.lower() + ".png"))
        half = ring.resize((SIZE // 2, SIZE // 2), Image.LANCZOS)
        save(half, os.path.join(BUNDLE, line_name.lower() + ".png"))
        write_json(os.path.join(BUNDLE, name.lower() + ".prefab.json"), data)


def letters():
    upper = os.path.join(LETTERS, "Images Filled", "Upper")
    lower = os.path.join(LETTERS, "Images Filled", "Lower")
    for c in [chr(i) for i in range(ord("A"), ord("Z") + 1)] + ["Ñ"]:
        name = "NN" if c == "Ñ" else c
        sprites = os.path.join(upper, "Sprites")
        letter(c, name, (sprites, sprites), "upper_filled_" + name, "upper_outline_" + name,
               os.path.join(upper, "Prefabs"), True)
        lc = c.lower()
        lname = "nn" if lc == "ñ" else lc
        sprites = os.path.join(lower, "Sprites")
        letter(lc, lname, (sprites, sprites), "lower_filled_" + lname, "lower_outline_" + lname,
               os.path.join(lower, "Prefabs"), False)
    ar = os.path.join(LETTERS, "AR")
    for code in ARABIC:
        letter(chr(int(code[1:], 16)), code, (os.path.join(ar, "filled"), os.path.join(ar, "outline")),
               "filled_" + code, "outline_" + code, os.path.join(ar, "prefabs"), True)


# ---- the materials ----

def seed(c, fill, stripes=False, w=46, h=30, turn=0):
    img = Image.new("RGBA", (128 * style.SS, 128 * style.SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = style.SS
    box = [(64 - w) * s, (64 - h) * s, (64 + w) * s, (64 + h) * s]
    d.ellipse(box, fill=style.darker(fill))
    k = 5 * s
    d.ellipse([box[0] + k, box[1] + k, box[2] - k, box[3] - k], fill=fill)
    if stripes:
        for dx in (-18, 0, 18):
            d.line([(64 + dx) * s, (64 - h + 12) * s, (64 + dx) * s, (64 + h - 12) * s], fill=(250, 250, 240), width=4 * s)
    hl = style.lighter(fill, 0.5)
    d.ellipse([(64 - w * 0.55) * s, (64 - h * 0.6) * s, (64 - w * 0.1) * s, (64 - h * 0.2) * s], fill=hl)
    return img.rotate(turn, resample=Image.BICUBIC).resize((128, 128), Image.LANCZOS)


def stick():
    img = Image.new("RGBA", (128 * style.SS, 128 * style.SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = style.SS
    brown = (0x9C, 0x6B, 0x3C)
    d.rounded_rectangle([8 * s, 50 * s, 120 * s, 78 * s], radius=14 * s, fill=style.darker(brown))
    d.rounded_rectangle([13 * s, 55 * s, 115 * s, 73 * s], radius=9 * s, fill=brown)
    d.line([30 * s, 60 * s, 70 * s, 60 * s], fill=style.lighter(brown), width=3 * s)
    d.ellipse([92 * s, 58 * s, 102 * s, 68 * s], fill=style.darker(brown, 0.8))
    return img.rotate(35, resample=Image.BICUBIC).resize((128, 128), Image.LANCZOS)


def leaf():
    img = Image.new("RGBA", (128 * style.SS, 128 * style.SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = style.SS
    green = style.HOUSE["NAT"]
    pts = [(64 + 52 * math.cos(t) * (1 if abs(math.sin(t)) < 2 else 1), 64 + 30 * math.sin(t) * abs(math.cos(t / 2)))
           for t in [i * math.pi / 30 for i in range(61)]]
    d.polygon([(x * s, y * s) for x, y in pts], fill=style.darker(green))
    inner = [(64 + (x - 64) * 0.86, 64 + (y - 64) * 0.78) for x, y in pts]
    d.polygon([(x * s, y * s) for x, y in inner], fill=green)
    d.line([16 * s, 64 * s, 112 * s, 64 * s], fill=style.darker(green, 0.8), width=4 * s)
    for x in (40, 62, 84):
        d.line([x * s, 64 * s, (x + 12) * s, 50 * s], fill=style.darker(green, 0.8), width=3 * s)
        d.line([x * s, 64 * s, (x + 12) * s, 78 * s], fill=style.darker(green, 0.8), width=3 * s)
    return img.rotate(25, resample=Image.BICUBIC).resize((128, 128), Image.LANCZOS)


def brush():
    img = Image.new("RGBA", (128 * style.SS, 128 * style.SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = style.SS
    wood = (0xE0, 0x9A, 0x3E)
    d.rounded_rectangle([52 * s, 44 * s, 76 * s, 124 * s], radius=11 * s, fill=style.darker(wood))
    d.rounded_rectangle([56 * s, 48 * s, 72 * s, 120 * s], radius=8 * s, fill=wood)
    metal = (0xB8, 0xC0, 0xCC)
    d.rectangle([50 * s, 30 * s, 78 * s, 48 * s], fill=style.darker(metal))
    d.rectangle([54 * s, 33 * s, 74 * s, 45 * s], fill=metal)
    bristle = (0x5A, 0x40, 0x2A)
    d.polygon([(50 * s, 31 * s), (78 * s, 31 * s), (70 * s, 4 * s), (58 * s, 4 * s)], fill=bristle)
    return img.resize((128, 128), Image.LANCZOS)


def shadow():
    img = Image.new("RGBA", (160 * style.SS, 48 * style.SS), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse([0, 0, 160 * style.SS, 48 * style.SS], fill=(40, 30, 20, 255))
    return img.resize((160, 48), Image.LANCZOS).filter(ImageFilter.GaussianBlur(2))


MATERIALS = [
    ("seed_1", "SEED_1", lambda: seed(0, (0xB0, 0x7A, 0x40), w=44, h=28, turn=20), {}),
    ("seed_2", "SEED_2", lambda: seed(0, (0x4A, 0x4A, 0x52), stripes=True, w=30, h=48, turn=-25), {}),
    ("stick", "STICK", stick, {}),
    ("seed_3", "SEED_3", lambda: seed(0, (0xC8, 0x3A, 0x30), w=38, h=32, turn=0), {}),
    ("leaf", "LEAF", leaf, {}),
    ("brush", "PAINT_BRUSH", brush, {"brush": True, "tipX": 0.0, "tipY": 0.5}),
]


def materials():
    sprites = os.path.join(ELEMENTS, "Sprites")
    for name, ident, draw, extra in MATERIALS:
        img = draw()
        save(img, os.path.join(sprites, "element_" + name + ".png"))
        save(img, os.path.join(BUNDLE, "element_" + name + ".png"))
        data = {"prefab": "letters/fill_element", "id": ident, "sprite": "element_" + name, "size": 1.1}
        data.update(extra)
        write_json(os.path.join(ELEMENTS, "Prefabs", "letter_element_" + name + ".json"), data)
        write_json(os.path.join(BUNDLE, "letter_element_" + name + ".prefab.json"), data)
    img = shadow()
    save(img, os.path.join(sprites, "element_shadow.png"))
    # The splashes and the hint circle, as their bundles serve them.
    splash = os.path.join(ELEMENTS, "Paint Splash Prefabs")
    for f in sorted(os.listdir(splash)):
        os.makedirs(os.path.join(PREFABS, "paint_splashes"), exist_ok=True)
        shutil.copyfile(os.path.join(splash, f), os.path.join(PREFABS, "paint_splashes", f[:-5] + ".prefab.json"))
    os.makedirs(os.path.join(PREFABS, "2d_red_highlight"), exist_ok=True)
    shutil.copyfile(os.path.join(R, "AssetBundle", "Others", "HintRadius.json"),
                    os.path.join(PREFABS, "2d_red_highlight", "HintRadius.prefab.json"))
    # The background music, built in and in the bundle.
    music = os.path.join(R, "AssetBundle", "K7_LIA_CEM", "sounds", "Background Sound", "Insert-Quarter.wav")
    os.makedirs(os.path.join(R, "AssetBundle", "Sounds", "Background Sound"), exist_ok=True)
    shutil.copyfile(music, os.path.join(R, "AssetBundle", "Sounds", "Background Sound", "Insert-Quarter.wav"))
    shutil.copyfile(music, os.path.join(BUNDLE, "insert-quarter.wav"))


if __name__ == "__main__":
    letters()
    materials()
