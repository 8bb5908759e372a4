"""The right-colour game's content: for each of its sixteen pictures the fill mask
"<id>_fill" (the shape, opaque), the outline "<id>_prefill" (a thick dark line around and
inside the shape) and the card "fc_<id>_1" ("fc_ball_2" for the ball), the card's animator
controller and the colour buttons' check mark; built-in under resources/AssetBundle/
(K5_LVN_DCC/Drawings/, Cards/Letters/) and in the bundle folder activities/k5_lvn_dcc. Its
texts go into the four text tables; its clips come from tools/colour-sounds.sh."""
import json
import math
import os
import shutil

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import style
from style import Canvas

GAME = "AssetBundle/K5_LVN_DCC"
CARDS = "AssetBundle/Cards/Letters"
BUNDLE = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k5_lvn_dcc")
N = 512  # the masks' side
# The palette's eight colours by id, as the scene sets them.
COLOURS = {0: (0x2F, 0x7D, 0xF6), 1: (0xF0, 0x3A, 0x3A), 2: (0xFF, 0x8A, 0x1F), 3: (0x9B, 0x4D, 0xDB),
           4: (0x2F, 0xB8, 0x4F), 5: (0xFF, 0xD2, 0x1F), 6: (0x8D, 0x5A, 0x2B), 7: (0x2A, 0x2A, 0x2A)}
PICTURES = {"dolphin": 0, "sun": 5, "zeppelin": 4, "yeti": 0, "jaguar": 5, "xylophone": 3, "planet": 0,
            "karate": 1, "ball": 2, "nest": 6, "windsurf": 4, "lizard": 1, "quixote": 2, "turtle": 6,
            "flower": 1, "magic": 7}


def shape(name):
    """The picture's silhouette as an L image of N x N (255 inside)."""
    im = Image.new("L", (N, N), 0)
    d = ImageDraw.Draw(im)
    e = d.ellipse
    p = d.polygon
    r = d.rounded_rectangle
    if name == "dolphin":
        e((70, 190, 400, 330), 255)
        p([(380, 250), (470, 170), (455, 260), (480, 340)], 255)
        p([(200, 200), (250, 120), (280, 205)], 255)
        e((40, 245, 120, 280), 255)
    elif name == "sun":
        for i in range(12):
            a = i * math.pi / 6
            p([(256 + 120 * math.cos(a - 0.2), 256 + 120 * math.sin(a - 0.2)),
               (256 + 230 * math.cos(a), 256 + 230 * math.sin(a)),
               (256 + 120 * math.cos(a + 0.2), 256 + 120 * math.sin(a + 0.2))], 255)
        e((116, 116, 396, 396), 255)
    elif name == "zeppelin":
        e((50, 160, 430, 320), 255)
        p([(400, 240), (490, 150), (490, 330)], 255)
        r((200, 310, 300, 370), 20, 255)
    elif name == "yeti":
        e((130, 180, 380, 470), 255)
        e((170, 50, 340, 220), 255)
        e((70, 230, 170, 400), 255)
        e((340, 230, 440, 400), 255)
    elif name == "jaguar":
        e((110, 200, 390, 340), 255)
        e((330, 130, 470, 260), 255)
        for x in (140, 200, 300, 350):
            r((x, 300, x + 45, 440), 18, 255)
        d.line([(120, 250), (40, 170), (60, 110)], 255, 30)
    elif name == "xylophone":
        r((50, 330, 470, 370), 16, 255)
        for i in range(6):
            x = 70 + i * 66
            r((x, 120 + i * 25, x + 52, 400 - i * 10), 14, 255)
    elif name == "planet":
        e((136, 136, 376, 376), 255)
        d.ellipse((30, 220, 482, 300), outline=255, width=34)
    elif name == "karate":
        e((196, 40, 316, 160), 255)
        p([(150, 170), (362, 170), (400, 340), (112, 340)], 255)
        r((170, 330, 240, 480), 20, 255)
        r((272, 330, 342, 480), 20, 255)
        d.line([(150, 190), (40, 120)], 255, 44)
        d.line([(362, 190), (470, 260)], 255, 44)
    elif name == "ball":
        e((76, 76, 436, 436), 255)
    elif name == "nest":
        for c in ((170, 170), (256, 150), (340, 175)):
            e((c[0] - 60, c[1] - 75, c[0] + 60, c[1] + 95), 255)
        d.chord((50, 60, 462, 440), 0, 180, 255)
    elif name == "windsurf":
        p([(250, 40), (250, 380), (430, 360)], 255)
        r((240, 40, 262, 400), 8, 255)
        e((60, 390, 470, 450), 255)
    elif name == "lizard":
        e((150, 210, 390, 310), 255)
        e((360, 220, 480, 290), 255)
        d.line([(160, 260), (60, 330), (40, 430)], 255, 36)
        for x, y in ((190, 300), (330, 300), (190, 220), (330, 220)):
            d.line([(x, y), (x + (-40 if x < 256 else 40), y + (60 if y > 256 else -60))], 255, 28)
    elif name == "quixote":
        # A windmill: the tower and its four sails.
        p([(200, 230), (312, 230), (350, 480), (162, 480)], 255)
        for i in range(4):
            a = math.pi / 4 + i * math.pi / 2
            cx, cy = 256 + 110 * math.cos(a), 210 + 110 * math.sin(a)
            p([(256, 210), (cx + 40 * math.cos(a + 1.2), cy + 40 * math.sin(a + 1.2)),
               (256 + 210 * math.cos(a), 210 + 210 * math.sin(a)), (cx, cy)], 255)
        e((226, 180, 286, 240), 255)
    elif name == "turtle":
        d.chord((90, 130, 420, 420), 180, 360, 255)
        r((90, 260, 420, 300), 20, 255)
        e((400, 210, 490, 290), 255)
        for x in (120, 330):
            r((x, 280, x + 60, 360), 20, 255)
    elif name == "flower":
        r((240, 280, 272, 490), 12, 255)
        e((270, 350, 380, 410), 255)
        for i in range(6):
            a = i * math.pi / 3
            cx, cy = 256 + 90 * math.cos(a), 190 + 90 * math.sin(a)
            e((cx - 70, cy - 70, cx + 70, cy + 70), 255)
    elif name == "magic":
        r((140, 60, 372, 360), 20, 255)
        r((70, 340, 442, 400), 24, 255)
        d.line([(380, 470), (480, 380)], 255, 24)
    return im


