#!/usr/bin/env python3
"""Draws the game's 2D sprites under resources/ (top bar, houses menu, hint hands, banners,
windows, the activity bar, the finish screen, the login views) and the nine-slice borders of
the panels in resources/UI/SpriteBorders.json. Needs Pillow (tools/art/deps.sh)."""
import math

import style
from style import (BLUE, GOLD, GOLD_DARK, GREEN, GREY, HOUSE, INK, SKIN, WHITE, Canvas, darker, lighter,
                   star_points)

OUT = 4  # outline width of 64-pixel icons


# Buttons, panels and fields -------------------------------------------------------------------

def panels():
    c = Canvas(96, 96)
    c.rounded((0, 0, 96, 96), 28, WHITE, GREY, OUT)
    c.save("UI/Panels/panel_white", border=(32, 32, 32, 32))

    for name, colour in (("button_green", GREEN), ("button_blue", BLUE), ("button_orange", HOUSE["VIS"])):
        c = Canvas(96, 64)
        c.rounded((0, 0, 96, 64), 30, colour, darker(colour), OUT)
        c.rounded((12, 8, 84, 22), 7, lighter(colour, 0.35))  # top light
        c.save("UI/Panels/" + name, border=(32, 30, 32, 30))

    c = Canvas(96, 64)
    c.rounded((0, 0, 96, 64), 16, WHITE, GREY, OUT)
    c.save("UI/Panels/field", border=(20, 20, 20, 20))

    c = Canvas(96, 64)
    c.rounded((0, 0, 96, 64), 30, WHITE, GREY, OUT)
    c.save("UI/Panels/pill_white", border=(32, 30, 32, 30))

    c = Canvas(64, 64)
    c.disc(32, 32, 31, WHITE, GREY, OUT)
    c.line([(22, 22), (42, 42)], INK, 6)
    c.line([(42, 22), (22, 42)], INK, 6)
    c.save("UI/Panels/button_close")

    # A speech cloud: a white rounded body with a tail at the bottom left.
    c = Canvas(128, 96)
    c.polygon([(22, 60), (18, 92), (50, 66)], GREY)
    c.rounded((0, 0, 128, 72), 32, WHITE, GREY, OUT)
    c.polygon([(25, 64), (23, 84), (44, 66)], WHITE)
    c.save("UI/Panels/cloud", border=(36, 40, 36, 32))


# Top bar --------------------------------------------------------------------------------------

def round_button():
    c = Canvas(64, 64)
    c.disc(32, 32, 31, WHITE, GREY, OUT)
    return c


def icon_back_arrow(c, colour=BLUE):
    c.polygon([(10, 32), (30, 12), (30, 24), (52, 24), (52, 40), (30, 40), (30, 52)], colour, darker(colour), 3)


def icon_house(c, colour=HOUSE["LIN"]):
    c.polygon([(8, 30), (32, 8), (56, 30)], colour, darker(colour), 3)
    c.rounded((15, 28, 49, 54), 4, WHITE, darker(colour), 3)
    c.rounded((27, 38, 37, 54), 3, darker(colour))


def icon_coin(c, cx=32, cy=32, r=26):
    c.disc(cx, cy, r, GOLD, GOLD_DARK, max(2.5, r / 8))
    c.ring(cx, cy, r * 0.62, max(2, r / 10), GOLD_DARK)
    c.ellipse((cx - r * 0.55, cy - r * 0.7, cx - r * 0.15, cy - r * 0.35), lighter(GOLD, 0.7))  # the shine


def icon_paw(c, colour=(0x9B, 0x6B, 0x4A)):
    c.ellipse((18, 30, 46, 54), colour)
    for x, y in ((14, 22), (24, 12), (40, 12), (50, 22)):
        c.ellipse((x - 6, y - 7, x + 6, y + 7), colour)


def icon_cube(c, colour=HOUSE["KIN"]):
    c.polygon([(32, 8), (54, 20), (32, 32), (10, 20)], lighter(colour, 0.4), darker(colour), 3)
    c.polygon([(10, 20), (32, 32), (32, 56), (10, 44)], colour, darker(colour), 3)
    c.polygon([(54, 20), (32, 32), (32, 56), (54, 44)], darker(colour, 0.85), darker(colour), 3)


