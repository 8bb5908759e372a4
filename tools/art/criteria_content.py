#!/usr/bin/env python3
"""The find-by-criteria game's content: its 21 floating models ("Parts" templates of simple
meshes, see src/util/scene/PartsTemplate.h; star, triangle, pyramid and cone tips as small
meshes of their own), the highlight, the canvas, the shape and pattern pictures, the
canvas's pictures and the indicator's animator. Written twice: as built-in resources under
resources/AssetBundle/K5_MVL_VFR/ and as the activity's bundle content under
resources/AssetBundlesSource/activities/k5_mvl_vfr/. Its clips come from
tools/criteria-sounds.sh.
"""
import json
import math
import os

import style
from style import Canvas

ROOT = style.RESOURCES
BUILT_IN = os.path.join(ROOT, "AssetBundle", "K5_MVL_VFR")
BUNDLE = os.path.join(ROOT, "AssetBundlesSource", "activities", "k5_mvl_vfr")

# The view manager's strong colours, by the game's colour index.
STRONG = ["00BEA5", "16CC90", "F92F4A", "5297FD", "F7CE0D", "FF78C8", "965AE6"]
GREEN, BLUE, YELLOW = STRONG[1], STRONG[3], STRONG[4]
WHITE, INK, WOOD, BROWN = "FFFFFF", "3A3A4A", "C68B59", "7A4A22"


def hexc(h, a=1.0):
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [a]


def part(name, mesh, pos=(0, 0, 0), scale=(1, 1, 1), color=WHITE, rot=None, **extra):
    p = {"name": name, "mesh": mesh, "position": list(pos), "scale": list(scale), "color": hexc(color)}
    if rot:
        p["rotation"] = list(rot)
    p.update(extra)
    return p


def r4(v):
    return [round(x, 4) for x in v]


def own(name, faces, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, **extra):
    """A part of its own mesh from flat faces (lists of corner points, convex, any order of
    winding): each face has its own corners so it lights flat, wound so its normal points
    away from the mesh's centre."""
    pts = [p for f in faces for p in f]
    c = [sum(p[i] for p in pts) / len(pts) for i in range(3)]
    verts, tris = [], []
    for f in faces:
        base = len(verts)
        verts += [r4(p) for p in f]
        fc = [sum(p[i] for p in f) / len(f) for i in range(3)]
        for k in range(1, len(f) - 1):
            a, b, d = f[0], f[k], f[k + 1]
            u = [b[i] - a[i] for i in range(3)]
            v = [d[i] - a[i] for i in range(3)]
            n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
            out = sum(n[i] * (fc[i] - c[i]) for i in range(3))
            tris += [base, base + k, base + k + 1] if out >= 0 else [base, base + k + 1, base + k]
    p = part(name, "own", pos, scale, color, rot, **extra)
    p["vertices"] = verts
    p["triangles"] = tris
    return p


def prism(outline, depth):
    """The faces of a flat prism of a convex or star outline in the XY plane, `depth` thick;
    a star is cut into triangles from its centre."""
    h = depth / 2
    front = [(x, y, -h) for x, y in outline]
    back = [(x, y, h) for x, y in outline]
    faces = []
    cx = sum(x for x, _ in outline) / len(outline)
    cy = sum(y for _, y in outline) / len(outline)
    n = len(outline)
    for i in range(n):
        j = (i + 1) % n
        faces.append([(cx, cy, -h), front[i], front[j]])
        faces.append([(cx, cy, h), back[j], back[i]])
        faces.append([front[i], front[j], back[j], back[i]])
    return faces


def cone(r, h, segs=16):
    """A cone standing on the origin, pointing up."""
    faces = []
    ring = [(r * math.cos(2 * math.pi * i / segs), 0, r * math.sin(2 * math.pi * i / segs)) for i in range(segs)]
    for i in range(segs):
        j = (i + 1) % segs
        faces.append([(0, h, 0), ring[i], ring[j]])
        faces.append([(0, 0, 0), ring[j], ring[i]])
    return faces


def star_outline(r_out, r_in, n=5):
    return [(x, -y) for x, y in style.star_points(0, 0, r_out, r_in, n)]


