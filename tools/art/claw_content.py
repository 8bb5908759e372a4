"""The emotion claw's object templates and pictures (S1G7_GME_EPN): the machine "World" (the
bin with its limit mark "Limit", the carriage "ROBOT" with its hand, three hinged fingers and
their nine helper colliders, the zone "CollisionDetector" and "Fingers Center", the two
dropping bins with their labels and the drop points at the carriage's top height), the seven
toy shapes with faces and eyes, and the play, claw and arrow pictures. Templates go into the
bundle folder activities/s1g7_gme_epn/ and the same files into the built-in
AssetBundle/S1G7_GME_EPN/; the pictures into the built-in AssetBundle/S1G7_GME_EPN/images/."""
import json
import math
import os
import shutil

from style import Canvas, GREEN, HOUSE, RESOURCES, WHITE, darker

BUNDLE = "AssetBundlesSource/activities/s1g7_gme_epn"
BUILT_IN = "AssetBundle/S1G7_GME_EPN"

INTER = [c / 255 for c in HOUSE["INTER"]] + [1]
INTER_DARK = [c * 0.7 for c in INTER[:3]] + [1]
BIN = [0.93, 0.96, 1.0, 1]
METAL = [0.55, 0.6, 0.68, 1]
INK = [0.16, 0.16, 0.22, 1]
EYE = [1, 1, 1, 1]
LIMIT = [1.0, 0.62, 0.11, 1]
POSITIVE = [0.3, 0.85, 0.62, 1]
NEGATIVE = [0.62, 0.52, 0.93, 1]
GROUND = [0.78, 0.9, 0.96, 1]
WHITE_RGBA = [1, 1, 1, 1]

TOP = 7.0  # the carriage's top height: the drop points sit there
DROP_X = 2.6  # drop points and bins, left of the screen is +x (the camera looks back from +z)
FRONT = 7.0
# The bin is shallow, so every shape on its floor lies within the claw's reach.
BOX_DEPTH = 2.0
BIN_Y = -2.6  # the dropping bins' floor, low enough not to hide the pile from the camera


def rgba(c):
    return [round(v, 4) for v in c]


def r4(p):
    return [round(v, 4) for v in p]


def box(name, pos, scale, color, collider=True, **extra):
    part = {"name": name, "mesh": "cube", "position": pos, "scale": scale, "color": rgba(color)}
    if collider:
        part["collider"] = "box"
    part.update(extra)
    return part


def solid_collider(name, pos, size):
    return {"name": name, "position": pos, "collider": "box", "colliderSize": size}


def finger(k):
    # Pivot on the hub's rim; its x axis points out, so a turn about z swings the tip in or out.
    phi = 90 + 120 * k
    yaw = phi - 90
    rad = math.radians(phi)
    pivot = [0.32 * math.sin(rad), -1.0, 0.32 * math.cos(rad)]
    n = k + 1
    return {
        "name": f"hand_finger_{n}", "position": r4(pivot), "rotation": [0, yaw, 20],
        "parts": [
            box("upper", [0, -0.45, 0], [0.14, 0.9, 0.22], METAL, collider=False),
            box("tip", [-0.1, -0.98, 0], [0.12, 0.4, 0.2], INTER_DARK, collider=False, rotation=[0, 0, -35]),
            solid_collider(f"Finger {n} Helper Collider 1", [0, -0.3, 0], [0.16, 0.5, 0.24]),
            solid_collider(f"Finger {n} Helper Collider 2", [0, -0.72, 0], [0.16, 0.4, 0.24]),
            solid_collider(f"Finger {n} Helper Collider 3", [-0.1, -0.98, 0], [0.16, 0.36, 0.22]),
        ],
    }


def dropping_bin(name, x, color):
    w, d, h = 3.4, 2.6, 0.9
    return {
        "name": name, "position": [x, BIN_Y, FRONT],
        "parts": [
            box("floor", [0, -0.25, 0], [w + 0.4, 0.5, d + 0.4], color),
            box("left", [w / 2 + 0.1, h / 2, 0], [0.2, h, d + 0.4], darker_rgba(color)),
            box("right", [-w / 2 - 0.1, h / 2, 0], [0.2, h, d + 0.4], darker_rgba(color)),
            box("back", [0, h / 2, -d / 2 - 0.1], [w + 0.4, h, 0.2], darker_rgba(color)),
            box("front", [0, h / 2, d / 2 + 0.1], [w + 0.4, h, 0.2], darker_rgba(color)),
        ],
    }


def darker_rgba(c, k=0.8):
    return [c[0] * k, c[1] * k, c[2] * k, 1]


