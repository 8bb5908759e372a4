#!/usr/bin/env python3
"""The over-and-under game's room "RoomLLKDRP", built from the engine's simple meshes (a
"Parts" template, see src/util/scene/PartsTemplate.h): the floor and walls under
"room_structure" (with its "Area Light"), the table, bed, chair and shelf, the camera's key
points in front of each, the platforms (invisible boxes on the ignore-raycast layer, each with
its marker as first child), the movable target zone "S_TG" and the six toys. Written twice: as
a built-in resource under resources/AssetBundle/PK3_LLK_DRP/Prefabs/ and as the activity's
bundle content under resources/AssetBundlesSource/activities/pk3_llk_drp/prefabs/. Also the
position bar's arrows (up for over, down for under) under resources/AssetBundle/PK3_LLK_DRP/UI/.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
BUILT_IN = os.path.join(ROOT, "AssetBundle", "PK3_LLK_DRP", "Prefabs")
BUNDLE = os.path.join(ROOT, "AssetBundlesSource", "activities", "pk3_llk_drp", "prefabs")
UI = os.path.join(ROOT, "AssetBundle", "PK3_LLK_DRP", "UI")
IGNORE_RAYCAST = 2


def hexc(h, a=1.0):
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [a]


def part(name, mesh, pos=(0, 0, 0), scale=(1, 1, 1), color="FFFFFF", rot=None, **extra):
    p = {"name": name, "mesh": mesh, "position": [round(v, 4) for v in pos], "scale": list(scale),
         "color": hexc(color)}
    if rot:
        p["rotation"] = list(rot)
    p.update(extra)
    return p


def group(name, pos=(0, 0, 0), parts=(), rot=None, **extra):
    g = {"name": name, "position": [round(v, 4) for v in pos], "parts": list(parts)}
    if rot:
        g["rotation"] = list(rot)
    g.update(extra)
    return g


WOOD, WOOD_DARK = "C98B4F", "9C6636"
TABLE_X, BED_X, CHAIR_X, SHELF_X = -2.7, -0.3, 1.7, 3.4
FRONT_Z = 1.6


def structure():
    return group("room_structure", parts=[
        part("floor", "cube", (0.3, -0.05, 2.0), (9.5, 0.1, 6.0), "E9C99B"),
        part("rug", "cylinder", (-0.3, 0.005, 1.4), (3.2, 0.005, 1.8), "FF8A8F"),
        part("wall_back", "cube", (0.3, 1.75, 4.05), (9.5, 3.5, 0.1), "BFE7F7"),
        part("wall_left", "cube", (-4.45, 1.75, 2.0), (0.1, 3.5, 6.0), "A9DDF2"),
        part("skirting", "cube", (0.3, 0.06, 3.99), (9.5, 0.12, 0.04), "FFFFFF"),
        part("window", "cube", (-1.6, 2.2, 3.98), (1.4, 1.0, 0.04), "FFFFFF"),
        part("window_sky", "cube", (-1.6, 2.2, 3.95), (1.2, 0.8, 0.04), "7FD0F5"),
        part("picture", "cube", (1.4, 2.2, 3.98), (0.8, 0.6, 0.04), "F6C600"),
        {"name": "Area Light", "position": [0, 3.2, 2.0]},
        table(), bed(), chair(), shelf(),
    ])


def table():
    top_y, w, d = 0.75, 1.3, 0.8
    legs = [part("leg_%d" % i, "cube", (sx * (w / 2 - 0.06), top_y / 2, sz * (d / 2 - 0.06)), (0.07, top_y, 0.07),
                 WOOD_DARK) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return group("table", (TABLE_X, 0, FRONT_Z), [part("top", "cube", (0, top_y - 0.03, 0), (w, 0.06, d), WOOD)] + legs)


def bed():
    w, d = 1.9, 1.0
    return group("bed", (BED_X, 0, FRONT_Z + 0.3), [
        part("frame", "cube", (0, 0.5, 0), (w, 0.08, d), WOOD_DARK),
        part("mattress", "cube", (0, 0.6, 0), (w - 0.1, 0.14, d - 0.06), "FFFFFF"),
        part("blanket", "cube", (0.25, 0.68, 0), (w - 0.6, 0.02, d - 0.02), "6C7EFF"),
        part("pillow", "cube", (-0.7, 0.72, 0), (0.36, 0.08, 0.6), "FFE7A8"),
        part("head", "cube", (-w / 2 + 0.03, 0.75, 0), (0.06, 0.7, d), WOOD),
        part("leg_0", "cube", (-w / 2 + 0.08, 0.23, -d / 2 + 0.08), (0.08, 0.46, 0.08), WOOD_DARK),
        part("leg_1", "cube", (w / 2 - 0.08, 0.23, -d / 2 + 0.08), (0.08, 0.46, 0.08), WOOD_DARK),
        part("leg_2", "cube", (-w / 2 + 0.08, 0.23, d / 2 - 0.08), (0.08, 0.46, 0.08), WOOD_DARK),
        part("leg_3", "cube", (w / 2 - 0.08, 0.23, d / 2 - 0.08), (0.08, 0.46, 0.08), WOOD_DARK),
    ])


def chair():
    seat, w = 0.46, 0.55
    legs = [part("leg_%d" % i, "cube", (sx * (w / 2 - 0.04), seat / 2, sz * (w / 2 - 0.04)), (0.05, seat, 0.05),
                 WOOD_DARK) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return group("chair", (CHAIR_X, 0, FRONT_Z), [
        part("seat", "cube", (0, seat - 0.025, 0), (w, 0.05, w), "32CBF4"),
        part("back", "cube", (0, seat + 0.3, w / 2 - 0.03), (w, 0.5, 0.05), "32CBF4"),
    ] + legs)


SHELF_BOARDS = (0.3, 0.82, 1.34)  # lower, middle, upper
SHELF_W, SHELF_D = 1.3, 0.42


def shelf():
    boards = [part("board_%d" % i, "cube", (0, y - 0.02, 0), (SHELF_W, 0.04, SHELF_D), WOOD)
              for i, y in enumerate(SHELF_BOARDS)]
    return group("shelf", (SHELF_X, 0, 3.7), boards + [
        part("side_left", "cube", (-SHELF_W / 2 - 0.02, 0.9, 0), (0.04, 1.8, SHELF_D), WOOD_DARK),
        part("side_right", "cube", (SHELF_W / 2 + 0.02, 0.9, 0), (0.04, 1.8, SHELF_D), WOOD_DARK),
        part("top", "cube", (0, 1.82, 0), (SHELF_W + 0.08, 0.04, SHELF_D), WOOD_DARK),
        part("back", "cube", (0, 0.9, SHELF_D / 2 - 0.01), (SHELF_W, 1.8, 0.02), "F2D7B6"),
    ])


def marker(size_x, size_z, y):
    m = part("marker", "cylinder", (0, y, 0), (size_x, 0.004, size_z), shader="Unlit/Transparent", queue=3050)
    m["color"] = hexc("FFE94D", 0.55)
    return m


def zone_marker():
    """The shelf's target zone seen from the side: a yellow frame round its front and a plate
    on its floor."""
    h, t = ZONE / 2, 0.018
    bars = [
        part("top", "cube", (0, h - t / 2, -h), (ZONE, t, t), "FFE94D"),
        part("bottom", "cube", (0, -h + t / 2, -h), (ZONE, t, t), "FFE94D"),
        part("left", "cube", (-h + t / 2, 0, -h), (t, ZONE, t), "FFE94D"),
        part("right", "cube", (h - t / 2, 0, -h), (t, ZONE, t), "FFE94D"),
    ]
    return group("marker", parts=[marker(ZONE * 0.9, ZONE * 0.9, -h + 0.02)] + bars)


def platform(name, at, size):
    """A drop box standing on the point `at`: its collider rises from there by size y."""
    sx, sy, sz = size
    return {"name": name, "position": [round(v, 4) for v in at], "collider": "box", "colliderSize": list(size),
            "colliderCenter": [0, round(sy / 2, 4), 0], "trigger": True, "layer": IGNORE_RAYCAST,
            "parts": [marker(sx * 0.9, sz * 0.9, 0.02)]}


ZONE = 0.36  # the shelf's target zone: a cube, as tall as the shelves' boxes


def platforms():
    shelf_z = 3.7 - 0.02
    top = [SHELF_BOARDS[i] for i in (2, 1, 0)]
    out = [
        platform("T_1", (TABLE_X, 0.75, FRONT_Z), (1.1, 0.5, 0.6)),
        platform("T_2", (TABLE_X, 0.0, FRONT_Z), (1.0, 0.5, 0.5)),
        platform("B_1", (BED_X + 0.2, 0.69, FRONT_Z + 0.3), (1.4, 0.5, 0.7)),
        platform("B_2", (BED_X, 0.0, FRONT_Z + 0.3), (1.5, 0.44, 0.7)),
        platform("C_1", (CHAIR_X, 0.46, FRONT_Z - 0.04), (0.46, 0.5, 0.4)),
        platform("C_2", (CHAIR_X, 0.0, FRONT_Z), (0.4, 0.42, 0.4)),
    ]
    for name, y in zip(("S_1", "S_2", "S_3"), top):
        out.append(platform(name, (SHELF_X, y, shelf_z), (SHELF_W - 0.1, ZONE, 0.34)))
    out.append({"name": "S_TG", "position": [SHELF_X, SHELF_BOARDS[2] + ZONE / 2, shelf_z], "collider": "box",
                "colliderSize": [ZONE, ZONE, ZONE], "colliderCenter": [0, 0, 0], "trigger": True,
                "layer": IGNORE_RAYCAST, "parts": [zone_marker()]})
    return out


def view(name, look_at, back, up):
    """A key point `back` in front of and `up` above the point it looks at."""
    x, y, z = look_at
    pitch = math.degrees(math.atan2(up, back))
    return {"name": name, "position": [round(x, 4), round(y + up, 4), round(z - back, 4)],
            "rotation": [round(pitch, 2), 0, 0]}


def views():
    return [
        view("VIEW_T", (TABLE_X, 0.5, FRONT_Z), 2.1, 1.0),
        view("VIEW_B", (BED_X, 0.5, FRONT_Z + 0.3), 2.4, 1.1),
        view("VIEW_C", (CHAIR_X, 0.4, FRONT_Z), 1.8, 0.5),
        view("VIEW_CS", (SHELF_X, 0.9, 3.7), 2.3, 0.4),
    ]


def toy(name, height, width, depth, parts):
    return {"name": name, "position": [0, 0, -3], "collider": "box",
            "colliderSize": [width, height, depth], "colliderCenter": [0, round(height / 2, 4), 0],
            "parts": parts}


def toys():
    return [
        toy("airplane", 0.22, 0.36, 0.3, [
            part("body", "capsule", (0, 0.1, 0), (0.1, 0.17, 0.1), "32CBF4", rot=(0, 0, 90)),
            part("wings", "cube", (0, 0.1, 0), (0.08, 0.02, 0.34), "FF4953"),
            part("tail", "cube", (-0.15, 0.16, 0), (0.05, 0.1, 0.02), "FF4953"),
            part("window", "sphere", (0.1, 0.13, -0.04), (0.05, 0.04, 0.03), "FFFFFF"),
        ]),
        toy("ball", 0.26, 0.26, 0.26, [
            part("ball", "sphere", (0, 0.13, 0), (0.26, 0.26, 0.26), "FF4953"),
            part("stripe", "sphere", (0, 0.13, 0), (0.265, 0.08, 0.265), "FFFFFF"),
        ]),
        toy("clock", 0.3, 0.26, 0.14, [
            part("case", "cylinder", (0, 0.14, 0), (0.24, 0.05, 0.24), "F6C600", rot=(90, 0, 0)),
            part("face", "cylinder", (0, 0.14, -0.05), (0.19, 0.01, 0.19), "FFFFFF", rot=(90, 0, 0)),
            part("hand", "cube", (0, 0.17, -0.065), (0.015, 0.07, 0.01), "333333"),
            part("bell_left", "sphere", (-0.08, 0.27, 0), (0.08, 0.06, 0.08), "F6C600"),
            part("bell_right", "sphere", (0.08, 0.27, 0), (0.08, 0.06, 0.08), "F6C600"),
        ]),
        toy("elephant", 0.3, 0.34, 0.2, [
            part("body", "sphere", (0.03, 0.14, 0), (0.26, 0.2, 0.18), "9AA7C8"),
            part("head", "sphere", (-0.11, 0.2, 0), (0.15, 0.15, 0.14), "9AA7C8"),
            part("trunk", "capsule", (-0.17, 0.1, -0.02), (0.045, 0.07, 0.045), "8593B8"),
            part("ear", "sphere", (-0.08, 0.22, -0.07), (0.1, 0.12, 0.02), "C3A3D9"),
            part("eye", "sphere", (-0.15, 0.23, -0.06), (0.025, 0.025, 0.02), "222222"),
        ]),
        toy("unicorn", 0.32, 0.3, 0.16, [
            part("body", "capsule", (0.03, 0.13, 0), (0.13, 0.12, 0.13), "FFFFFF", rot=(0, 0, 90)),
            part("head", "sphere", (-0.11, 0.22, 0), (0.12, 0.11, 0.1), "FFFFFF"),
            part("horn", "capsule", (-0.13, 0.3, 0), (0.025, 0.04, 0.025), "F6C600", rot=(0, 0, 20)),
            part("mane", "sphere", (-0.05, 0.25, 0), (0.08, 0.1, 0.06), "FF64C2"),
            part("eye", "sphere", (-0.15, 0.23, -0.045), (0.02, 0.02, 0.015), "222222"),
        ]),
        toy("lamp", 0.34, 0.24, 0.24, [
            part("base", "cylinder", (0, 0.015, 0), (0.16, 0.015, 0.16), "8B8B8B"),
            part("pole", "cylinder", (0, 0.14, 0), (0.03, 0.12, 0.03), "8B8B8B"),
            part("shade", "cylinder", (0, 0.28, 0), (0.24, 0.06, 0.24), "FF9A2E"),
        ]),
    ]


def room():
    return {"prefab": "Parts", "parts": [structure()] + views() + platforms() + toys()}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, sort_keys=False, ensure_ascii=False)
        f.write("\n")


def count(parts):
    return sum(1 + count(p.get("parts", [])) for p in parts)


def arrows():
    """A thick rounded arrow in the linguistic red with a darker outline, 192 px (96 shown)."""
    from PIL import Image, ImageDraw
    ss, size = 4, 192
    n = size * ss
    red, dark = (0xFF, 0x49, 0x53), (0xB3, 0x33, 0x3A)
    # Pointing up: a head over a shaft, in units of the picture.
    shape = [(0.5, 0.08), (0.9, 0.5), (0.64, 0.5), (0.64, 0.92), (0.36, 0.92), (0.36, 0.5), (0.1, 0.5)]
    pts = [(x * n, y * n) for x, y in shape]
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    width = int(n / 24)
    d.polygon(pts, fill=red)
    d.line(pts + [pts[0]], fill=dark, width=width, joint="curve")
    for x, y in pts:
        d.ellipse((x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=dark)
    up = img.resize((size, size), Image.LANCZOS)
    os.makedirs(UI, exist_ok=True)
    up.save(os.path.join(UI, "arrow_up.png"))
    up.transpose(Image.FLIP_TOP_BOTTOM).save(os.path.join(UI, "arrow_down.png"))


def main():
    arrows()
    data = room()
    assert count(data["parts"]) <= 128, count(data["parts"])
    write(os.path.join(BUILT_IN, "RoomLLKDRP.json"), data)
    write(os.path.join(BUNDLE, "roomllkdrp.prefab.json"), data)


if __name__ == "__main__":
    main()