def pyramid(w, h):
    a, b, c, d = (-w, 0, -w), (w, 0, -w), (w, 0, w), (-w, 0, w)
    top = (0, h, 0)
    return [[a, b, c, d], [a, b, top], [b, c, top], [c, d, top], [d, a, top]]


def eyes(y, z, x=0.07, r=0.06):
    return [
        part("eye_left", "sphere", (-x, y, z), (r, r, r * 0.6), WHITE),
        part("eye_right", "sphere", (x, y, z), (r, r, r * 0.6), WHITE),
        part("pupil_left", "sphere", (-x, y, z + r * 0.3), (r * 0.5, r * 0.5, r * 0.3), INK),
        part("pupil_right", "sphere", (x, y, z + r * 0.3), (r * 0.5, r * 0.5, r * 0.3), INK),
    ]


def spiral(n, r0, dr, y, size, color, turns=1.6, z=0.0):
    out = []
    for i in range(n):
        a = turns * 2 * math.pi * i / n
        r = r0 + dr * i / n
        s = size * (0.55 + 0.45 * i / n)
        out.append(part("coil_%d" % i, "sphere", (r * math.cos(a), y + r * math.sin(a), z), (s, s, s), color))
    return out


def models():
    m = {}
    # A toy block of many colours: its own look, never a colour of the criteria.
    faces = [("F92F4A", (0, 0, -0.2)), ("5297FD", (0, 0, 0.2)), ("F7CE0D", (0, 0.2, 0)),
             ("16CC90", (0, -0.2, 0)), ("965AE6", (-0.2, 0, 0)), ("FF9A3D", (0.2, 0, 0))]
    block = [part("block", "cube", (0, 0, 0), (0.38, 0.38, 0.38), "F4F1EA")]
    for i, (c, (x, y, z)) in enumerate(faces):
        size = [0.3 if v == 0 else 0.02 for v in (x, y, z)]
        block.append(part("face_%d" % i, "cube", (x * 0.98, y * 0.98, z * 0.98), size, c))
    m["plecube"] = block
    m["robot"] = [
        part("body", "cube", (0, 0.2, 0), (0.3, 0.3, 0.22), "A9B3BF"),
        part("head", "cube", (0, 0.45, 0), (0.22, 0.18, 0.18), "C8CFD8"),
        part("antenna", "cylinder", (0, 0.58, 0), (0.015, 0.04, 0.015), INK),
        part("bulb", "sphere", (0, 0.63, 0), (0.04, 0.04, 0.04), "FF9A3D"),
        part("eye_left", "sphere", (-0.05, 0.47, 0.09), (0.04, 0.04, 0.02), "32CBF4"),
        part("eye_right", "sphere", (0.05, 0.47, 0.09), (0.04, 0.04, 0.02), "32CBF4"),
        part("panel", "cube", (0, 0.22, 0.111), (0.14, 0.1, 0.01), INK),
        part("arm_left", "cube", (-0.19, 0.2, 0), (0.06, 0.22, 0.06), "8B96A3"),
        part("arm_right", "cube", (0.19, 0.2, 0), (0.06, 0.22, 0.06), "8B96A3"),
        part("leg_left", "cube", (-0.07, 0.0, 0), (0.07, 0.12, 0.07), "8B96A3"),
        part("leg_right", "cube", (0.07, 0.0, 0), (0.07, 0.12, 0.07), "8B96A3"),
    ]
    # The chameleon faces along its right side (+X), its tail curled.
    m["lizard"] = [
        part("body", "capsule", (0.05, 0.12, 0), (0.12, 0.14, 0.1), GREEN, rot=(0, 0, 90)),
        part("head", "sphere", (0.24, 0.15, 0), (0.12, 0.1, 0.09), GREEN),
        part("eye", "sphere", (0.26, 0.18, 0.045), (0.06, 0.06, 0.04), WHITE),
        part("pupil", "sphere", (0.27, 0.18, 0.065), (0.03, 0.03, 0.02), INK),
        part("leg_front", "cylinder", (0.12, 0.04, 0.03), (0.03, 0.05, 0.03), GREEN),
        part("leg_back", "cylinder", (-0.04, 0.04, 0.03), (0.03, 0.05, 0.03), GREEN),
    ] + spiral(12, 0.02, 0.09, 0.12, 0.06, GREEN, turns=1.4, z=0.0)
    for p in m["lizard"][6:]:
        p["position"][0] -= 0.2
    m["looking_shape_2d_triangle"] = [
        own("triangle", prism([(0, 0.26), (0.25, -0.17), (-0.25, -0.17)], 0.06), WOOD),
        own("inner", prism([(0, 0.14), (0.13, -0.1), (-0.13, -0.1)], 0.07), "E3B98A"),
    ]
    m["Water_Cube"] = [
        part("water", "cube", (0, 0, 0), (0.4, 0.4, 0.4), BLUE),
        part("wave_1", "cylinder", (-0.1, 0.2, 0), (0.12, 0.015, 0.4), "8FC0FF", rot=(90, 0, 0)),
        part("wave_2", "cylinder", (0.1, 0.2, 0), (0.12, 0.015, 0.4), "8FC0FF", rot=(90, 0, 0)),
        part("foam", "sphere", (0, 0.2, 0), (0.36, 0.04, 0.36), "D8EAFF"),
    ]
    m["bfoot"] = [
        part("ball", "sphere", (0, 0, 0), (0.44, 0.26, 0.26), YELLOW),
        part("lace", "cube", (0, 0.125, 0), (0.14, 0.02, 0.03), WHITE),
        part("seam", "sphere", (0, 0, 0), (0.445, 0.03, 0.265), "C9A000"),
    ]
    m["giraffe"] = [
        part("body", "capsule", (0, 0.3, 0), (0.16, 0.17, 0.14), YELLOW, rot=(0, 0, 90)),
        part("neck", "capsule", (0.16, 0.5, 0), (0.07, 0.16, 0.07), YELLOW, rot=(0, 0, -20)),
        part("head", "sphere", (0.24, 0.68, 0), (0.12, 0.07, 0.07), YELLOW),
        part("horn", "cylinder", (0.22, 0.74, 0), (0.015, 0.03, 0.015), BROWN),
        part("eye", "sphere", (0.27, 0.7, 0.035), (0.03, 0.03, 0.03), INK),
    ] + [part("leg_%d" % i, "cylinder", (x, 0.1, z), (0.04, 0.11, 0.04), YELLOW)
         for i, (x, z) in enumerate([(-0.12, -0.05), (-0.12, 0.05), (0.12, -0.05), (0.12, 0.05)])] + [
        part("spot_%d" % i, "sphere", (x, y, 0.06), (0.06, 0.05, 0.04), "B8741A")
        for i, (x, y) in enumerate([(-0.1, 0.34), (0.0, 0.29), (0.08, 0.35), (-0.04, 0.38), (0.15, 0.45)])]
    # Recoloured on its "zebra_body" and "zebra_crest" materials; its stripes stay dark.
    m["zebra"] = [
        part("body", "capsule", (0, 0.25, 0), (0.16, 0.17, 0.14), WHITE, rot=(0, 0, 90), material="zebra_body"),
        part("neck", "capsule", (0.15, 0.38, 0), (0.07, 0.09, 0.07), WHITE, rot=(0, 0, -40), material="zebra_body"),
        part("head", "sphere", (0.24, 0.45, 0), (0.13, 0.07, 0.07), WHITE, material="zebra_body"),
        part("crest", "cube", (0.13, 0.45, 0), (0.12, 0.04, 0.02), INK, rot=(0, 0, -40), material="zebra_crest"),
        part("eye", "sphere", (0.27, 0.47, 0.035), (0.03, 0.03, 0.03), INK),
    ] + [part("leg_%d" % i, "cylinder", (x, 0.08, z), (0.04, 0.09, 0.04), WHITE, material="zebra_body")
         for i, (x, z) in enumerate([(-0.12, -0.05), (-0.12, 0.05), (0.12, -0.05), (0.12, 0.05)])] + [
        part("stripe_%d" % i, "cube", (x, 0.25, 0), (0.025, 0.17, 0.145), INK)
        for i, x in enumerate([-0.12, -0.06, 0.0, 0.06, 0.12])]
    m["Companion"] = [
        part("body", "sphere", (0, 0.25, 0), (0.4, 0.42, 0.38), GREEN),
        part("belly", "sphere", (0, 0.2, 0.1), (0.26, 0.26, 0.2), "8BE3C0"),
        part("arm_left", "capsule", (-0.21, 0.22, 0), (0.07, 0.08, 0.07), GREEN, rot=(0, 0, -30)),
        part("arm_right", "capsule", (0.21, 0.22, 0), (0.07, 0.08, 0.07), GREEN, rot=(0, 0, 30)),
        part("foot_left", "sphere", (-0.09, 0.04, 0.03), (0.11, 0.07, 0.14), GREEN),
        part("foot_right", "sphere", (0.09, 0.04, 0.03), (0.11, 0.07, 0.14), GREEN),
    ] + eyes(0.33, 0.17, x=0.075, r=0.09)
    m["tree"] = [
        part("trunk", "cylinder", (0, 0.15, 0), (0.08, 0.15, 0.08), BROWN),
        part("crown", "sphere", (0, 0.42, 0), (0.36, 0.32, 0.36), GREEN),
        part("crown_left", "sphere", (-0.13, 0.36, 0.05), (0.2, 0.2, 0.2), "0FB07A"),
        part("crown_right", "sphere", (0.13, 0.38, 0.05), (0.22, 0.22, 0.22), "0FB07A"),
    ]
    m["letter_element_leaf"] = [
        part("blade", "sphere", (0, 0.12, 0), (0.2, 0.36, 0.03), GREEN, rot=(0, 0, -20)),
        part("vein", "cube", (0, 0.12, 0.014), (0.012, 0.3, 0.01), "0FB07A", rot=(0, 0, -20)),
        part("stem", "cylinder", (0.05, -0.08, 0), (0.015, 0.06, 0.015), "0FB07A", rot=(0, 0, -20)),
    ]
    # Recoloured on its first renderer: the body.
    m["crayon"] = [
        part("body", "cylinder", (0, 0, 0), (0.09, 0.2, 0.09), WHITE),
        own("tip", cone(0.045, 0.1), "DDDDDD", pos=(0, 0.2, 0)),
        part("band", "cylinder", (0, 0.1, 0), (0.094, 0.02, 0.094), INK),
        part("label", "cylinder", (0, -0.05, 0), (0.094, 0.07, 0.094), "F4F1EA"),
    ]
    m["pencil"] = [
        part("body", "cylinder", (0, 0, 0), (0.07, 0.24, 0.07), YELLOW),
        own("wood", cone(0.035, 0.08), "E8C79A", pos=(0, 0.24, 0)),
        own("lead", cone(0.012, 0.028), INK, pos=(0, 0.292, 0)),
        part("ferrule", "cylinder", (0, -0.25, 0), (0.072, 0.02, 0.072), "C8CCD2"),
        part("eraser", "cylinder", (0, -0.29, 0), (0.068, 0.025, 0.068), "FF9ECF"),
    ]
    m["stairs"] = [part("step_%d" % i, "cube", (0, 0.05 + 0.05 * i, 0.15 - 0.1 * i), (0.4, 0.1 + 0.1 * i, 0.1),
                        WOOD if i % 2 == 0 else "B07848") for i in range(4)]
    for i, p in enumerate(m["stairs"]):
        p["position"][1] = (0.1 + 0.1 * i) / 2
    m["intra_star"] = [own("star", prism(star_outline(0.28, 0.12), 0.08), WHITE)]
    m["snake"] = [part("coil_%d" % i, "sphere", (-0.35 + 0.07 * i, 0.07 * math.sin(i * 0.9), 0),
                       (0.09, 0.09, 0.09), GREEN) for i in range(10)] + [
        part("head", "sphere", (0.37, 0.07 * math.sin(10 * 0.9), 0), (0.12, 0.1, 0.11), GREEN),
        part("tongue", "cube", (0.45, 0.07 * math.sin(10 * 0.9), 0), (0.05, 0.01, 0.01), "F92F4A"),
        part("eye", "sphere", (0.39, 0.07 * math.sin(10 * 0.9) + 0.03, 0.04), (0.03, 0.03, 0.03), INK),
    ]
    m["pyramid"] = [own("pyramid", pyramid(0.22, 0.36), WHITE)]
    m["bbask"] = [part("ball", "sphere", (0, 0, 0), (0.4, 0.4, 0.4), YELLOW)] + [
        part("line_%d" % i, "cylinder", (0, 0, 0), (0.405, 0.006, 0.405), INK, rot=r)
        for i, r in enumerate([(0, 0, 0), (90, 0, 0), (0, 0, 90)])]
    m["earth"] = [part("sea", "sphere", (0, 0, 0), (0.4, 0.4, 0.4), BLUE)] + [
        part("land_%d" % i, "sphere", (x, y, z), (0.16, 0.12, 0.16), GREEN)
        for i, (x, y, z) in enumerate([(0.12, 0.1, 0.11), (-0.1, -0.06, 0.13), (0.05, -0.14, -0.1),
                                       (-0.12, 0.12, -0.08), (0.16, -0.02, -0.08)])]
    m["sun"] = [part("disc", "sphere", (0, 0, 0), (0.36, 0.36, 0.36), YELLOW)] + [
        part("ray_%d" % i, "cube", (0.26 * math.cos(a), 0.26 * math.sin(a), 0), (0.1, 0.04, 0.04), "FFB000",
             rot=(0, 0, math.degrees(a)))
        for i, a in enumerate([2 * math.pi * k / 8 for k in range(8)])] + eyes(0.04, 0.17, x=0.06, r=0.05)
    # Recoloured on its first renderer: the ball; the football's patches stay dark.
    m["bamfo"] = [part("ball", "sphere", (0, 0, 0), (0.4, 0.4, 0.4), WHITE)] + [
        part("patch_%d" % i, "sphere", (0.19 * x, 0.19 * y, 0.19 * z), (0.11, 0.11, 0.11), INK)
        for i, (x, y, z) in enumerate([(0, 1, 0), (0, -1, 0), (0.95, 0.3, 0), (-0.95, 0.3, 0), (0, 0.3, 0.95),
                                       (0, 0.3, -0.95), (0.6, -0.5, 0.6), (-0.6, -0.5, -0.6)])]
    # The chameleon, the giraffe and the zebra show their right side when looked at: they
    # walk along Z, their flank toward +X.
    for loc in ("lizard", "giraffe", "zebra"):
        m[loc] = [{"name": "side", "position": [0, 0, 0], "rotation": [0, 90, 0], "parts": m[loc]}]
    return m


