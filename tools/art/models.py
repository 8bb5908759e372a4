"""The game's 3D models as glTF 2.0 (.glb): the companion and the world's tiles, houses,
trees, props and portals. Flat colours, one material per colour, Y up, metres; every model
stands on its origin (ground tiles have their top face there).

The world's tile templates name these files ("model" in World/TileTemplates.json, written by
world_content.py from TILE_MODELS)."""
import math
import os

from gltf import Model, Part, box, cylinder, ellipsoid, rgba

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")

# The companion's house colour (style.HOUSE["COMPANION"]) and its accents.
COMPANION = "7AB8FF"
COMPANION_DARK = "4F8FE0"
BELLY = "D6EBFF"
EYE_WHITE = "FFFFFF"
MOUTH = "7A2A3A"
CHEEK = "FF9EC4"
GOLD = "FFC82E"
JET = "8B8B8B"
FLAME = "FF8A2A"

# The companion's eye bones, as its template places them (Companion/Templates/Companion).
EYES = [(-0.11, 0.90, 0.24), (0.11, 0.90, 0.24)]
EYE_RADIUS = 0.095


# The avatar's attachment points (`BodyParts` order), empty nodes "slot_<NAME>" under the
# body, as the game places them (its face towards +z, its right hand at +x; the game reads
# glTF mirrored in x, so the nodes are written with x negated). The accessory templates
# (avatar_accessories.py) hang from these.
COMPANION_SLOTS = [
    ("HEAD", (0, 1.0, 0)), ("EYES", (0, 0.9, 0.3)), ("EARS", (0, 0.92, 0)), ("MOUTH", (0, 0.72, 0.33)),
    ("NOSE", (0, 0.8, 0.34)), ("BODY", (0, 0.64, 0)), ("WAIST", (0, 0.42, 0)), ("CROTCH", (0, 0.24, 0)),
    ("HAIR", (0, 1.06, 0)), ("LEFT_HAND", (-0.43, 0.42, 0.04)), ("RIGHT_HAND", (0.43, 0.42, 0.04)),
    ("LEFT_KNEE", (-0.16, 0.16, 0.05)), ("RIGHT_KNEE", (0.16, 0.16, 0.05)),
    ("LEFT_ANKLE", (-0.16, 0.08, 0.06)), ("RIGHT_ANKLE", (0.16, 0.08, 0.06)),
    ("LEFT_FOOT", (-0.16, 0.0, 0.06)), ("RIGHT_FOOT", (0.16, 0.0, 0.06)),
    ("LEFT_SHOULDER", (-0.37, 0.68, 0)), ("RIGHT_SHOULDER", (0.37, 0.68, 0)), ("LEGS", (0, 0.1, 0.05)),
    ("LEG_LEFT", (-0.16, 0.1, 0.05)), ("LEG_RIGHT", (0.16, 0.1, 0.05)), ("EXTERNAL", (0, 0, 0)),
]
SLOT_POSITIONS = dict(COMPANION_SLOTS)


def part(colour, *shapes, material=None):
    p = Part(rgba(colour), material)
    for s in shapes:
        p.add(*s)
    return p


