"""The daily-reward calendar's pictures: the chest closed and open and the claimed tick
(`DailyRewards/Images/`), the window's close button, and the reward pictures the day cards show,
"Pets/Pet Store/Images/coins": the coins the calendar gives (the store items' pictures are
tools/art/pet_store_pictures.py's)."""
import style
from style import Canvas, GOLD, GOLD_DARK, GREEN, WHITE, darker, lighter

OUT = "DailyRewards/Images/"
STORE = "Pets/Pet Store/Images/"
WOOD = (0xB8, 0x6B, 0x2E)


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


def main():
    chest(False)
    chest(True)
    tick()
    close_button()
    coins()


if __name__ == "__main__":
    main()
