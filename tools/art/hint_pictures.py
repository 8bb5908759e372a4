#!/usr/bin/env python3
"""Draws the world hint pictures under resources/Companion/Hints/: one badge per name the hint
system looks up (the world attractions with their house's emblem, the effector and teleporter
tiles, the story-book portal) and the balloon's checkmark, 64 x 64."""
import math

import style
import ui_sprites
from style import GOLD, GOLD_DARK, GREEN, GREY, HOUSE, INK, WHITE, Canvas, darker

SIZE = 64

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


# The house whose emblem a hint shows, by the words of its name.
KEY_WORDS = [("linguistic", "LIN"), ("letters", "LIN"), ("logical", "MAT"), ("kinesthetic", "KIN"),
             ("music", "MUS"), ("naturalist", "NAT"), ("visual", "VIS"), ("intra", "INTRA"), ("inter", "INTER")]


def key_of(name):
    for word, key in KEY_WORDS:
        if word in name:
            return key
    return None


def badge(name, colour):
    c = Canvas(SIZE, SIZE)
    c.disc(SIZE / 2, SIZE / 2, SIZE / 2 - 1, colour, darker(colour), SIZE / 24)
    c.disc(SIZE / 2, SIZE / 2, SIZE * 0.36, WHITE)
    return c


def attraction(name):
    key = key_of(name)
    if key:
        c = badge(name, HOUSE[key])
        ui_sprites.emblem(c, key, SIZE / 2, SIZE / 2, SIZE * 0.34)
    elif "coin" in name:
        c = badge(name, GOLD)
        ui_sprites.icon_coin(c, SIZE / 2, SIZE / 2, SIZE * 0.3)
    elif "portal" in name:
        c = badge(name, HOUSE["COMPANION"])
        c.polygon(style.star_points(SIZE / 2, SIZE / 2 + 2, SIZE * 0.3, SIZE * 0.13), GOLD, GOLD_DARK, 3)
    else:  # the question mark
        c = badge(name, GREY)
        c.text(SIZE / 2, SIZE / 2 + 2, "?", SIZE * 0.5, INK)
    c.save("Companion/Hints/Images/" + name)


def effector(name):
    c = badge(name, HOUSE["KIN"] if "land" in name else HOUSE["MAT"])
    # Two curved arrows around the centre: a tile that moves the companion.
    col = darker(HOUSE["KIN"] if "land" in name else HOUSE["MAT"])
    r = SIZE * 0.22
    for k in range(2):
        a0 = math.pi * k
        pts = [(SIZE / 2 + r * math.cos(a0 + t / 10 * 2.4), SIZE / 2 + r * math.sin(a0 + t / 10 * 2.4)) for t in range(11)]
        c.line(pts, col, SIZE / 14)
        ex, ey = pts[-1]
        a = a0 + 2.4 + math.pi / 2
        c.polygon([(ex + 9 * math.cos(a), ey + 9 * math.sin(a)), (ex + 6 * math.cos(a + 2.2), ey + 6 * math.sin(a + 2.2)),
                   (ex + 6 * math.cos(a - 2.2), ey + 6 * math.sin(a - 2.2))], col)
    c.save("Companion/Hints/Effectors/" + name)


def portal(name):
    c = badge(name, HOUSE["NAT"])
    book = Canvas(64, 64)
    ui_sprites.icon_book(book)
    side = int(SIZE * 0.56)
    c.img.alpha_composite(book.img.resize((side * style.SS, side * style.SS)),
                          (int((SIZE - side) / 2 * style.SS), int((SIZE - side) / 2 * style.SS)))
    c.save("Companion/Hints/Portals/" + name)


def checkmark():
    c = Canvas(SIZE, SIZE)
    c.disc(SIZE / 2, SIZE / 2, SIZE / 2 - 1, GREEN, darker(GREEN), SIZE / 24)
    c.line([(SIZE * 0.28, SIZE * 0.52), (SIZE * 0.44, SIZE * 0.68), (SIZE * 0.73, SIZE * 0.35)], WHITE, SIZE / 10)
    c.save("Companion/Hints/checkmark")


def main():
    for name in ATTRACTIONS:
        attraction(name)
    for name in EFFECTORS:
        effector(name)
    for name in PORTALS:
        portal(name)
    checkmark()


if __name__ == "__main__":
    main()
