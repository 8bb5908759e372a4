"""The daily-reward calendar's pictures: the chest closed and open and the claimed tick
(`DailyRewards/Images/`), the window's close button, and the reward pictures the day cards show,
"Pets/Pet Store/Images/<id>": the coins and the pet-store items the calendar gives."""
import math

import style
from style import Canvas, GOLD, GOLD_DARK, GREEN, WHITE, darker, lighter

OUT = "DailyRewards/Images/"
STORE = "Pets/Pet Store/Images/"
WOOD = (0xB8, 0x6B, 0x2E)
RED = (0xFF, 0x49, 0x53)
BLUE = (0x32, 0x9B, 0xF4)
PINK = (0xFF, 0x64, 0xC2)
PURPLE = (0x8E, 0x4D, 0xE8)
CREAM = (0xFF, 0xF4, 0xE0)


def chest(open_lid):
    c = Canvas(192, 192)
    c.ellipse((28, 158, 164, 178), (0, 0, 0, 60))
    if open_lid:
        # The lid thrown back, coins and light spilling out.
        c.rounded((30, 18, 162, 62), 14, lighter(WOOD, 0.2), outline=darker(WOOD), width=5)
        c.polygon([(46, 92), (96, 40), (146, 92)], (255, 240, 150, 170))
        for x, y in ((70, 84), (96, 76), (122, 84), (84, 94), (110, 94)):
            c.disc(x, y, 15, GOLD, outline=GOLD_DARK, width=3)
    else:
        c.rounded((30, 46, 162, 100), 18, lighter(WOOD, 0.2), outline=darker(WOOD), width=5)
    c.rounded((30, 88, 162, 164), 12, WOOD, outline=darker(WOOD), width=5)
    for x in (52, 130):
        c.rounded((x, 88 if open_lid else 46, x + 12, 164), 4, GOLD, outline=GOLD_DARK, width=2)
    c.rounded((84, 100, 108, 128), 6, GOLD, outline=GOLD_DARK, width=3)
    c.disc(96, 112, 4, darker(GOLD_DARK))
    c.save(OUT + ("chest_open" if open_lid else "chest_closed"))


def tick():
    c = Canvas(128, 128)
    c.disc(64, 64, 56, GREEN, outline=darker(GREEN), width=5)
    c.line([(38, 66), (56, 84), (92, 46)], WHITE, 12)
    c.save(OUT + "tick")


def close_button():
    c = Canvas(144, 144)
    c.disc(72, 72, 64, WHITE, outline=style.GREY, width=6)
    c.line([(48, 48), (96, 96)], style.INK, 12)
    c.line([(96, 48), (48, 96)], style.INK, 12)
    c.save(OUT + "button_close")


def coins():
    c = Canvas(160, 160)
    c.ellipse((22, 134, 138, 150), (0, 0, 0, 50))
    for cx, cy in ((56, 96), (104, 96), (80, 62)):
        c.disc(cx, cy, 36, GOLD, outline=GOLD_DARK, width=5)
        c.disc(cx, cy, 22, lighter(GOLD, 0.3))
        c.line([(cx - 12, cy - 14), (cx - 4, cy - 20)], WHITE, 5)
    c.save(STORE + "coins")


def ball(name, main, stripe):
    c = Canvas(160, 160)
    c.ellipse((30, 134, 130, 148), (0, 0, 0, 50))
    c.disc(80, 78, 56, main, outline=darker(main), width=5)
    c.line([(30, 78), (130, 78)], stripe, 12)
    c.disc(60, 56, 10, WHITE)
    c.save(STORE + name)


def wool():
    c = Canvas(160, 160)
    c.ellipse((30, 134, 130, 148), (0, 0, 0, 50))
    c.disc(80, 80, 54, PINK, outline=darker(PINK), width=5)
    for k in range(4):
        a = math.pi * k / 4
        dx, dy = math.cos(a) * 40, math.sin(a) * 40
        c.line([(80 - dx, 80 - dy), (80 + dx, 80 + dy)], darker(PINK, 0.85), 5)
    c.line([(120, 110), (146, 136)], darker(PINK), 5)
    c.save(STORE + "pet_cat_ball_wool")


def water():
    c = Canvas(160, 160)
    c.ellipse((26, 128, 134, 146), (0, 0, 0, 50))
    c.rounded((28, 88, 132, 134), 20, BLUE, outline=darker(BLUE), width=5)
    c.rounded((40, 92, 120, 108), 8, lighter(BLUE, 0.5))
    c.polygon([(80, 18), (104, 60), (56, 60)], lighter(BLUE, 0.2), outline=darker(BLUE), width=4)
    c.disc(80, 62, 24, lighter(BLUE, 0.2), outline=darker(BLUE), width=4)
    c.save(STORE + "pet_all_water")


def milk():
    c = Canvas(160, 160)
    c.ellipse((36, 136, 124, 150), (0, 0, 0, 50))
    c.rounded((44, 44, 116, 140), 12, WHITE, outline=style.GREY, width=5)
    c.polygon([(44, 48), (80, 14), (116, 48)], lighter(BLUE, 0.3), outline=darker(BLUE), width=4)
    c.rounded((54, 74, 106, 110), 10, BLUE)
    c.disc(80, 92, 10, WHITE)
    c.save(STORE + "pet_cat_milk")


def bone():
    c = Canvas(160, 160)
    c.ellipse((22, 124, 138, 140), (0, 0, 0, 50))
    for cx, cy in ((36, 62), (36, 98), (124, 62), (124, 98)):
        c.disc(cx, cy, 20, CREAM, outline=darker(CREAM, 0.6), width=4)
    c.rounded((36, 62, 124, 98), 12, CREAM, outline=darker(CREAM, 0.6), width=4)
    for cx, cy in ((36, 62), (36, 98), (124, 62), (124, 98)):
        c.disc(cx, cy, 15, CREAM)
    c.rounded((40, 66, 120, 94), 10, CREAM)
    c.save(STORE + "pet_dog_bone")


def cookies():
    c = Canvas(160, 160)
    c.ellipse((22, 130, 138, 146), (0, 0, 0, 50))
    cookie = (0xE0, 0xA8, 0x5C)
    for cx, cy in ((56, 96), (104, 96), (80, 60)):
        c.disc(cx, cy, 34, cookie, outline=darker(cookie), width=5)
        for dx, dy in ((-10, -8), (10, 2), (-4, 12)):
            c.disc(cx + dx, cy + dy, 5, darker(cookie, 0.5))
    c.save(STORE + "pet_dog_cookies")


def party_hat():
    c = Canvas(160, 160)
    c.ellipse((30, 134, 130, 148), (0, 0, 0, 50))
    c.polygon([(80, 16), (128, 136), (32, 136)], PURPLE, outline=darker(PURPLE), width=5)
    for y in (64, 96):
        c.line([(80 - (y - 16) * 0.36, y), (80 + (y - 16) * 0.36, y)], GOLD, 8)
    c.disc(80, 18, 14, GOLD, outline=GOLD_DARK, width=4)
    c.save(STORE + "pet_all_hat_party")


def main():
    chest(False)
    chest(True)
    tick()
    close_button()
    coins()
    ball("pet_all_ball", RED, WHITE)
    wool()
    water()
    milk()
    bone()
    cookies()
    party_hat()


if __name__ == "__main__":
    main()