def companion():
    """The companion: a round blue body, big eyes, a mouth that opens ("mouth_open"), eyes
    that close ("eyes_closed"), a smile ("smile"), short arms with hands, feet, an antenna;
    about 1.25 m. The avatar paints three named materials: "cc_body" (the body), "cc_body_arms"
    (the skin: arms) and "cc_body_hands" (the extremities: hands and feet)."""
    m = Model()
    body = part(COMPANION, ellipsoid((0, 0.64, 0), (0.36, 0.44, 0.34), 24, 16), material="cc_body")
    belly = part(BELLY, ellipsoid((0, 0.55, 0.10), (0.26, 0.29, 0.26), 20, 12))
    arms = part(COMPANION_DARK, material="cc_body_arms")
    hands = part(COMPANION_DARK, material="cc_body_hands")
    for side in (-1, 1):
        arms.add(*ellipsoid((side * 0.37, 0.56, 0.0), (0.08, 0.15, 0.08), 12, 8))
        hands.add(*ellipsoid((side * 0.41, 0.43, 0.03), (0.065, 0.06, 0.065), 10, 6))
        hands.add(*ellipsoid((side * 0.15, 0.065, 0.06), (0.12, 0.065, 0.16), 14, 8))
    eyes = Part(rgba(EYE_WHITE))
    for x, y, z in EYES:
        verts = eyes.add(*ellipsoid((x, y, z), (EYE_RADIUS,) * 3, 16, 12))
        # Closed: the eye flattens to a line at its middle.
        eyes.morph("eyes_closed", verts, lambda p, y=y: (0.0, (y - p[1]) * 0.9, 0.0))
    mouth = Part(rgba(MOUTH))
    verts = mouth.add(*ellipsoid((0, 0.72, 0.325), (0.08, 0.025, 0.03), 16, 8))
    mouth.morph("mouth_open", verts, lambda p: (0.0, (p[1] - 0.72) * 3.0 - 0.02, 0.0))
    mouth.morph("smile", verts, lambda p: (0.0, 0.035 * (p[0] / 0.08) ** 2, 0.0))
    cheeks = part(CHEEK, *[ellipsoid((s * 0.22, 0.79, 0.25), (0.05, 0.03, 0.02), 10, 6) for s in (-1, 1)])
    antenna = part(GOLD, cylinder((0, 1.04, 0), 0.02, 0.16, 8), ellipsoid((0, 1.24, 0), (0.055,) * 3, 12, 8))
    root = m.node("Companion")
    drawn = m.node("body", [body, belly, arms, hands, eyes, mouth, cheeks, antenna], parent=root,
                   mesh_name="Companion_body")
    for name, position in COMPANION_SLOTS:
        m.node("slot_" + name, parent=drawn, translation=(-position[0], position[1], position[2]))
    # The jet pack on its back, hidden by the game until the companion flies.
    jet = part(JET, box((0, 0.70, -0.38), (0.34, 0.36, 0.14)))
    tanks = part(GOLD, *[cylinder((s * 0.12, 0.50, -0.42), 0.07, 0.40, 12) for s in (-1, 1)])
    flames = part(FLAME, *[cylinder((s * 0.12, 0.36, -0.42), 0.0, 0.14, 10, top_radius=0.06) for s in (-1, 1)])
    m.node("Jetpack", [jet, tanks, flames], parent=root)
    return m


def pupil():
    """One pupil with its white highlight, for the eye bones to turn."""
    m = Model()
    # On the eye's surface (the eye is EYE_RADIUS round its bone), so the bone turns it over it.
    dark = part("2A2440", ellipsoid((0, 0, EYE_RADIUS - 0.012), (0.05, 0.055, 0.03), 12, 8))
    shine = part("FFFFFF", ellipsoid((-0.018, 0.022, EYE_RADIUS + 0.016), (0.014, 0.014, 0.008), 8, 6))
    m.node("Pupil", [dark, shine], mesh_name="Pupil")
    return m


# ---- World tiles --------------------------------------------------------------------------
# Ground tiles are 2 x 0.5 x 2 with their top at 0; the template's box (tinted by height) stays
# their top and sides, and the model adds what sits on them. Plain ground gets only its
# outline, one piece of one colour: the software renderer under a loaded machine pays for
# every small piece.

def ground_rim(colour, width=0.07):
    """The darker outline round a walkable tile's top, so a child sees each square of ground
    apart from its neighbours and from the grass around the land."""
    m = Model()
    edge = 1.0 - width / 2
    rim = part(colour, *[box((0, 0.0, s * edge), (2.0, 0.02, width)) for s in (-1, 1)],
               *[box((s * edge, 0.0, 0), (width, 0.02, 2.0 - 2 * width)) for s in (-1, 1)])
    m.node("Outline", [rim])
    return m


def tile_start():
    m = ground_rim("3F8A35")
    ring = part("FFFFFF", cylinder((0, 0.0, 0), 0.55, 0.02, 24))
    inner = part(GOLD, cylinder((0, 0.0, 0), 0.42, 0.03, 24))
    m.node("StartMark", [ring, inner])
    return m


def tile_water():
    m = Model()
    ripples = part("BFE3FF", *[box((x, 0.005, z), (0.5, 0.01, 0.07)) for x, z in ((-0.4, -0.3), (0.45, 0.4))])
    m.node("Ripples", [ripples])
    return m