def icon_book(c, colour=HOUSE["NAT"]):
    c.rounded((12, 8, 52, 56), 6, colour, darker(colour), 3)
    c.rounded((18, 8, 22, 56), 1, darker(colour))
    c.polygon(star_points(36, 30, 10, 4.5), WHITE)


def icon_gift(c, colour=HOUSE["INTRA"]):
    c.rounded((10, 24, 54, 56), 5, colour, darker(colour), 3)
    c.rounded((8, 18, 56, 30), 4, lighter(colour, 0.2), darker(colour), 3)
    c.rounded((28, 18, 36, 56), 1, GOLD)
    c.ellipse((18, 6, 32, 20), GOLD)
    c.ellipse((32, 6, 46, 20), GOLD)


def icon_star(c, colour=GOLD):
    c.polygon(star_points(32, 34, 26, 11), colour, GOLD_DARK, 3)


def icon_speaker(c, colour=INK, waves=True):
    c.polygon([(10, 24), (22, 24), (36, 12), (36, 52), (22, 40), (10, 40)], colour)
    if waves:
        for r in (10, 18):
            for k in range(9):
                a = -0.8 + 1.6 * k / 8
                c.disc(36 + r * math.cos(a), 32 + r * math.sin(a), 2.6, colour)


def icon_exit(c, colour=HOUSE["LIN"]):
    c.rounded((10, 10, 40, 54), 5, WHITE, darker(colour), 3)
    c.polygon([(28, 32), (42, 20), (42, 27), (56, 27), (56, 37), (42, 37), (42, 44)], colour, darker(colour), 3)


def icon_lock(c, colour=GREY):
    c.ring(32, 24, 12, 5, darker(colour))
    c.rounded((12, 26, 52, 56), 8, GOLD, GOLD_DARK, 3)
    c.disc(32, 38, 4, GOLD_DARK)
    c.rounded((30, 38, 34, 48), 2, GOLD_DARK)


def flag(code, on):
    """A round flag; `on` (the language in use) has a thick green ring, the other a grey one."""
    from PIL import Image, ImageDraw
    c = Canvas(64, 64)
    c.disc(32, 32, 31, GREEN if on else GREY)
    inner = Canvas(64, 64)
    if code == "es":
        inner.rounded((0, 0, 64, 64), 0, (0xC6, 0x0B, 0x1E))
        inner.rounded((0, 18, 64, 46), 0, (0xFF, 0xC4, 0x00))
    elif code == "en":
        inner.rounded((0, 0, 64, 64), 0, (0x1F, 0x3A, 0x93))
        inner.rounded((0, 24, 64, 40), 0, WHITE)
        inner.rounded((24, 0, 40, 64), 0, WHITE)
        inner.rounded((0, 28, 64, 36), 0, (0xD2, 0x1F, 0x3C))
        inner.rounded((28, 0, 36, 64), 0, (0xD2, 0x1F, 0x3C))
    elif code == "ar":
        inner.rounded((0, 0, 64, 64), 0, (0x00, 0x7A, 0x3D))
        inner.disc(30, 32, 16, WHITE)
        inner.disc(36, 30, 14, (0x00, 0x7A, 0x3D))
        inner.polygon(star_points(44, 24, 6, 2.6), WHITE)
    elif code == "pt":
        inner.rounded((0, 0, 26, 64), 0, (0x00, 0x66, 0x00))
        inner.rounded((26, 0, 64, 64), 0, (0xFF, 0x00, 0x00))
        inner.ring(26, 32, 10, 4, (0xFF, 0xE0, 0x00))
    # Keep the disc inside the ring only.
    mask = Image.new("L", inner.img.size, 0)
    r = (25 if on else 27) * style.SS
    m = 32 * style.SS
    ImageDraw.Draw(mask).ellipse((m - r, m - r, m + r, m + r), fill=255)
    clipped = Image.new("RGBA", inner.img.size, (0, 0, 0, 0))
    clipped.paste(inner.img, (0, 0), mask)
    c.img.alpha_composite(clipped)
    c.save("UI/TopBar/flag_%s_%s" % (code, "on" if on else "off"))


