#!/usr/bin/env python3
"""The DJ game's content: the two DJ tables ("music_dj_table", "music_dj_table2": a desk with
a mixer and the two plates "disc_plate/LEFT_DISC_PLATE" and "RIGHT_DISC_PLATE"), the record
"music_dj_disc" (its "vinyl" takes the disc material, its "label" keeps its colour), the three
disc materials, the stage light's beam and the 14 record icons
"icon_disc_music_genre_<suffix>" (a record whose label has the genre's colour and symbol).
Built-in under resources/AssetBundle/ and as bundle content under
resources/AssetBundlesSource/activities/k5_lml_djg/. The clips come from tools/dj-sounds.sh.
"""
import json
import os

import style

RES = style.RESOURCES
BUNDLE = os.path.join(RES, "AssetBundlesSource", "activities", "k5_lml_djg")
MODELS = os.path.join(RES, "AssetBundle", "Models", "Disc Jokey")
ICONS = os.path.join(RES, "AssetBundle", "UI", "Music Genres")
MUSIC = style.HOUSE["MUS"]

# suffix: label colour, symbol (DejaVu Sans glyphs).
GENRES = {
    "electronic_dj": ("32CBF4", "\u266b"), "jazz_trumpet": ("F6C600", "\u266a"),
    "rock_thumbsup": ("FF4953", "\u270c"), "tango_shoe": ("FF64C2", "\u2665"),
    "samba_drum": ("00D593", "\u25c9"), "classic_violin": ("B36CFF", "\u266c"),
    "pop_rainbow": ("FF8A3D", "\u2605"), "rockandroll_guitar_electric": ("E83EFD", "\u26a1"),
    "joropo_hat": ("C98A00", "\u2600"), "hiphop_radio": ("6C7EFF", "\u25a3"),
    "rock_metal_lighting": ("8B8B8B", "\u2620"), "relaxation_leave": ("16CC90", "\u2618"),
    "soul_afro_lens": ("FF4B00", "\u263a"), "folk_maracas": ("FFC82E", "\u273f"),
}


def rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgba(h, a=1.0):
    return [round(v / 255.0, 4) for v in rgb(h)] + [a]


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def part(name, mesh, position, scale, colour, rotation=None, parts=None):
    p = {"name": name, "mesh": mesh, "position": position, "scale": scale, "color": colour}
    if rotation:
        p["rotation"] = rotation
    if parts:
        p["parts"] = parts
    return p


def table(accent):
    """Local +x becomes the screen's left once the game turns the table to face the camera."""
    dark = rgba("3A3A4A")
    plates = {"name": "disc_plate", "position": [0, 1.12, 0], "parts": [
        part("LEFT_DISC_PLATE", "cylinder", [0.7, 0, 0], [0.95, 0.02, 0.95], rgba("1E1E28")),
        part("RIGHT_DISC_PLATE", "cylinder", [-0.7, 0, 0], [0.95, 0.02, 0.95], rgba("1E1E28")),
    ]}
    knobs = [part("knob_%d" % i, "cylinder", [round(-0.15 + 0.15 * (i % 3), 2), 1.13, round(-0.15 + 0.3 * (i // 3), 2)],
                  [0.09, 0.03, 0.09], rgba(accent)) for i in range(6)]
    return {"prefab": "Parts", "parts": [
        part("desk", "cube", [0, 0.5, 0], [3.0, 1.0, 1.0], dark, parts=[
            # The front panel: local +z faces the camera once the table is turned.
            part("front_stripe", "cube", [0, 0.1, 0.51], [0.96, 0.16, 0.02], rgba(accent)),
            part("front_glow", "cube", [0, -0.2, 0.51], [0.6, 0.08, 0.02], style_hex(style.lighter(rgb(accent)))),
        ]),
        part("mixer", "cube", [0, 1.05, 0], [2.8, 0.1, 0.9], rgba("5A5A6E")),
        plates,
    ] + knobs}


def style_hex(c):
    return [round(v / 255.0, 4) for v in c[:3]] + [1.0]


def disc():
    return {"prefab": "Parts", "parts": [
        part("vinyl", "cylinder", [0, 0, 0], [4.0, 0.05, 4.0], rgba("1E1E28"), rotation=[90, 0, 0]),
        part("groove", "cylinder", [0, 0, -0.06], [3.0, 0.01, 3.0], rgba("33333F"), rotation=[90, 0, 0]),
        part("label", "cylinder", [0, 0, -0.08], [1.4, 0.01, 1.4], rgba("E83EFD"), rotation=[90, 0, 0]),
    ]}


def materials():
    for name, colour in (("music_dj_disc_black", "1E1E28"), ("music_dj_disc_gold", "F6C600"),
                         ("music_dj_disc_plate", "B8B8C8")):
        write_json(os.path.join(MODELS, name + ".json"),
                   {"name": name, "shader": "Standard", "colors": {"_Color": rgba(colour)}})


def beam(path):
    """A soft cone of light from a lamp at the top."""
    c = style.Canvas(128, 256)
    for i in range(12):
        a = int(30 + 8 * i)
        k = 1.0 - i / 12.0
        c.polygon([(64 - 6, 16), (64 + 6, 16), (64 + 60 * k, 250), (64 - 60 * k, 250)], (255, 255, 255, a))
    c.disc(64, 16, 14, style.WHITE, outline=style.GREY)
    c.save(path)


def icon(path, colour, symbol):
    c = style.Canvas(256, 256)
    c.disc(128, 128, 118, (0x1E, 0x1E, 0x28), outline=(0x0A, 0x0A, 0x10), width=6)
    for r in (100, 86, 72):
        c.ring(128, 128, r, 2, (0x44, 0x44, 0x52))
    label = rgb(colour)
    c.disc(128, 128, 58, label, outline=style.darker(label), width=5)
    c.text(128, 124, symbol, 70, style.WHITE)
    c.disc(128, 128, 6, (0x1E, 0x1E, 0x28))
    c.save(path)


def main():
    for name, accent in (("music_dj_table", "E83EFD"), ("music_dj_table2", "32CBF4")):
        data = table(accent)
        write_json(os.path.join(MODELS, name + ".prefab.json"), data)
        write_json(os.path.join(BUNDLE, "prefabs", name + ".prefab.json"), data)
    write_json(os.path.join(MODELS, "music_dj_disc.prefab.json"), disc())
    write_json(os.path.join(BUNDLE, "prefabs", "music_dj_disc.prefab.json"), disc())
    materials()
    beam(os.path.relpath(os.path.join(MODELS, "music_dj_light"), RES))
    for suffix, (colour, symbol) in GENRES.items():
        name = "icon_disc_music_genre_" + suffix
        icon(os.path.relpath(os.path.join(ICONS, name), RES), colour, symbol)
        icon(os.path.relpath(os.path.join(BUNDLE, "images", name), RES), colour, symbol)


if __name__ == "__main__":
    main()