def tile_bridge():
    m = Model()
    planks = part("8A5A34", *[box((0, 0.0, -0.75 + 0.3 * i), (1.9, 0.04, 0.2)) for i in range(6)])
    rails = part("6B4226", *[box((s * 0.9, 0.25, 0), (0.08, 0.08, 2.0)) for s in (-1, 1)],
                 *[box((s * 0.9, 0.12, z), (0.08, 0.26, 0.08)) for s in (-1, 1) for z in (-0.9, 0, 0.9)])
    m.node("Bridge", [planks, rails])
    return m


def house():
    """A small house: cream walls, a red roof, a door and two windows; 2 x 2 x 2 like its
    collider, with the roof above."""
    m = Model()
    walls = part("F4E3C3", box((0, 0.7, 0), (1.8, 1.4, 1.8)))
    roof = part("FF4953", cylinder((0, 1.4, 0), 1.45, 0.9, 4, top_radius=0.0, phase=math.pi / 4))
    door = part("8A5A34", box((0, 0.45, 0.905), (0.5, 0.9, 0.02)))
    windows = part("7AD3FF", *[box((s * 0.55, 0.9, 0.905), (0.34, 0.34, 0.02)) for s in (-1, 1)])
    chimney = part("C9483F", box((0.45, 1.9, -0.3), (0.22, 0.5, 0.22)))
    m.node("House", [walls, roof, door, windows, chimney])
    return m


def tree(trunk_h, crown, crown_colour="2FB55A", trunk_r=0.12):
    m = Model()
    trunk = part("8A5A34", cylinder((0, 0, 0), trunk_r, trunk_h, 10))
    leaves = Part(rgba(crown_colour))
    for c, r in crown:
        leaves.add(*ellipsoid(c, r, 14, 10))
    m.node("Tree", [trunk, leaves])
    return m


def pine():
    m = Model()
    trunk = part("8A5A34", cylinder((0, 0, 0), 0.1, 0.6, 10))
    leaves = part("1F8F4E", *[cylinder((0, 0.5 + 0.7 * i, 0), 0.55 - 0.12 * i, 1.0, 12, top_radius=0.0)
                              for i in range(3)])
    m.node("Tree", [trunk, leaves])
    return m


def rock():
    m = Model()
    stone = part("A7A7B5", ellipsoid((0, 0.22, 0), (0.45, 0.3, 0.4), 10, 6),
                 ellipsoid((0.25, 0.15, 0.2), (0.22, 0.18, 0.2), 8, 6))
    m.node("Rock", [stone])
    return m


def block(colour, mark):
    """A toy block with a mark on each side (a letter bar or number dots)."""
    m = Model()
    cube = part(colour, box((0, 0.3, 0), (0.6, 0.6, 0.6)))
    marks = Part(rgba("FFFFFF"))
    for n in ((0, 0, 1), (0, 0, -1), (1, 0, 0), (-1, 0, 0)):
        for dx, dy in mark:
            c = (n[0] * 0.305 + (dx if n[2] else 0) * (1 if n[2] > 0 else -1), 0.3 + dy,
                 n[2] * 0.305 + (dx if n[0] else 0) * (-1 if n[0] > 0 else 1))
            marks.add(*box(c, (0.01 if n[0] else 0.1, 0.1, 0.01 if n[2] else 0.1)))
    m.node("Block", [cube, marks])
    return m


def drum():
    m = Model()
    shell = part("E83EFD", cylinder((0, 0, 0), 0.38, 0.5, 20))
    skin = part("FFF6E8", cylinder((0, 0.5, 0), 0.36, 0.03, 20))
    sticks = part("8A5A34", box((0.1, 0.58, 0.05), (0.5, 0.04, 0.04)))
    m.node("Drum", [shell, skin, sticks])
    return m


def flower():
    m = Model()
    stem = part("2FB55A", cylinder((0, 0, 0), 0.025, 0.45, 6))
    petals = part("FF64C2", *[ellipsoid((0.09 * dx, 0.5, 0.09 * dz), (0.07, 0.04, 0.07), 8, 6)
                              for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1))])
    heart = part(GOLD, ellipsoid((0, 0.52, 0), (0.06, 0.05, 0.06), 8, 6))
    m.node("Flower", [stem, petals, heart])
    return m


def easel():
    m = Model()
    legs = part("8A5A34", *[box((s * 0.22, 0.55, 0), (0.05, 1.1, 0.05)) for s in (-1, 1)])
    board = part("FFFFFF", box((0, 0.75, 0.04), (0.55, 0.45, 0.03)))
    paint = part("FF4B00", box((-0.1, 0.8, 0.06), (0.16, 0.16, 0.01)))
    paint2 = part("32CBF4", box((0.1, 0.68, 0.06), (0.18, 0.12, 0.01)))
    m.node("Easel", [legs, board, paint, paint2])
    return m