def label(side, x, color):
    # On a white plate standing on the bin's back edge; the text is turned over in x to read
    # right from the camera, which looks back along -z.
    return {
        "name": side, "position": [x, BIN_Y + 1.25, FRONT - 1.2],
        "parts": [
            box("plate", [0, 0, -0.06], [2.6, 0.7, 0.08], WHITE_RGBA, collider=False),
            {"name": "Text", "position": [0, 0, 0.01], "scale": [-1, 1, 1], "text": "", "characterSize": 0.07, "fontSize": 96,
             "textColor": rgba(darker_rgba(color, 0.55))},
        ],
    }


def world():
    parts = [
        {"name": "Ground", "mesh": "plane", "position": [0, -4.5, 3], "scale": [6, 1, 4], "color": rgba(GROUND)},
        {"name": "Box", "parts": [
            box("floor", [0, -4.0, 0], [11.4, 1.0, BOX_DEPTH + 0.6], BIN),
            box("left wall", [5.5, -0.5, 0], [0.4, 8.0, BOX_DEPTH + 0.6], INTER),
            box("right wall", [-5.5, -0.5, 0], [0.4, 8.0, BOX_DEPTH + 0.6], INTER),
            box("back wall", [0, -0.5, -BOX_DEPTH / 2 - 0.15], [11.4, 8.0, 0.3], BIN),
            box("front lip", [0, -3.1, BOX_DEPTH / 2 + 0.15], [11.4, 0.8, 0.3], INTER),
            # Glass up to where the shapes fall from, so one glancing off the claw stays in.
            solid_collider("front glass", [0, 8.5, BOX_DEPTH / 2 + 0.15], [11.4, 26.0, 0.3]),
            solid_collider("back glass", [0, 13.0, -BOX_DEPTH / 2 - 0.15], [11.4, 19.0, 0.3]),
            solid_collider("left glass", [5.5, 13.0, 0], [0.4, 19.0, BOX_DEPTH + 0.6]),
            solid_collider("right glass", [-5.5, 13.0, 0], [0.4, 19.0, BOX_DEPTH + 0.6]),
            box("top bar", [0, 9.2, -0.6], [12.4, 0.5, 0.6], INTER_DARK, collider=False),
        ]},
        {"name": "Limit", "position": [0, 3.5, -BOX_DEPTH / 2 + 0.05], "parts": [
            box("mark", [0, 0, 0], [11.0, 0.14, 0.06], LIMIT, collider=False),
        ]},
        {"name": "ROBOT", "position": [0, TOP, 0], "parts": [
            box("carriage", [0, 1.0, 0], [1.5, 0.6, 1.0], INTER, collider=False),
            {"name": "rod", "mesh": "cylinder", "position": [0, 0.1, 0], "scale": [0.18, 0.7, 0.18],
             "color": rgba(METAL)},
            {"name": "hand", "mesh": "cylinder", "position": [0, -0.85, 0], "scale": [0.8, 0.15, 0.8],
             "color": rgba(INTER_DARK)},
            {"name": "Fingers Center", "position": [0, -2.0, 0]},
            {"name": "CollisionDetector", "position": [0, -2.15, 0], "collider": "box", "trigger": True,
             "colliderSize": [1.0, 1.0, 1.6]},
        ] + [finger(k) for k in range(3)]},
        {"name": "Dropping Area", "parts": [
            dropping_bin("Positive Emotions Space", DROP_X, POSITIVE),
            dropping_bin("Negative Emotions Space", -DROP_X, NEGATIVE),
            {"name": "DROPPED EMOTIONS", "parts": [label("Left", DROP_X, POSITIVE), label("Right", -DROP_X, NEGATIVE)]},
        ]},
        {"name": "LEFT TOP POSITION", "position": [DROP_X, TOP, FRONT]},
        {"name": "RIGHT TOP POSITION", "position": [-DROP_X, TOP, FRONT]},
    ]
    return {"prefab": "ClawWorld", "parts": parts}


# Flat pieces of a face, drawn on the plane z = zf facing the camera (both windings).
def band(points_in, points_out, zf):
    vertices, triangles = [], []
    for a, b in zip(points_in, points_out):
        vertices += [[a[0], a[1], zf], [b[0], b[1], zf]]
    for i in range(len(points_in) - 1):
        a, b, c, d = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
        triangles += [a, b, c, c, b, d, a, c, b, c, d, b]
    return [r4(v) for v in vertices], triangles


def arc(cx, cy, r, t, a0, a1, zf, n=10):
    pin, pout = [], []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pin.append((cx + (r - t / 2) * math.cos(a), cy + (r - t / 2) * math.sin(a)))
        pout.append((cx + (r + t / 2) * math.cos(a), cy + (r + t / 2) * math.sin(a)))
    return band(pin, pout, zf)


def wave(cx, cy, w, amp, t, zf, n=12):
    pin, pout = [], []
    for i in range(n + 1):
        x = cx - w / 2 + w * i / n
        y = cy + amp * math.sin(i / n * 3 * math.pi)
        pin.append((x, y - t / 2))
        pout.append((x, y + t / 2))
    return band(pin, pout, zf)