def top_bar():
    round_button().save("UI/TopBar/button_round")
    for name, draw in (("icon_back_arrow", icon_back_arrow), ("icon_house", icon_house), ("icon_coin", icon_coin),
                       ("icon_pet", icon_paw), ("icon_view3d", icon_cube), ("icon_passport", icon_book),
                       ("icon_daily_rewards", icon_gift), ("icon_season", icon_star),
                       ("icon_exit", icon_exit), ("icon_parents", icon_lock)):
        c = Canvas(64, 64)
        draw(c)
        c.save("UI/TopBar/" + name)
    # The buttons with their picture in place, for the buttons that carry one image.
    for name, draw in (("button_language", None), ("button_pet", icon_paw), ("button_view3d", icon_cube),
                       ("button_passport", icon_book), ("button_daily_rewards", icon_gift),
                       ("button_season", icon_star), ("button_exit", icon_exit)):
        if draw is None:
            continue
        c = round_button()
        inner = Canvas(64, 64)
        draw(inner)
        small = inner.img.resize((44 * style.SS, 44 * style.SS))
        c.img.alpha_composite(small, (10 * style.SS, 10 * style.SS))
        c.save("UI/TopBar/" + name)
    for code in ("es", "en", "ar", "pt"):
        flag(code, True)
        flag(code, False)

    c = Canvas(64, 64)
    c.disc(32, 32, 31, WHITE, darker(WHITE, 0.8), OUT)
    c.save("UI/TopBar/avatar_circle")
    c = Canvas(96, 48)
    c.rounded((0, 0, 96, 48), 24, WHITE, GREY, 3)
    c.save("UI/TopBar/name_bar", border=(24, 22, 24, 22))
    c = Canvas(128, 48)
    c.rounded((0, 0, 128, 48), 24, (0xFF, 0xF4, 0xD0), GOLD_DARK, 3)
    c.save("UI/TopBar/coin_counter", border=(24, 22, 24, 22))

    # The music switch: a pill track (tinted on and off) and a knob with a speaker.
    c = Canvas(80, 40)
    c.rounded((0, 0, 80, 40), 20, WHITE, GREY, 3)
    c.save("UI/TopBar/switch_track", border=(20, 18, 20, 18))
    c = Canvas(40, 40)
    c.disc(20, 20, 19, WHITE, GREY, 3)
    inner = Canvas(64, 64)
    icon_speaker(inner)
    c.img.alpha_composite(inner.img.resize((26 * style.SS, 26 * style.SS)), (7 * style.SS, 7 * style.SS))
    c.save("UI/TopBar/switch_knob")
    c = Canvas(64, 64)
    icon_speaker(c)
    c.save("UI/TopBar/icon_sound")

    # Skip the tutorial: a white pill with a green "fast forward".
    c = Canvas(160, 56)
    c.rounded((0, 0, 160, 56), 28, WHITE, GREY, OUT)
    for x in (52, 82):
        c.polygon([(x, 14), (x + 28, 28), (x, 42)], GREEN, darker(GREEN), 3)
    c.rounded((112, 14, 120, 42), 3, GREEN, darker(GREEN), 2)
    c.save("UI/TopBar/button_skip")


# Houses menu ----------------------------------------------------------------------------------

