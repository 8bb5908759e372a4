#!/usr/bin/env python3
"""Makes the world hint pictures under resources/Companion/Hints/: one small PNG per name the
hint system looks up (the world attractions, the effector and teleporter tiles, the story-book
portal) and the balloon's checkmark. Stand-ins until drawn art replaces them under the same
names: a 64 x 64 badge, its colour taken from the name, with a simple mark of its kind.
Needs only python3. Run from anywhere."""
import hashlib
import os
import struct
import zlib

SIZE = 64
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Companion", "Hints")

ATTRACTIONS = [
    "hint_bubble_tile_coin", "hint_bubble_tile_portal_activity", "hint_bubble_tile_portal_minigame",
    "hint_naturalist_eggs", "hint_inter_hot_air_balloon", "hint_inter_park_swing", "hint_inter_school",
    "hint_intra_bullet_cannon", "hint_intra_roller_coaster", "hint_intra_tornado",
    "hint_kinesthetic_athletics_rings", "hint_kinesthetic_slide_helix", "hint_linguistic_pergamine",
    "hint_logical_calculator", "hint_music_disc_player", "hint_music_piano_floor",
    "hint_music_speaker_dance", "hint_naturalist_canoa", "hint_question_mark",
    "hint_tetrislogical_tetris_shape", "hint_visual_atril", "hint_visual_biped",
    "hint_visual_jumper_splash", "hint_tile_visual_paint_drops", "hint_naturalist_leave_lagoon",
    "hint_kinesthetic_pool_handles", "hint_tile_letters_linguistic", "hint_naturalist_telescope",
    "hint_linguistic_nuvix_cubes",
]
EFFECTORS = [
    "land_effector_customizer", "land_effector_jumper", "land_effector_transporter_circle",
    "land_effector_transporter_helix", "land_effector_transporter_portal", "logical_effector_floater",
    "logical_tower_zipline",
]
PORTALS = ["tile_book_story"]


def png(path, pixels):
    """Writes SIZE x SIZE RGBA rows (top row first) as a PNG."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def badge(colour, mark):
    """A disc of `colour` with a white rim; `mark(x, y)` (coordinates -1..1) paints white."""
    rows = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            x = (i + 0.5) / SIZE * 2 - 1
            y = 1 - (j + 0.5) / SIZE * 2
            r = (x * x + y * y) ** 0.5
            if r > 0.97:
                row += [0, 0, 0, 0]
            elif r > 0.85 or mark(x, y):
                row += [255, 255, 255, 255]
            else:
                row += list(colour) + [255]
        rows.append(row)
    return rows


def colour_of(name):
    h = hashlib.sha1(name.encode()).digest()
    return tuple(60 + b % 150 for b in h[:3])


def dot(x, y):  # an attraction
    return x * x + y * y < 0.12


def ring(x, y):  # an effector or teleporter
    return 0.25 < x * x + y * y < 0.4


def book(x, y):  # the story book
    return abs(x) < 0.45 and abs(y) < 0.35 and abs(x) > 0.05


def tick(x, y):  # the checkmark
    def near(ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 < 0.012
    return near(-0.45, 0.0, -0.12, -0.35) or near(-0.12, -0.35, 0.5, 0.35)


for name in ATTRACTIONS:
    png(os.path.join(ROOT, "Images", name + ".png"), badge(colour_of(name), dot))
for name in EFFECTORS:
    png(os.path.join(ROOT, "Effectors", name + ".png"), badge(colour_of(name), ring))
for name in PORTALS:
    png(os.path.join(ROOT, "Portals", name + ".png"), badge(colour_of(name), book))
png(os.path.join(ROOT, "checkmark.png"), badge((46, 170, 90), tick))
