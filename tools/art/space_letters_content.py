"""The space letters game's content (K_LLV_SPC), built-in under resources/AssetBundle/SpaceLetters/
(the bundle folder activities/k_llv_spc links to it):

- Prefabs/: the shell's letters "letter_<c>" (a to z, "nn", the Portuguese "pt_ac", "pt_oc",
  "pt_cc", "pt_op", "pt_ep" and the Arabic letters by code), each its picture under Shell/ (a
  coloured disc with the white letter) facing the centre; the ring about a found letter
  "Letter_Capsule"; and the templates built in code: the line between found letters
  "LetterLink", "CanvasUI", "Sounds", "CardProv", "Explosion".
- Images/Letters/: the bar cards "letter_challenge_03_outline_<N>" and "_fill_<N>" (N a letter,
  "aa" ... "uu" for the accented vowels, "nn", "pt_*"); Images/Letters/AR/: "outline_<code>"
  and "filled_<code>".
- Cards/: the word cards "fc_<key>_1" (the right-colour game's pictures where it has one, else
  the word's first letter on a card); the missing ones also built-in under AssetBundle/Cards/Letters/.
- UI/: the aiming circle, the guide arrow, the bar's background, the bottom panel and the word
  card's frame.

The word names and the two instructions go into the four text tables (keys already there are
kept); the clips come from tools/space-letters-sounds.sh."""
import json
import os

from PIL import Image, ImageDraw, ImageFont

import colour_content
import style
from style import Canvas, HOUSE, INK, WHITE, GREY, darker

GAME = "AssetBundle/SpaceLetters"
HOME = os.path.join(style.RESOURCES, GAME)
LINK = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k_llv_spc")
LATIN = [chr(c) for c in range(ord("a"), ord("z") + 1)]
PT = {"pt_ac": "ã", "pt_oc": "õ", "pt_cc": "ç", "pt_op": "ô", "pt_ep": "ê"}
ACCENTED = {"aa": "á", "ee": "é", "ii": "í", "oo": "ó", "uu": "ú"}
# The Arabic letter table's codes.
ARABIC_TABLE = ["u064E", "u0650", "u064F", "u0627", "u064A", "u0648", "u0628", "u062A", "u062C", "u062F", "u0632",
                "u0633", "u0634", "u0641", "u0643", "u0644", "u0645", "u0646", "u0631", "u0647", "u0636", "u0635",
                "u0637", "u0638", "u0630", "u062E", "u062B", "u062D", "u0639", "u063A", "u0642", "u066E"]
COLOURS = [HOUSE[k] for k in ("LIN", "NAT", "KIN", "MUS", "INTER", "VIS", "INTRA", "MAT")]

# The words: key -> (es, en, pt, ar). Arabic has its own keys.
WORDS = {
    "sun": ("sol", "sun", "sol", "شمس"), "ball": ("pelota", "ball", "bola", "كرة"),
    "home": ("hogar", "home", "lar", "منزل"), "nest": ("nido", "nest", "ninho", "عش"),
    "yeti": ("yeti", "yeti", "iéti", "يتي"), "nnandu": ("ñandú", "rhea", "ema", "نعامة"),
    "guitar": ("guitarra", "guitar", "violão", "غيتار"), "magic": ("magia", "magic", "mágica", "سحر"),
    "organ": ("órgano", "organ", "órgão", "أرغن"), "robot": ("robot", "robot", "robô", "روبوت"),
    "turtle": ("tortuga", "turtle", "tartaruga", "سلحفاة"), "colour": ("color", "colour", "cor", "لون"),
    "flower": ("flor", "flower", "flor", "زهرة"), "island": ("isla", "island", "ilha", "جزيرة"),
    "jaguar": ("jaguar", "jaguar", "onça", "جاكوار"), "karate": ("karate", "karate", "caratê", "كاراتيه"),
    "lizard": ("lagarto", "lizard", "lagarto", "سحلية"), "planet": ("planeta", "planet", "planeta", "كوكب"),
    "dolphin": ("delfín", "dolphin", "golfinho", "دلفين"), "quixote": ("quijote", "quixote", "quixote", "دون كيخوت"),
    "unicorn": ("unicornio", "unicorn", "unicórnio", "حصان وحيد القرن"),
    "volcano": ("volcán", "volcano", "vulcão", "بركان"),
    "airplane": ("avión", "airplane", "avião", "طائرة"), "elephant": ("elefante", "elephant", "elefante", "فيل"),
    "zeppelin": ("zepelín", "zeppelin", "zepelim", "منطاد"),
    "xylophone": ("xilófono", "xylophone", "xilofone", "إكسيليفون"),
    "windsurf": ("windsurf", "windsurf", "windsurf", "ركوب الأمواج"),
    "dog": ("perro", "dog", "cão", "كلب"), "moon": ("luna", "moon", "lua", "قمر"),
    "house": ("casa", "house", "casa", "بيت"), "water": ("agua", "water", "água", "ماء"),
    "fire": ("fuego", "fire", "fogo", "نار"), "wind": ("viento", "wind", "vento", "ريح"),
    "mountain": ("montaña", "mountain", "montanha", "جبل"), "river": ("río", "river", "rio", "نهر"),
    "ocean": ("océano", "ocean", "oceano", "محيط"), "fish": ("pez", "fish", "peixe", "سمك"),
    "tiger": ("tigre", "tiger", "tigre", "نمر"), "horse": ("caballo", "horse", "cavalo", "حصان"),
    "train": ("tren", "train", "trem", "قطار"), "book": ("libro", "book", "livro", "كتاب"),
    "pen": ("bolígrafo", "pen", "caneta", "قلم"), "paper": ("papel", "paper", "papel", "ورق"),
    "teacher": ("maestro", "teacher", "professor", "معلم"), "student": ("estudiante", "student", "aluno", "طالب"),
    "child": ("niño", "child", "criança", "طفل"), "food": ("comida", "food", "comida", "طعام"),
}
# The keys each language plays (the others are in its table all the same).
LATIN_KEYS = list(WORDS)[:27]
ARABIC_KEYS = ["sun", "dog", "moon", "house", "water", "fire", "wind", "mountain", "river", "ocean", "fish", "tiger",
               "elephant", "horse", "train", "book", "pen", "paper", "teacher", "student", "child", "food"]