def emblem(c, key, cx, cy, s):
    col = HOUSE[key]
    dark = darker(col, 0.6)
    if key == "LIN":
        c.text(cx, cy, "Aa", s * 1.1, dark)
    elif key == "MAT":
        c.text(cx, cy, "123", s * 0.9, dark)
    elif key == "NAT":
        c.polygon([(cx, cy - s * 0.7), (cx + s * 0.5, cy), (cx, cy + s * 0.7), (cx - s * 0.5, cy)], (0x2E, 0x9E, 0x4F))
        c.line([(cx, cy - s * 0.5), (cx, cy + s * 0.8)], (0x1E, 0x6E, 0x35), s * 0.08)
    elif key == "VIS":
        for k, colour in enumerate(((0xFF, 0x49, 0x53), (0x32, 0xCB, 0xF4), (0xF6, 0xC6, 0x00))):
            a = -math.pi / 2 + k * 2 * math.pi / 3
            c.disc(cx + s * 0.35 * math.cos(a), cy + s * 0.35 * math.sin(a), s * 0.28, colour)
    elif key == "MUS":
        c.text(cx, cy, "\u266b", s * 1.3, dark)
    elif key == "KIN":
        c.disc(cx, cy, s * 0.55, WHITE, dark, s * 0.08)
        c.line([(cx - s * 0.5, cy), (cx + s * 0.5, cy)], dark, s * 0.07)
        c.line([(cx, cy - s * 0.5), (cx, cy + s * 0.5)], dark, s * 0.07)
    elif key == "INTRA":
        c.text(cx, cy, "\u2665", s * 1.3, (0xE0, 0x20, 0x60))
    elif key == "INTER":
        for dx in (-0.3, 0.3):
            c.disc(cx + dx * s, cy - s * 0.2, s * 0.22, dark)
            c.ellipse((cx + dx * s - s * 0.3, cy + s * 0.05, cx + dx * s + s * 0.3, cy + s * 0.6), dark)
    elif key == "COMPANION":
        companion_face(c, cx, cy, s * 0.7)
    elif key == "PET":
        paw = Canvas(64, 64)
        icon_paw(paw, dark)
        size = int(s * 1.2 * style.SS)
        c.img.alpha_composite(paw.img.resize((size, size)), (int((cx - s * 0.6) * style.SS),
                                                              int((cy - s * 0.6) * style.SS)))


def house(key):
    col = HOUSE[key]
    c = Canvas(256, 256)
    c.ellipse((28, 214, 228, 250), (0, 0, 0, 60))  # soft shadow
    c.rounded((48, 104, 208, 232), 18, lighter(col, 0.55), darker(col), 6)
    c.polygon([(24, 116), (128, 24), (232, 116)], col, darker(col), 6)
    c.rounded((104, 164, 152, 232), 14, darker(col, 0.75), darker(col), 5)
    c.disc(141, 200, 4, GOLD)
    c.disc(128, 80, 30, WHITE, darker(col), 5)
    emblem(c, key, 128, 80, 32)
    for x in (64, 162):
        c.rounded((x, 128, x + 30, 158), 6, (0xD8, 0xF2, 0xFF), darker(col), 4)
    c.save("UI/Houses/house_" + key)


def intelligence_icons():
    """The intelligences' emblems in white with a grey edge: the code tints them."""
    from PIL import Image, ImageFilter
    for key in ("LIN", "MAT", "KIN", "NAT", "VIS", "MUS", "INTRA", "INTER"):
        c = Canvas(128, 128)
        emblem(c, key, 64, 64, 64)
        alpha = c.img.getchannel("A")
        if key == "KIN":  # the ball's seams cut through, or it reads as a plain disc
            from PIL import ImageChops
            seams = Canvas(128, 128)
            seams.line([(28, 64), (100, 64)], WHITE, 6)
            seams.line([(64, 28), (64, 100)], WHITE, 6)
            alpha = ImageChops.subtract(alpha, seams.img.getchannel("A"))
        edge = alpha.filter(ImageFilter.MaxFilter(4 * style.SS + 1))
        out = Image.new("RGBA", c.img.size, GREY + (0,))
        out.putalpha(edge)
        white = Image.new("RGBA", c.img.size, WHITE + (0,))
        white.putalpha(alpha)
        out.alpha_composite(white)
        c.img = out
        c.save("UI/Intelligences Icons/ui_icon_intelligence_" + key)


def house_emblem(key):
    """The emblem alone, for the white disc on the gable of the house's model."""
    c = Canvas(128, 128)
    emblem(c, key, 64, 64, 56)
    c.save("UI/Houses/emblem_" + key)