def ring_faces(r_out, r_in, segs=40):
    faces = []
    for i in range(segs):
        a0, a1 = 2 * math.pi * i / segs, 2 * math.pi * (i + 1) / segs
        faces.append([(r_out * math.cos(a0), r_out * math.sin(a0), 0), (r_out * math.cos(a1), r_out * math.sin(a1), 0),
                      (r_in * math.cos(a1), r_in * math.sin(a1), 0), (r_in * math.cos(a0), r_in * math.sin(a0), 0)])
    return faces


def highlight():
    # A gold ring around the chosen object, flat to the camera (the game turns it), seen from
    # both sides.
    ring = own("ring", ring_faces(0.95, 0.82), "FFC82E", shader="Unlit/Transparent", queue=3100)
    back = dict(ring, name="ring_back", triangles=[t for k in range(0, len(ring["triangles"]), 3)
                                                   for t in (ring["triangles"][k], ring["triangles"][k + 2],
                                                             ring["triangles"][k + 1])])
    ring["color"][3] = back["color"][3] = 0.85
    return {"prefab": "Parts", "parts": [ring, back]}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# The criteria pictures, 256 px (shown at 112): dark grey shapes drawn white so the game
# tints them, with no outline (the card gives the frame).
def shape_picture(name):
    c = Canvas(256, 256)
    W = (255, 255, 255, 255)
    if name == "CUBE":
        c.polygon([(60, 90), (150, 60), (200, 90), (110, 120)], (235, 235, 235, 255))
        c.polygon([(60, 90), (110, 120), (110, 210), (60, 180)], (190, 190, 190, 255))
        c.polygon([(110, 120), (200, 90), (200, 180), (110, 210)], W)
    elif name == "RECTANGLE":
        c.rounded((28, 70, 228, 186), 10, W)
    elif name == "TRIANGLE":
        c.polygon([(128, 30), (228, 210), (28, 210)], W)
    elif name == "CIRCLE":
        c.disc(128, 128, 100, W)
    elif name == "SPHERE":
        c.disc(128, 128, 100, (200, 200, 200, 255))
        c.disc(110, 110, 78, W)
    elif name == "CYLINDER":
        c.rounded((68, 50, 188, 206), 4, (215, 215, 215, 255))
        c.ellipse((68, 184, 188, 228), (215, 215, 215, 255))
        c.ellipse((68, 28, 188, 72), W)
    elif name == "OVAL":
        c.ellipse((20, 68, 236, 188), W)
    elif name == "STAR":
        c.polygon(style.star_points(128, 136, 110, 46), W)
    elif name == "STAIR":
        c.polygon([(30, 220), (30, 170), (80, 170), (80, 120), (130, 120), (130, 70), (180, 70), (180, 28),
                   (226, 28), (226, 220)], W)
    elif name == "PYRAMID":
        c.polygon([(128, 26), (40, 200), (150, 226)], (205, 205, 205, 255))
        c.polygon([(128, 26), (150, 226), (222, 186)], W)
    elif name == "PEOPLE":
        c.disc(128, 72, 44, W)
        c.rounded((64, 126, 192, 236), 50, W)
    elif name == "TREE":
        c.rounded((108, 150, 148, 236), 8, (200, 200, 200, 255))
        c.disc(128, 100, 76, W)
    elif name == "LEAF":
        c.polygon([(128, 20), (200, 90), (196, 160), (128, 220), (60, 160), (56, 90)], W)
        c.line([(128, 60), (128, 236)], (170, 170, 170, 255), 10)
    elif name == "WAVES":
        for y in (80, 128, 176):
            pts = [(20 + x, y + 22 * math.sin(x / 216 * 4 * math.pi)) for x in range(0, 217, 6)]
            c.line(pts, W, 20)
    elif name == "SPIRAL":
        pts = [(128 + (4 + 1.75 * t) * math.cos(t * 0.3), 128 + (4 + 1.75 * t) * math.sin(t * 0.3)) for t in range(0, 60)]
        c.line(pts, W, 18)
    elif name == "ANIMAL":  # a paw
        c.ellipse((70, 120, 186, 224), W)
        for x, y in ((62, 90), (104, 56), (152, 56), (194, 90)):
            c.disc(x, y, 26, W)
    elif name == "LIGHT":  # a bulb
        c.disc(128, 104, 76, W)
        c.rounded((98, 160, 158, 226), 10, (200, 200, 200, 255))
    c.save("AssetBundle/K5_MVL_VFR/shapes/" + name.lower())