def save_rgba(im, path):
    full = os.path.join(style.RESOURCES, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    im.save(full, optimize=True)
    return full


def fill_mask(sil):
    out = Image.new("RGBA", (N, N), (255, 255, 255, 0))
    out.putalpha(sil)
    return out


def outline(sil):
    """A dark line about 1/24 of the picture's height, straddling the shape's edge."""
    grown = sil.filter(ImageFilter.MaxFilter(13))
    shrunk = sil.filter(ImageFilter.MinFilter(9))
    line = ImageChops.subtract(grown, shrunk)
    out = Image.new("RGBA", (N, N), style.INK + (0,))
    out.putalpha(line)
    return out


def card(name, colour):
    sil = shape(name).resize((360, 360), Image.LANCZOS)
    c = Canvas(440, 440)
    c.rounded((8, 8, 432, 432), 48, style.WHITE, outline=style.HOUSE["VIS"], width=12)
    body = Image.new("RGBA", (360, 360), colour + (255,))
    body.putalpha(sil)
    line = outline(shape(name)).resize((360, 360), Image.LANCZOS)
    pic = Image.alpha_composite(body, line).resize((360 * style.SS, 360 * style.SS), Image.LANCZOS)
    c.img.alpha_composite(pic, (40 * style.SS, 40 * style.SS))
    return c


def controller():
    return {
        "name": "Card",
        "parameters": [{"name": "touch_correct", "type": "Bool"}],
        "layers": [{
            "name": "Card State",
            "defaultState": "card_idle",
            "states": [
                {"name": "card_idle", "length": 1.0, "loop": True,
                 "transitions": [{"to": "card_correct", "conditions": [{"parameter": "touch_correct", "mode": "If"}]}]},
                {"name": "card_correct", "length": 1.0,
                 "transitions": [{"to": "card_idle", "hasExitTime": True, "exitTime": 1.0}]},
            ],
        }],
    }


def check():
    c = Canvas(100, 100)
    c.disc(50, 50, 46, style.GREEN, outline=style.WHITE, width=6)
    c.line([(28, 52), (44, 68), (74, 36)], style.WHITE, 11)
    return c


TEXTS = {
    "textActivities": {
        "companion_intro_help_me_paint_correct_color": {
            "es": "¡Ayúdame a pintar cada dibujo con el color correcto!",
            "en": "Help me paint each picture with the right colour!",
            "pt": "Ajude-me a pintar cada desenho com a cor certa!",
            "ar": "ساعدني في تلوين كل رسمة باللون الصحيح!"},
        "companion_paint_with_color": {
            "es": "Pinta con el color", "en": "Paint it with the colour", "pt": "Pinte com a cor",
            "ar": "لوّن باللون الصحيح"},
    },
}


def main():
    for sub in ("drawings", "letters"):
        shutil.rmtree(os.path.join(BUNDLE, sub), ignore_errors=True)
        os.makedirs(os.path.join(BUNDLE, sub), exist_ok=True)
    for name, colour_id in PICTURES.items():
        sil = shape(name)
        for suffix, im in (("_fill", fill_mask(sil)), ("_prefill", outline(sil))):
            full = save_rgba(im, "%s/Drawings/%s%s" % (GAME, name, suffix))
            shutil.copy(full, os.path.join(BUNDLE, "drawings", name + suffix + ".png"))
        card_name = "fc_ball_2" if name == "ball" else "fc_%s_1" % name
        card(name, COLOURS[colour_id]).save("%s/%s" % (CARDS, card_name))
        shutil.copy(os.path.join(style.RESOURCES, CARDS, card_name + ".png"),
                    os.path.join(BUNDLE, "letters", card_name + ".png"))
    check().save(GAME + "/UI/check")
    path = os.path.join(style.RESOURCES, GAME, "Animators", "Card.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(controller(), f, indent=1)
        f.write("\n")
    import face_content
    face_content.add_texts(TEXTS)


if __name__ == "__main__":
    main()