def houses_menu():
    intelligence_icons()
    for key in HOUSE:
        house(key)
        house_emblem(key)
    c = Canvas(256, 256)
    c.ring(128, 128, 120, 16, WHITE)
    c.save("UI/Houses/ring")
    c = Canvas(256, 256)
    c.disc(128, 128, 124, (255, 255, 255, 90))
    c.ring(128, 128, 120, 10, WHITE)
    c.save("UI/Houses/ring_center")
    # Swipe hint: a double arrow.
    c = Canvas(160, 64)
    pts = [(4, 32), (36, 4), (36, 20), (124, 20), (124, 4), (156, 32), (124, 60), (124, 44), (36, 44), (36, 60)]
    c.polygon(pts, WHITE, GREY, 4)
    c.save("UI/Houses/swipe_hint")
    c = Canvas(40, 40)
    c.polygon([(8, 4), (34, 20), (8, 36)], WHITE, darker(GREEN), 3)
    c.save("UI/Houses/arrow_play")


# Hint hands -----------------------------------------------------------------------------------

def hand(c, ox, oy, s=1.0):
    """A hand pointing up with its index finger (beside the thumb, the other three folded),
    the finger's tip at (ox, oy)."""
    def p(x, y):
        return (ox + (x - 32) * s, oy + (y - 6) * s)

    def box(x0, y0, x1, y1):
        return (p(x0, y0)[0], p(x0, y0)[1], p(x1, y1)[0], p(x1, y1)[1])

    outline = INK
    c.rounded(box(24, 4, 40, 60), 8 * s, WHITE, outline, 3.5 * s)  # index finger
    c.rounded(box(22, 44, 76, 92), 16 * s, WHITE, outline, 3.5 * s)  # palm and folded fingers
    c.rounded(box(8, 52, 30, 74), 10 * s, WHITE, outline, 3.5 * s)  # thumb
    c.rounded(box(26.5, 10, 37.5, 56), 6 * s, WHITE)
    c.rounded(box(26, 48, 72, 88), 13 * s, WHITE)
    for x in (51, 62):
        c.line([p(x, 50), p(x, 62)], outline, 3 * s)


def hint_hands():
    # Shown large (about a sixth of the screen's width), so drawn at 192 pixels.
    c = Canvas(192, 192)
    hand(c, 88, 24, 1.7)
    c.save("UI/Hints/hand")
    c = Canvas(192, 192)
    c.ring(88, 28, 24, 6, GOLD)
    hand(c, 88, 24, 1.7)
    c.save("UI/Hints/hand_tap")
    c = Canvas(192, 192)
    for k, alpha in enumerate((90, 160)):
        c.line([(12 + k * 20, 40), (12 + k * 20, 120)], (0x32, 0x9B, 0xF4, alpha), 8)
    hand(c, 110, 20, 1.7)
    c.save("UI/Hints/hand_drag")


# Banners and portraits ------------------------------------------------------------------------

def companion_face(c, cx, cy, r):
    body = HOUSE["COMPANION"]
    c.disc(cx, cy, r, body, darker(body), r / 12)
    for dx in (-0.36, 0.36):
        ex, ey = cx + dx * r, cy - 0.12 * r
        c.disc(ex, ey, r * 0.27, WHITE, INK, r / 20)
        c.disc(ex + r * 0.04, ey + r * 0.04, r * 0.14, INK)
        c.disc(ex - r * 0.03, ey - r * 0.05, r * 0.05, WHITE)
    c.ellipse((cx - r * 0.28, cy + r * 0.28, cx + r * 0.28, cy + r * 0.56), darker(body, 0.45))
    c.ellipse((cx - r * 0.16, cy + r * 0.40, cx + r * 0.16, cy + r * 0.56), (0xFF, 0x8A, 0xA0))


def citizen_face(c, cx, cy, r):
    hair = (0x6B, 0x3E, 0x26)
    c.ellipse((cx - r * 1.02, cy - r * 1.05, cx + r * 1.02, cy + r * 0.5), hair)
    c.disc(cx, cy + r * 0.08, r * 0.85, SKIN, darker(SKIN, 0.75), r / 14)
    c.ellipse((cx - r * 0.8, cy - r * 0.9, cx + r * 0.8, cy - r * 0.25), hair)
    for dx in (-0.3, 0.3):
        c.disc(cx + dx * r, cy + r * 0.05, r * 0.1, INK)
    c.line([(cx - r * 0.25, cy + r * 0.42), (cx, cy + r * 0.52), (cx + r * 0.25, cy + r * 0.42)], INK, r / 14)
    c.disc(cx - r * 0.55, cy + r * 0.32, r * 0.1, (0xFF, 0xA0, 0xA0))
    c.disc(cx + r * 0.55, cy + r * 0.32, r * 0.1, (0xFF, 0xA0, 0xA0))