def mirror():
    m = Model()
    frame = part("FF64C2", box((0, 0.6, 0), (0.6, 1.2, 0.08)))
    glass = part("CFEFFF", box((0, 0.62, 0.045), (0.46, 1.0, 0.01)))
    m.node("Mirror", [frame, glass])
    return m


def signage():
    m = Model()
    post = part("8A5A34", cylinder((0, 0, 0), 0.06, 2.0, 8))
    sign = part("32CBF4", box((0, 1.6, 0.08), (0.9, 0.4, 0.06)))
    m.node("Sign", [post, sign])
    return m


def rings():
    m = Model()
    posts = part("6C7EFF", *[cylinder((s * 0.45, 0, 0), 0.05, 2.0, 8) for s in (-1, 1)])
    bar = part("6C7EFF", box((0, 1.95, 0), (1.0, 0.08, 0.08)))
    hoops = part(GOLD, *[ellipsoid((s * 0.2, 1.4, 0), (0.1, 0.1, 0.03), 12, 6) for s in (-1, 1)])
    m.node("Rings", [posts, bar, hoops])
    return m


def car():
    m = Model()
    body = part("FF4953", box((0, 0.35, 0), (0.9, 0.4, 1.8)))
    cabin = part("FFFFFF", box((0, 0.7, -0.1), (0.8, 0.35, 0.9)))
    wheels = part("3A3A4A", *[box((sx * 0.47, 0.15, sz * 0.6), (0.1, 0.3, 0.3)) for sx in (-1, 1) for sz in (-1, 1)])
    m.node("Car", [body, cabin, wheels])
    return m


def pad(colour):
    m = Model()
    disc = part(colour, cylinder((0, 0, 0), 0.48, 0.2, 20))
    top = part("FFFFFF", cylinder((0, 0.2, 0), 0.3, 0.02, 20))
    m.node("Pad", [disc, top])
    return m


def portal(trim="FFFFFF"):
    """A portal: steps ("portal_base"), a top plate ("Base") and two columns under a round top
    ("Columns"), white so that the game tints them in the world's colour; caps in `trim`."""
    m = Model()
    root = m.node("Portal")
    m.node("portal_base", [part("D9D9E3", cylinder((0, 0, 0), 0.85, 0.15, 24))], parent=root)
    m.node("Base", [part("FFFFFF", cylinder((0, 0.15, 0), 0.7, 0.1, 24))], parent=root)
    m.node("Columns", [part("FFFFFF", *[cylinder((s * 0.6, 0.25, 0), 0.1, 1.3, 12) for s in (-1, 1)],
                            ellipsoid((0, 1.55, 0), (0.7, 0.12, 0.12), 20, 8))], parent=root)
    m.node("Caps", [part(trim, *[ellipsoid((s * 0.6, 1.55, 0), (0.15, 0.15, 0.15), 12, 8) for s in (-1, 1)])],
           parent=root)
    return m


def question_mark():
    """The unplayed portal's sign: a fat gold question mark on a white disc, both sides alike."""
    m = Model()
    disc = part("FFFFFF", upright_disc((0, 0, 0.04), 0.3, 0.08))
    mark = Part(rgba(GOLD))
    # The hook: a ring of small balls, then the stem and the dot.
    for k in range(8):
        a = math.pi * (1.0 - k / 6.0)
        mark.add(*ellipsoid((0.11 * math.cos(a), 0.1 + 0.1 * math.sin(a), 0), (0.055, 0.055, 0.09), 8, 6))
    mark.add(*ellipsoid((0.0, -0.06, 0), (0.05, 0.07, 0.09), 8, 6))
    mark.add(*ellipsoid((0.0, -0.2, 0), (0.055, 0.055, 0.09), 8, 6))
    m.node("QuestionMark", [disc, mark])
    return m