def pattern_picture(name):
    c = Canvas(256, 256)
    c.disc(128, 128, 112, (255, 255, 255, 255))
    if name == "giraffe":
        c.disc(128, 128, 112, (0xF7, 0xCE, 0x0D, 255))
        for x, y, r in ((80, 80, 30), (160, 70, 26), (190, 140, 28), (110, 150, 34), (60, 170, 22), (160, 200, 24)):
            c.rounded((x - r, y - r * 0.8, x + r, y + r * 0.8), r * 0.5, (0xB8, 0x74, 0x1A, 255))
    elif name == "zebra":
        for i, x in enumerate(range(36, 240, 40)):
            c.polygon([(x, 20), (x + 20, 20), (x + 8, 236), (x - 12, 236)], (0x3A, 0x3A, 0x4A, 255))
        mask = Canvas(256, 256)
        mask.disc(128, 128, 112, (255, 255, 255, 255))
        c.img.putalpha(mask.img.getchannel("A"))
    elif name == "football":
        c.polygon(pentagon(128, 128, 38), (0x3A, 0x3A, 0x4A, 255))
        for k in range(5):
            a = -math.pi / 2 + 2 * math.pi * k / 5
            c.polygon(pentagon(128 + 92 * math.cos(a), 128 + 92 * math.sin(a), 30, a), (0x3A, 0x3A, 0x4A, 255))
        mask = Canvas(256, 256)
        mask.disc(128, 128, 112, (255, 255, 255, 255))
        c.img.putalpha(mask.img.getchannel("A"))
    c.ring(128, 128, 112, 6, (0x8B, 0x8B, 0x8B, 255))
    c.save("AssetBundle/K5_MVL_VFR/patterns/" + name)