def banners():
    c = Canvas(128, 128)
    c.disc(64, 64, 63, WHITE, GREY, 5)
    companion_face(c, 64, 66, 46)
    c.save("UI/Banner/portrait_companion")
    c = Canvas(128, 128)
    c.disc(64, 64, 63, lighter(HOUSE["INTER"], 0.6), GREY, 5)
    citizen_face(c, 64, 70, 42)
    c.save("UI/Banner/portrait_citizen")
    c = Canvas(128, 64)
    c.rounded((0, 0, 128, 64), 32, WHITE, GREY, OUT)
    c.save("UI/Banner/banner", border=(34, 30, 34, 30))
    c = Canvas(32, 32)
    c.polygon([(0, 0), (32, 0), (16, 28)], WHITE, GREY, 3)
    c.save("UI/Banner/triangle")


# Windows --------------------------------------------------------------------------------------

def windows():
    c = Canvas(128, 128)
    cone = HOUSE["VIS"]
    c.ellipse((14, 104, 114, 124), (0, 0, 0, 50))
    c.rounded((16, 100, 112, 116), 6, darker(cone), darker(cone, 0.5), 3)
    c.polygon([(64, 10), (98, 104), (30, 104)], cone, darker(cone), 5)
    c.polygon([(53, 44), (75, 44), (80, 60), (48, 60)], WHITE)
    c.polygon([(43, 74), (85, 74), (90, 88), (38, 88)], WHITE)
    c.save("UI/Windows/icon_maintenance")
    c = Canvas(128, 128)
    for r, t in ((52, 11), (34, 11)):
        for k in range(25):
            a = -math.pi * 0.78 + k * (math.pi * 0.56) / 24
            c.disc(64 + r * math.cos(a), 92 + r * math.sin(a), t / 2, BLUE)
    c.disc(64, 92, 9, BLUE)
    c.line([(22, 22), (106, 106)], HOUSE["LIN"], 11)
    c.save("UI/Windows/icon_no_internet")
    c = Canvas(64, 64)
    c.ring(32, 32, 20, 7, WHITE)
    c.polygon([(40, 4), (58, 14), (40, 24)], WHITE)
    c.save("UI/Windows/icon_retry")
    # A closed padlock: the session is over, log in again.
    c = Canvas(128, 128)
    c.ellipse((18, 110, 110, 124), (0, 0, 0, 50))
    c.ring(64, 52, 28, 11, GREY)
    c.rounded((24, 52, 104, 114), 14, BLUE, darker(BLUE), 4)
    c.disc(64, 76, 9, WHITE)
    c.polygon([(59, 78), (69, 78), (72, 100), (56, 100)], WHITE)
    c.save("UI/Windows/icon_session")


# Activity bar and finish screen ---------------------------------------------------------------