def padlock():
    """The locked portal's padlock: a gold body with a keyhole under a grey shackle."""
    m = Model()
    body = part(GOLD, box((0, -0.06, 0), (0.36, 0.3, 0.14)))
    hole = part("3A3A4A", *[cylinder((0, -0.02, s * 0.071), 0.04, 0.001, 10) for s in (-1, 1)],
                *[box((0, -0.1, s * 0.071), (0.03, 0.1, 0.002)) for s in (-1, 1)])
    shackle = part("8B8B8B", *[cylinder((s * 0.11, 0.09, 0), 0.035, 0.12, 8) for s in (-1, 1)],
                   ellipsoid((0, 0.22, 0), (0.145, 0.06, 0.04), 14, 6))
    m.node("Padlock", [body, hole, shackle])
    return m


def book():
    m = Model()
    stand = part("8A5A34", cylinder((0, 0, 0), 0.12, 0.5, 10))
    cover = part("FF4953", box((0, 0.6, 0), (0.9, 0.16, 0.65)))
    pages = part("FFF6E8", box((0.02, 0.6, 0), (0.84, 0.18, 0.6)))
    m.node("Book", [stand, cover, pages])
    return m


# Template name -> (model builder, whether the model takes the place of the template's box).
TILE_MODELS = {
    "tile_basic_grass": (lambda: ground_rim("3F8A35"), False),
    "tile_basic_LTHL1": (lambda: ground_rim("8A6A40"), False),
    "tile_corner": (lambda: ground_rim("3F8A35"), False),
    "tile_basic_start": (tile_start, False),
    "tile_water": (tile_water, False),
    "tile_bridge": (tile_bridge, True),
    "tile_house": (house, True),
    "tile_vehicle_car": (car, True),
    "tile_tree_baobab": (lambda: tree(1.6, [((0, 2.2, 0), (0.7, 0.55, 0.7))], "5CC23A", 0.22), True),
    "tile_tree_bush": (lambda: tree(0.1, [((0, 0.4, 0), (0.45, 0.38, 0.45)), ((0.2, 0.55, 0.1), (0.3, 0.3, 0.3))]),
                       True),
    "tile_tree_pine": (pine, True),
    "tile_tree_big": (lambda: tree(1.2, [((0, 1.9, 0), (0.85, 0.8, 0.85)), ((0.35, 2.4, 0.2), (0.5, 0.5, 0.5))]),
                      True),
    "tile_tree_tall": (lambda: tree(2.2, [((0, 2.9, 0), (0.5, 1.0, 0.5))], "3FA34D"), True),
    "tile_rock": (rock, True),
    "tile_effector_jumper": (lambda: pad("FF9ECF"), True),
    "tile_effector_transporter_circle": (lambda: pad("6C7EFF"), True),
    "tile_effector_teleporter": (lambda: pad("E83EFD"), True),
    "deco_letter_block": (lambda: block("FF4953", [(-0.06, 0.0), (0.06, 0.0)]), True),
    "deco_number_block": (lambda: block("F6C600", [(-0.1, 0.1), (0.0, 0.0), (0.1, -0.1)]), True),
    "deco_rings": (rings, True),
    "deco_drum": (drum, True),
    "deco_flower": (flower, True),
    "deco_easel": (easel, True),
    "deco_mirror": (mirror, True),
    "deco_signage": (signage, True),
    "tile_portal_activity": (portal, True),
    "tile_portal_game": (lambda: portal(GOLD), True),
    "tile_book_story": (book, True),
}


# ---- Houses menu ---------------------------------------------------------------------------
# The ten houses' colours (style.HOUSE), as the view colours give the eight intelligences.
HOUSES = {
    "LIN": "FF4953", "MAT": "F6C600", "NAT": "00D593", "VIS": "FF4B00", "MUS": "E83EFD", "KIN": "6C7EFF",
    "INTRA": "FF64C2", "INTER": "32CBF4", "COMPANION": "7AB8FF", "PET": "FF9ECF",
}
# Where the emblem's disc sits on the house's front (the menu puts the house's picture there).
HOUSE_EMBLEM = (0.0, 1.42, 0.63)


def mix(colour, k, toward="FFFFFF"):
    a = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
    b = [int(toward[i:i + 2], 16) for i in (0, 2, 4)]
    return "".join("%02X" % int(round(x + (y - x) * k)) for x, y in zip(a, b))