def pentagon(cx, cy, r, rot=-math.pi / 2):
    return [(cx + r * math.cos(rot + 2 * math.pi * k / 5), cy + r * math.sin(rot + 2 * math.pi * k / 5)) for k in range(5)]


def ui_pictures():
    ring = Canvas(240, 240)
    ring.ring(120, 120, 104, 20, (255, 255, 255, 255))
    ring.disc(120, 120, 10, (255, 255, 255, 255))
    ring.save("AssetBundle/K5_MVL_VFR/UI/indicator_ring")
    card = Canvas(300, 300)
    card.rounded((8, 8, 292, 292), 48, (255, 255, 255, 255), outline=(0x8B, 0x8B, 0x8B, 255), width=10)
    card.save("AssetBundle/K5_MVL_VFR/UI/icon_card")
    blank = Canvas(8, 8)
    blank.save("AssetBundle/K5_MVL_VFR/UI/icon_blank")
    blob = Canvas(224, 224)
    blob.disc(112, 112, 100, (255, 255, 255, 255))
    blob.save("AssetBundle/K5_MVL_VFR/UI/colour_blob")
    check = Canvas(128, 128)
    check.disc(64, 64, 60, (0x16, 0xCC, 0x90, 255), outline=(0x0E, 0x8F, 0x65, 255), width=6)
    check.line([(34, 66), (56, 88), (96, 42)], (255, 255, 255, 255), 14)
    check.save("AssetBundle/K5_MVL_VFR/UI/checkmark")