def activity():
    c = Canvas(96, 40)
    c.rounded((0, 0, 96, 40), 20, WHITE, GREY, 3)
    c.save("Activity/Bar/bar_range", border=(20, 18, 20, 18))
    c = Canvas(96, 40)
    c.rounded((0, 0, 96, 40), 20, GREEN, darker(GREEN), 3)
    c.rounded((12, 6, 84, 14), 4, lighter(GREEN, 0.4))
    c.save("Activity/Bar/bar_fill", border=(20, 18, 20, 18))
    c = Canvas(64, 64)
    c.ring(32, 32, 28, 8, WHITE)
    c.ring(32, 32, 30, 2, GREY)
    c.save("Activity/Bar/ring")
    c = Canvas(64, 64)
    c.disc(32, 32, 30, GOLD, GOLD_DARK, OUT)
    c.polygon(star_points(32, 34, 18, 8), WHITE)
    c.save("Activity/Bar/ring_done")
    c = Canvas(64, 64)
    c.disc(32, 32, 31, WHITE, GREY, OUT)
    icon_exit(c)
    c.save("Activity/Bar/button_exit")

    # The finish screen's stars are tinted by the code: drawn white with a grey outline.
    c = Canvas(128, 128)
    c.polygon(star_points(64, 68, 60, 26), WHITE, GREY, 6)
    c.ellipse((38, 36, 56, 50), (255, 255, 255, 255))
    c.save("Activity/Finish/star_fill")
    c = Canvas(128, 128)
    c.polygon(star_points(64, 68, 60, 26), WHITE, GREY, 6)
    c.save("Activity/Finish/star_shape")
    # Stars in their own colours, for places that do not tint them.
    c = Canvas(128, 128)
    c.polygon(star_points(64, 68, 60, 26), GOLD, GOLD_DARK, 6)
    c.ellipse((36, 34, 56, 50), lighter(GOLD, 0.7))
    c.save("Activity/Finish/star_gold")
    c = Canvas(128, 160)
    c.rounded((0, 0, 128, 160), 24, WHITE, GREY, OUT)
    c.save("Activity/Finish/card", border=(30, 30, 30, 30))
    # The chest: a wooden box with a gold band and lock.
    wood = (0xB0, 0x6A, 0x3A)
    c = Canvas(256, 256)
    c.ellipse((30, 214, 226, 246), (0, 0, 0, 60))
    c.rounded((32, 110, 224, 226), 14, wood, darker(wood), 7)
    c.rounded((26, 64, 230, 124), 28, lighter(wood, 0.15), darker(wood), 7)
    c.rounded((112, 64, 144, 226), 4, GOLD, GOLD_DARK, 4)
    c.rounded((108, 104, 148, 144), 8, GOLD, GOLD_DARK, 4)
    c.disc(128, 122, 6, GOLD_DARK)
    c.save("Activity/Finish/chest")
    c = Canvas(256, 256)
    c.ring(128, 128, 116, 22, (0xE6, 0xE6, 0xEE))
    c.save("Activity/Finish/radial_back")
    c = Canvas(256, 256)
    c.ring(128, 128, 116, 22, GREEN)
    c.save("Activity/Finish/radial_fill")
    # The passport's cover, tinted with the intelligence's colour by the code.
    c = Canvas(200, 260)
    c.rounded((0, 0, 200, 260), 20, WHITE, darker(WHITE, 0.6), 8)
    c.rounded((14, 0, 26, 260), 2, darker(WHITE, 0.75))
    c.rounded((40, 20, 180, 240), 14, darker(WHITE, 0.9))
    c.save("Activity/Finish/passport_cover")


# Login and sign-up ----------------------------------------------------------------------------

def login():
    c = Canvas(256, 128)
    c.rounded((0, 0, 256, 128), 40, WHITE, GREY, 5)
    companion_face(c, 64, 64, 44)
    c.text(170, 64, "Hi!", 44, INK)
    c.save("UI/Login/banner")
    # A field's frame alone (the code tints it with the field's state), white so the tint shows.
    from PIL import Image, ImageChops
    outer = Canvas(96, 96)
    outer.rounded((0, 0, 96, 96), 28, WHITE)
    hole = Canvas(96, 96)
    hole.rounded((6, 6, 90, 90), 22, WHITE)
    c = Canvas(96, 96)
    c.img = Image.new("RGBA", outer.img.size, WHITE + (255,))
    c.img.putalpha(ImageChops.subtract(outer.img.getchannel("A"), hole.img.getchannel("A")))
    c.save("UI/Login/border", border=(32, 32, 32, 32))
    # The circles along the bottom of the login screen.
    for name, key in (("red", "LIN"), ("yellow", "MAT"), ("purple", "MUS"), ("green", "NAT")):
        c = Canvas(128, 128)
        c.disc(64, 64, 62, HOUSE[key], darker(HOUSE[key]), 5)
        c.ellipse((30, 24, 62, 46), lighter(HOUSE[key], 0.5))
        c.save("UI/Login/circle_" + name)


def main():
    panels()
    top_bar()
    houses_menu()
    hint_hands()
    banners()
    windows()
    activity()
    login()
    style.write_borders("UI/SpriteBorders.json")


if __name__ == "__main__":
    main()