def flat(name, mesh, color=INK):
    v, t = mesh
    return {"name": name, "mesh": "own", "vertices": v, "triangles": t, "color": rgba(color)}


def face(expression, zf, s=1.0, cy=0.0):
    """Eyes (whites fixed, pupils under "Eyes" that follow the claw), the mouth and brows."""
    ex, ey = 0.17 * s, cy + 0.1 * s
    parts = [
        {"name": f"white_{i}", "mesh": "sphere", "position": r4([x, ey, zf - 0.04]),
         "scale": [0.25 * s, 0.25 * s, 0.12], "color": rgba(EYE)} for i, x in ((1, ex), (2, -ex))]
    parts.append({"name": "Eyes", "position": r4([0, ey, zf - 0.4]), "parts": [
        {"name": f"pupil_{i}", "mesh": "sphere", "position": r4([x, 0, 0.43]), "scale": [0.13 * s, 0.13 * s, 0.06],
         "color": rgba(INK)} for i, x in ((1, ex), (2, -ex))]})
    my = cy - 0.16 * s
    if expression == "HAPPY":
        parts.append(flat("mouth", arc(0, my + 0.08 * s, 0.16 * s, 0.05 * s, 200, 340, zf)))
    elif expression == "SAD":
        parts.append(flat("mouth", arc(0, my - 0.1 * s, 0.14 * s, 0.05 * s, 30, 150, zf)))
        parts += [flat(f"brow_{i}", band([(x - 0.08 * s * k, ey + 0.16 * s), (x + 0.08 * s * k, ey + 0.2 * s)],
                                         [(x - 0.08 * s * k, ey + 0.2 * s), (x + 0.08 * s * k, ey + 0.24 * s)], zf))
                  for i, x, k in ((1, ex, -1), (2, -ex, 1))]
    elif expression == "ANGRY":
        parts.append(flat("mouth", arc(0, my - 0.12 * s, 0.13 * s, 0.05 * s, 30, 150, zf)))
        parts += [flat(f"brow_{i}", band([(x - 0.1 * s, ey + 0.12 * s + 0.06 * s * k), (x + 0.1 * s, ey + 0.12 * s - 0.06 * s * k)],
                                         [(x - 0.1 * s, ey + 0.17 * s + 0.06 * s * k), (x + 0.1 * s, ey + 0.17 * s - 0.06 * s * k)], zf))
                  for i, x, k in ((1, ex, -1), (2, -ex, 1))]
    else:  # DISGUSTED
        parts.append(flat("mouth", wave(0, my - 0.02 * s, 0.3 * s, 0.03 * s, 0.05 * s, zf)))
        parts.append(flat("brow_1", band([(ex - 0.09 * s, ey + 0.15 * s), (ex + 0.09 * s, ey + 0.19 * s)],
                                         [(ex - 0.09 * s, ey + 0.2 * s), (ex + 0.09 * s, ey + 0.24 * s)], zf)))
    return parts


def prism(outline, depth):
    """The outline (counter-clockwise, star-shaped about its first point's centre) extruded."""
    cx = sum(p[0] for p in outline) / len(outline)
    cy = sum(p[1] for p in outline) / len(outline)
    v, t = [], []
    for z in (depth / 2, -depth / 2):
        base = len(v)
        v.append([cx, cy, z])
        v += [[x, y, z] for x, y in outline]
        n = len(outline)
        for i in range(n):
            a, b = base + 1 + i, base + 1 + (i + 1) % n
            t += [base, a, b] if z < 0 else [base, b, a]
    n = len(outline)
    for i in range(n):
        (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % n]
        base = len(v)
        v += [[x0, y0, depth / 2], [x1, y1, depth / 2], [x1, y1, -depth / 2], [x0, y0, -depth / 2]]
        t += [base, base + 1, base + 2, base, base + 2, base + 3]
    return [r4(p) for p in v], t


def star_outline(r_out=0.5, r_in=0.23):
    pts = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        r = r_out if i % 2 == 0 else r_in
        pts.append((r * math.cos(a), r * math.sin(a) - 0.03))
    return pts


def heart_outline(s=0.028):
    pts = []
    for i in range(28):
        a = 2 * math.pi * i / 28
        x = 16 * math.sin(a) ** 3
        y = 13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a)
        pts.append((x * s, y * s + 0.05))
    return pts


def shape(kind, expression, body_parts, zf, collider, face_scale=1.0, face_y=0.0, mass=1.0):
    data = {"prefab": "EmotionShape", "emotionType": kind, "expression": expression, "mass": mass,
            "eyeAngle": 8, "parts": body_parts + face(expression, zf, face_scale, face_y)}
    data.update(collider)
    return data


