"""The learning passport's pictures: the tab icons (`Passports/tab_games`, `tab_stories`), the
blank story cover shown until a cover arrives (`Passports/story_cover_blank`), and the covers
the asset host serves, "<story id>_<language>_cover.png" under
`AssetBundles/Resources/Passports+Covers/`, cut square from each story's title picture."""
import os

from PIL import Image

import style
from style import Canvas, GOLD, GOLD_DARK, INK, WHITE, darker

STORIES = {
    "K_NAT_Extinction_Dinosaurs": "k_nat_extinction_dinosaurs",
    "PK_LIN_First_Day_School": "pk_lin_first_day_school",
    "PK_MAT_Numbers_Cookies": "pk_mat_numbers_cookies",
    "PK_KIN_First_Olympics": "pk_kin_first_olympics",
    "K_MUS_First_Instrument": "k_mus_first_instrument",
    "K_VIS_Trembling_Girl": "k_vis_trembling_girl",
    "K_INTER_My_Pink_Skateboard": "k_inter_my_pink_skateboard",
    "K_INTRA_A_Day_Of_Bad_Mood": "k_intra_a_day_of_bad_mood",
}
LANGUAGES = ["es", "en", "ar", "pt"]
COVER_SIZE = 256
BLUE = (0x32, 0x9B, 0xF4)


def tab_games():
    """A puzzle piece and a ball: the games."""
    c = Canvas(96, 96)
    c.rounded((14, 30, 60, 76), 8, (0xFF, 0x49, 0x53), outline=darker((0xFF, 0x49, 0x53)), width=3)
    c.disc(37, 24, 10, (0xFF, 0x49, 0x53), outline=darker((0xFF, 0x49, 0x53)), width=3)
    c.disc(37, 24, 7, (0xFF, 0x49, 0x53))
    c.disc(68, 62, 18, (0xF6, 0xC6, 0x00), outline=darker((0xF6, 0xC6, 0x00)), width=3)
    c.disc(62, 56, 5, WHITE)
    c.save("Passports/tab_games")


def tab_stories():
    """An open book: the stories."""
    c = Canvas(96, 96)
    for x0, x1 in ((10, 48), (48, 86)):
        c.rounded((x0, 22, x1, 78), 6, WHITE, outline=darker(BLUE), width=3)
    c.line([(48, 22), (48, 78)], darker(BLUE), 3)
    for y in (36, 48, 60):
        c.line([(18, y), (40, y)], BLUE, 3)
        c.line([(56, y), (78, y)], BLUE, 3)
    c.save("Passports/tab_stories")


def blank_cover():
    """A closed book with a gold star: a story cover still on its way."""
    c = Canvas(128, 128)
    c.rounded((22, 14, 106, 114), 10, (0xE4, 0xE4, 0xE4), outline=style.GREY, width=4)
    c.polygon(style.star_points(64, 62, 24, 10), GOLD, outline=GOLD_DARK, width=3)
    c.save("Passports/story_cover_blank")


def covers():
    out = os.path.join(style.RESOURCES, "AssetBundles", "Resources", "Passports+Covers")
    os.makedirs(out, exist_ok=True)
    for story, folder in STORIES.items():
        for lang in LANGUAGES:
            src = os.path.join(style.RESOURCES, "AssetBundlesSource", "stories", folder, lang, "images", "title.png")
            picture = Image.open(src).convert("RGB")
            w, h = picture.size
            side = min(w, h)
            square = picture.crop(((w - side) // 2, (h - side) // 2, (w + side) // 2, (h + side) // 2))
            square = square.resize((COVER_SIZE, COVER_SIZE), Image.LANCZOS)
            square = square.quantize(colors=128, method=Image.MEDIANCUT, dither=Image.NONE)
            square.save(os.path.join(out, f"{story}_{lang}_cover.png"), optimize=True)


if __name__ == "__main__":
    tab_games()
    tab_stories()
    blank_cover()
    covers()