def menu_house(colour):
    """A house of the menu in its house's colour: light walls, a roof a shade darker with a
    dark trim, a door and two windows, a white disc on the gable for the emblem; about
    1.6 x 1.8 x 1.1 m, standing on its origin, its front along +z."""
    m = Model()
    walls = part(mix(colour, 0.65), box((0, 0.65, 0), (1.25, 0.95, 1.0)))
    # The menu's background is the house's colour: the roof a shade darker stands out on it.
    roof_colour, trim_colour = mix(colour, 0.18, "000000"), mix(colour, 0.4, "000000")
    # A prism roof: two slopes over the walls, gables front and back.
    roof = Part(rgba(roof_colour))
    for side in (-1, 1):
        roof.add(*slab((side * 0.41, 1.42, 0), (0.92, 0.12, 1.2), -side * 38.0))
    gable = Part(rgba(mix(colour, 0.65)))
    for z in (-0.5, 0.5):
        gable.add(*triangle_prism((0, 1.12, z), 0.66, 0.5, 0.02))
    trim = part(trim_colour, box((0, 0.19, 0), (1.31, 0.06, 1.06)), box((0, 1.76, 0), (0.14, 0.08, 1.22)))
    door = part(mix(colour, 0.25, "000000"), box((0, 0.47, 0.505), (0.34, 0.56, 0.02)))
    knob = part(GOLD, ellipsoid((0.1, 0.47, 0.52), (0.03, 0.03, 0.02), 8, 6))
    windows = part("D8F2FF", *[box((s * 0.38, 0.78, 0.505), (0.24, 0.24, 0.02)) for s in (-1, 1)],
                   *[box((s * 0.63, 0.78, z), (0.02, 0.24, 0.24)) for s in (-1, 1) for z in (-0.2, 0.2)])
    frames = part(trim_colour, *[box((s * 0.38, 0.78, 0.5), (0.3, 0.3, 0.01)) for s in (-1, 1)])
    disc = part("FFFFFF", upright_disc(HOUSE_EMBLEM, 0.25, 0.1))
    rim = part(trim_colour, upright_disc((HOUSE_EMBLEM[0], HOUSE_EMBLEM[1], HOUSE_EMBLEM[2] - 0.01), 0.29, 0.1))
    root = m.node("House")
    m.node("Body", [walls, roof, gable, trim, door, knob, windows, frames, disc, rim], parent=root,
           mesh_name="House_body")
    return m


def slab(centre, size, tilt_degrees):
    """A box turned about z by `tilt_degrees` around its centre (a roof slope)."""
    pos, nor, tris = box((0, 0, 0), size)
    a = math.radians(tilt_degrees)
    ca, sa = math.cos(a), math.sin(a)
    turn = lambda p: (p[0] * ca - p[1] * sa, p[0] * sa + p[1] * ca, p[2])
    return [tuple(c + d for c, d in zip(turn(p), centre)) for p in pos], [turn(n) for n in nor], tris


def triangle_prism(base_centre, half_width, height, depth):
    """A thin upright triangle (a gable) over `base_centre`, `depth` thick along z."""
    x, y, z = base_centre
    d = depth / 2
    pts = [(x - half_width, y), (x + half_width, y), (x, y + height)]
    pos, nor, tris = [], [], []
    for zz, n in ((z + d, 1), (z - d, -1)):
        base = len(pos)
        for px, py in pts:
            pos.append((px, py, zz))
            nor.append((0, 0, n))
        tris.append((base, base + 1, base + 2) if n > 0 else (base, base + 2, base + 1))
    return pos, nor, tris


def upright_disc(centre, radius, depth, seg=24):
    """A disc facing +z, `depth` thick, its front face at centre's z."""
    pos, nor, tris = cylinder((0, 0, 0), radius, depth, seg)
    x, y, z = centre
    return ([(px + x, pz + y, -py + z) for px, py, pz in pos], [(nx, nz, -ny) for nx, ny, nz in nor], tris)


def save(model, path, limit):
    tris = model.triangles()
    assert tris < limit, "%s has %d triangles" % (path, tris)
    full = os.path.join(RESOURCES, path + ".glb")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    model.write(full)


def main():
    save(companion(), "Companion/Models/Companion", 5000)
    save(pupil(), "Companion/Models/Pupil", 2000)
    for name, (build, _) in sorted(TILE_MODELS.items()):
        save(build(), "World/Models/" + name, 2000)
    save(question_mark(), "World/Models/portal_question", 2000)
    save(padlock(), "World/Models/portal_padlock", 2000)
    for key, colour in sorted(HOUSES.items()):
        save(menu_house(colour), "UI/Houses/Models/house_" + key, 2000)


if __name__ == "__main__":
    main()