INSTRUCTIONS = {
    "companion_intro_help_me_find_letters_space": {
        "es": "¡Ayúdame a encontrar las letras en el espacio!", "en": "Help me find the letters in space!",
        "pt": "Ajude-me a encontrar as letras no espaço!", "ar": "ساعدني في العثور على الحروف في الفضاء!"},
    "companion_connect_letters_in_orders": {
        "es": "Mueve el dispositivo y une las letras en orden.", "en": "Move the device and join the letters in order.",
        "pt": "Mova o aparelho e ligue as letras em ordem.", "ar": "حرّك الجهاز وصِل الحروف بالترتيب."},
}
LANGS = ("es", "en", "pt", "ar")


def code(ch):
    return "u%04X" % ord(ch)


def arabic_codes():
    codes = list(ARABIC_TABLE)
    for key in ARABIC_KEYS:
        if WORDS[key][3]:
            for ch in WORDS[key][3]:
                if code(ch) not in codes:
                    codes.append(code(ch))
    return codes


def write(name, data):
    path = os.path.join(HOME, "Prefabs", name + ".prefab.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def rgba(c, a=1.0):
    return [round(v / 255.0, 3) for v in c[:3]] + [a]


def letter(i, name, text):
    """A shell letter: its picture, a coloured disc with the white letter, and its template."""
    colour = COLOURS[i % len(COLOURS)]
    c = Canvas(128, 128)
    c.disc(64, 64, 62, colour, outline=darker(colour), width=6)
    S = style.SS
    c.d.text((64 * S, 62 * S), text, font=ImageFont.truetype(style.FONT, 86 * S), fill=WHITE + (255,), anchor="mm",
             stroke_width=3 * S, stroke_fill=darker(colour) + (255,))
    c.save(f"{GAME}/Shell/letter_{name}")
    return {"prefab": "K_LLV_SPC/Letter", "picture": f"letter_{name}"}


def templates():
    # A golden ring about the found letter, a picture like the letter's.
    ring = Canvas(160, 160)
    ring.ring(80, 80, 74, 10, style.GOLD + (255,))
    ring.ring(80, 80, 66, 3, WHITE + (255,))
    ring.save(f"{GAME}/Shell/letter_halo")
    write("Letter_Capsule", {"prefab": "K_LLV_SPC/Letter", "picture": "letter_halo", "size": 2.1})
    write("LetterLink", {"prefab": "K_LLV_SPC/Link", "width": 0.12})
    write("CanvasUI", {"prefab": "K_LLV_SPC/CanvasUI"})
    write("Sounds", {"prefab": "K_LLV_SPC/Sounds"})
    write("CardProv", {"prefab": "K_LLV_SPC/CardProv"})
    write("Explosion", {"prefab": "K_LLV_SPC/Explosion"})


def font(size):
    return ImageFont.truetype(style.FONT, size)


def card_picture(text, filled, colour):
    """A bar card: a white rounded card with the letter outlined in grey, or filled in colour."""
    c = Canvas(128, 128)
    c.rounded((4, 4, 124, 124), 24, WHITE, outline=GREY if not filled else darker(colour), width=6)
    img = c.img
    d = ImageDraw.Draw(img)
    S = style.SS
    if filled:
        d.text((64 * S, 66 * S), text, font=font(84 * S), fill=colour + (255,), anchor="mm",
               stroke_width=4 * S, stroke_fill=darker(colour) + (255,))
    else:
        d.text((64 * S, 66 * S), text, font=font(84 * S), fill=(255, 255, 255, 255), anchor="mm",
               stroke_width=4 * S, stroke_fill=GREY + (255,))
    return c


def cards():
    latin = {c: c for c in LATIN}
    latin.update({"nn": "ñ"})
    latin.update(PT)
    latin.update(ACCENTED)
    for i, (n, text) in enumerate(sorted(latin.items())):
        colour = COLOURS[i % len(COLOURS)]
        card_picture(text, False, colour).save(f"{GAME}/Images/Letters/letter_challenge_03_outline_{n}")
        card_picture(text, True, colour).save(f"{GAME}/Images/Letters/letter_challenge_03_fill_{n}")
    for i, cd in enumerate(arabic_codes()):
        colour = COLOURS[i % len(COLOURS)]
        ch = chr(int(cd[1:], 16))
        card_picture(ch, False, colour).save(f"{GAME}/Images/Letters/AR/outline_{cd}")
        card_picture(ch, True, colour).save(f"{GAME}/Images/Letters/AR/filled_{cd}")


def word_cards():
    shared = os.path.join(style.RESOURCES, "AssetBundle", "Cards", "Letters")
    for i, (key, names) in enumerate(WORDS.items()):
        if key in colour_content.PICTURES:
            pic = colour_content.card(key, colour_content.COLOURS[colour_content.PICTURES[key]])
        else:
            colour = COLOURS[i % len(COLOURS)]
            pic = Canvas(440, 440)
            pic.rounded((8, 8, 432, 432), 48, WHITE, outline=HOUSE["LIN"], width=12)
            pic.disc(220, 220, 160, colour, outline=darker(colour), width=10)
            first = names[1][0].upper() if key in LATIN_KEYS else names[3][0]
            pic.text(220, 228, first, 190, WHITE)
        pic.save(f"{GAME}/Cards/fc_{key}_1")
        if not os.path.exists(os.path.join(shared, f"fc_{key}_1.png")):
            pic.save(f"AssetBundle/Cards/Letters/fc_{key}_1")


def ui():
    c = Canvas(256, 256)
    c.ring(128, 128, 112, 18, (255, 255, 255, 255))
    c.disc(128, 128, 10, (255, 255, 255, 255))
    c.save(f"{GAME}/UI/circle_aim")
    a = Canvas(128, 128)
    a.polygon([(14, 44), (70, 44), (70, 14), (118, 64), (70, 114), (70, 84), (14, 84)], WHITE, outline=INK,
              width=6)
    a.save(f"{GAME}/UI/arrow_guide")
    b = Canvas(400, 80)
    b.rounded((2, 2, 398, 78), 36, WHITE, outline=GREY, width=5)
    b.save(f"{GAME}/UI/bar_background")
    p = Canvas(64, 64)
    p.rounded((0, 0, 64, 64), 0, (20, 22, 58, 255))
    p.save(f"{GAME}/UI/panel_watermark")
    f = Canvas(256, 256)
    f.rounded((4, 4, 252, 252), 36, WHITE, outline=HOUSE["LIN"], width=10)
    f.save(f"{GAME}/UI/card_frame")


def texts():
    for li, lang in enumerate(LANGS):
        path = os.path.join(style.RESOURCES, "I18N", "nuvix_%s.json" % lang)
        with open(path, encoding="utf-8") as fh:
            table = json.load(fh)
        names = table["textNameCharacters"][0]
        for key, by_lang in WORDS.items():
            if by_lang[li] and key not in names:
                names[key] = by_lang[li]
        acts = table["textActivities"][0]
        for key, by in INSTRUCTIONS.items():
            acts.setdefault(key, by[lang])
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(json.dumps(table, ensure_ascii=False, indent=2) + "\n")


def main():
    for i, c in enumerate(LATIN):
        write(f"letter_{c}", letter(i, c, c))
    write("letter_nn", letter(13, "nn", "ñ"))
    for i, (n, text) in enumerate(PT.items()):
        write(f"letter_{n}", letter(i + 3, n, text))
    for i, cd in enumerate(arabic_codes()):
        write(f"letter_{cd}", letter(i, cd, chr(int(cd[1:], 16))))
    templates()
    cards()
    word_cards()
    ui()
    texts()
    if not os.path.islink(LINK):
        os.symlink(os.path.join("..", "..", "AssetBundle", "SpaceLetters"), LINK)


if __name__ == "__main__":
    main()