def shapes():
    gold = [1.0, 0.78, 0.18, 1]
    yellow = [1.0, 0.88, 0.35, 1]
    pink = [1.0, 0.47, 0.72, 1]
    lime = [0.62, 0.83, 0.3, 1]
    blue = [0.42, 0.6, 0.98, 1]
    brown = [0.6, 0.4, 0.26, 1]
    rust = [0.7, 0.36, 0.24, 1]

    def poo(color):
        return [
            {"name": "base", "mesh": "sphere", "position": [0, -0.22, 0], "scale": [0.85, 0.42, 0.8],
             "color": rgba(color)},
            {"name": "middle", "mesh": "sphere", "position": [0, 0.05, 0], "scale": [0.64, 0.36, 0.62],
             "color": rgba(color)},
            {"name": "top", "mesh": "sphere", "position": [0, 0.27, 0], "scale": [0.38, 0.3, 0.38],
             "color": rgba(color)},
        ]

    star_v, star_t = prism(star_outline(), 0.4)
    heart_v, heart_t = prism(heart_outline(), 0.4)
    return {
        "CUBE_HAPPY": shape("POSITIVE", "HAPPY", [box("body", [0, 0, 0], [0.8, 0.8, 0.8], yellow, collider=False)],
                            0.41, {"collider": "box", "colliderSize": [0.8, 0.8, 0.8]}),
        "STAR_HAPPY": shape("POSITIVE", "HAPPY",
                            [{"name": "body", "mesh": "own", "vertices": star_v, "triangles": star_t,
                              "color": rgba(gold)}],
                            0.21, {"collider": "box", "colliderSize": [0.9, 0.85, 0.4]}, 0.7, -0.02),
        "HEART_HAPPY": shape("POSITIVE", "HAPPY",
                             [{"name": "body", "mesh": "own", "vertices": heart_v, "triangles": heart_t,
                               "color": rgba(pink)}],
                             0.21, {"collider": "box", "colliderSize": [0.9, 0.8, 0.4]}, 0.85, 0.05),
        "SPHERE_DISGUSTED": shape("NEGATIVE", "DISGUSTED",
                                  [{"name": "body", "mesh": "sphere", "scale": [0.85, 0.85, 0.85],
                                    "color": rgba(lime)}],
                                  0.43, {"collider": "sphere", "colliderRadius": 0.425}),
        "HEART_SAD": shape("NEGATIVE", "SAD",
                           [{"name": "body", "mesh": "own", "vertices": heart_v, "triangles": heart_t,
                             "color": rgba(blue)}],
                           0.21, {"collider": "box", "colliderSize": [0.9, 0.8, 0.4]}, 0.85, 0.05),
        "POO_DISGUSTED": shape("NEGATIVE", "DISGUSTED", poo(brown), 0.41,
                               {"collider": "box", "colliderSize": [0.85, 0.8, 0.8]}, 0.85, -0.05),
        "POO_ANGRY": shape("NEGATIVE", "ANGRY", poo(rust), 0.41,
                           {"collider": "box", "colliderSize": [0.85, 0.8, 0.8]}, 0.85, -0.05),
    }


def play_button():
    c = Canvas(256, 256)
    c.disc(128, 128, 120, GREEN, darker(GREEN), 10)
    c.polygon([(98, 70), (190, 128), (98, 186)], WHITE)
    return c


def claw_down():
    """The action button's picture: an open claw over a downward arrow, white."""
    c = Canvas(256, 256)
    c.rounded((112, 20, 144, 110), 10, WHITE)
    c.polygon([(78, 100), (178, 100), (128, 150)], WHITE)
    c.line([(128, 170), (70, 200), (80, 236)], WHITE, 18)
    c.line([(128, 170), (186, 200), (176, 236)], WHITE, 18)
    c.disc(128, 170, 18, WHITE)
    return c


def arrows():
    """The slider handle's picture: a left and a right arrow."""
    c = Canvas(256, 256)
    blue = HOUSE["INTER"]
    c.polygon([(20, 128), (100, 60), (100, 196)], blue)
    c.polygon([(236, 128), (156, 60), (156, 196)], blue)
    return c


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    images = f"{BUILT_IN}/images"
    play_button().save(f"{images}/button_play")
    claw_down().save(f"{images}/claw_down")
    arrows().save(f"{images}/arrows")
    write(os.path.join(RESOURCES, BUNDLE, "prefabs", "World.prefab.json"), world())
    write(os.path.join(RESOURCES, BUILT_IN, "World.prefab.json"), world())
    for name, data in shapes().items():
        write(os.path.join(RESOURCES, BUNDLE, "emotions", name + ".prefab.json"), data)
        write(os.path.join(RESOURCES, BUILT_IN, "emotions", name + ".prefab.json"), data)


if __name__ == "__main__":
    main()