def indicator_animator():
    states = [("hidden", 0), ("aiming", -1), ("right", 1), ("wrong", 2)]
    return {
        "name": "Indicator",
        "parameters": [{"name": "state", "type": "Int", "default": 0}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "hidden",
            "anyState": [{"to": s, "conditions": [{"parameter": "state", "mode": "Equals", "threshold": v}]}
                         for s, v in states],
            "states": [{"name": s, "length": 2.0 if s == "aiming" else 0.5, "loop": s != "aiming"} for s, _ in states],
        }],
    }


def main():
    import shutil
    for folder in (BUILT_IN, BUNDLE):
        for sub in ("Models", "models", "shapes", "patterns"):
            shutil.rmtree(os.path.join(folder, sub), ignore_errors=True)
    for loc, parts in models().items():
        data = {"prefab": "Parts", "parts": parts}
        write_json(os.path.join(BUILT_IN, "Models", loc + ".json"), data)
        write_json(os.path.join(BUNDLE, "models", loc.lower() + ".prefab.json"), data)
    canvas = {"prefab": "K5_MVL_VFR/Canvas"}
    for folder, ext in ((BUILT_IN, ".json"), (BUNDLE, ".prefab.json")):
        write_json(os.path.join(folder, ("Highlight" if folder == BUILT_IN else "highlight") + ext), highlight())
        write_json(os.path.join(folder, ("Canvas" if folder == BUILT_IN else "canvas") + ext), canvas)
    write_json(os.path.join(BUILT_IN, "Animators", "Indicator.json"), indicator_animator())
    shapes = ["CUBE", "RECTANGLE", "TRIANGLE", "CIRCLE", "SPHERE", "CYLINDER", "OVAL", "STAR", "STAIR", "PYRAMID",
              "PEOPLE", "TREE", "LEAF", "WAVES", "SPIRAL", "ANIMAL", "LIGHT"]
    for s in shapes:
        shape_picture(s)
    for p in ("giraffe", "zebra", "football"):
        pattern_picture(p)
    ui_pictures()
    for sub in ("shapes", "patterns"):
        src = os.path.join(BUILT_IN, sub)
        os.makedirs(os.path.join(BUNDLE, sub), exist_ok=True)
        for f in sorted(os.listdir(src)):
            shutil.copyfile(os.path.join(src, f), os.path.join(BUNDLE, sub, f))


if __name__ == "__main__":
    main()
