"""How the accessories the suit choice game dresses the companion in look: "parts" of simple
meshes (the "Parts" builder), in the companion model's own frame (y up, its face towards +z,
its right hand at +x, as `models.companion` draws it; body blob 0.2..1.08 high, hands near x = +-0.44, y = 0.42, feet near
x = +-0.2 on the ground). `avatar_accessories.py` writes them into the templates, moved by
each accessory's pose on its slot."""


def rgb(hexa, a=1.0):
    return [round(int(hexa[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [a]


def part(name, mesh, pos, scale, colour, rot=None):
    p = {"name": name, "mesh": mesh, "position": pos, "scale": scale, "color": rgb(colour)}
    if rot:
        p["rotation"] = rot
    return p


RED, WHITE, BLUE, NAVY, YELLOW, BROWN = "FF4953", "FFFFFF", "3D7DFF", "27408B", "F6C600", "7A4E2D"
DARK, GREY = "2B2B2B", "8B8B8B"


def glasses(rim, lens):
    return [part("lens_left", "cylinder", [-0.1, 0.9, 0.345], [0.17, 0.012, 0.14], lens, [90, 0, 0]),
            part("lens_right", "cylinder", [0.1, 0.9, 0.345], [0.17, 0.012, 0.14], lens, [90, 0, 0]),
            part("rim_left", "cylinder", [-0.1, 0.9, 0.338], [0.2, 0.01, 0.17], rim, [90, 0, 0]),
            part("rim_right", "cylinder", [0.1, 0.9, 0.338], [0.2, 0.01, 0.17], rim, [90, 0, 0]),
            part("bridge", "cube", [0, 0.91, 0.35], [0.05, 0.025, 0.02], rim)]


def mitten(x):
    return [part("mitten", "sphere", [x, 0.42, 0.06], [0.17, 0.17, 0.17], RED)]


def snow_leg(x):
    return [part("snow_boot", "sphere", [x, 0.07, 0.06], [0.22, 0.15, 0.28], NAVY)]


def mud(x):
    return [part("mud", "sphere", [x, 0.05, 0.08], [0.34, 0.14, 0.4], BROWN),
            part("splash", "sphere", [x + 0.1, 0.16, 0.16], [0.1, 0.1, 0.1], BROWN)]


def boot(x):
    return [part("boot", "cylinder", [x, 0.13, 0.07], [0.32, 0.13, 0.38], YELLOW),
            part("sole", "cube", [x, 0.02, 0.08], [0.32, 0.04, 0.4], DARK)]


LOOKS = {
    "cc_accessory_arm_right_umbrella": [
        part("shaft", "cylinder", [0.46, 1.0, 0.12], [0.035, 0.6, 0.035], DARK),
        part("handle", "sphere", [0.46, 0.4, 0.12], [0.08, 0.08, 0.08], DARK),
        part("canopy", "sphere", [0.16, 1.52, 0.08], [1.3, 0.4, 1.3], RED),
        part("stripe", "sphere", [0.16, 1.53, 0.08], [0.42, 0.42, 1.32], WHITE),
        part("tip", "sphere", [0.16, 1.74, 0.08], [0.07, 0.07, 0.07], DARK)],
    "cc_accessory_body_suit_snow": [
        part("jacket", "sphere", [0, 0.42, 0.0], [0.82, 0.56, 0.78], BLUE),
        part("zip", "cube", [0, 0.42, 0.385], [0.03, 0.4, 0.02], WHITE),
        part("scarf", "cylinder", [0, 0.68, 0.0], [0.76, 0.045, 0.72], RED)],
    "cc_accessory_arm_left_suit_snow": mitten(-0.44),
    "cc_accessory_arm_right_suit_snow": mitten(0.44),
    "cc_accessory_leg_left_suit_snow": snow_leg(-0.2),
    "cc_accessory_leg_right_suit_snow": snow_leg(0.2),
    "cc_accessory_body_hat_snow": [
        part("beanie", "sphere", [0, 1.05, 0.0], [0.66, 0.4, 0.64], RED),
        part("band", "cylinder", [0, 0.97, 0.0], [0.7, 0.045, 0.68], WHITE),
        part("pompom", "sphere", [0, 1.27, 0.0], [0.17, 0.17, 0.17], WHITE)],
    "cc_leg_left_context_dirt": mud(-0.2),
    "cc_leg_right_context_dirt": mud(0.2),
    "cc_accessory_leg_left_boot_dirt": boot(-0.2),
    "cc_accessory_leg_right_boot_dirt": boot(0.2),
    "cc_accessory_body_book": [
        part("cover", "cube", [-0.36, 0.45, 0.36], [0.36, 0.44, 0.06], RED, [-12, 20, 0]),
        part("pages", "cube", [-0.35, 0.45, 0.39], [0.32, 0.4, 0.02], WHITE, [-12, 20, 0])],
    "cc_accessory_body_eyeglass_linguistic": glasses(DARK, "DFF3FF"),
    "cc_accessory_body_sunglass": glasses(DARK, "3A3A50"),
    "cc_accessory_body_hat_chef": [
        part("band", "cylinder", [0, 1.12, 0.0], [0.46, 0.09, 0.44], WHITE),
        part("puff", "sphere", [0, 1.32, 0.0], [0.6, 0.34, 0.58], WHITE),
        part("puff_left", "sphere", [-0.16, 1.3, 0.0], [0.34, 0.3, 0.34], WHITE),
        part("puff_right", "sphere", [0.16, 1.3, 0.0], [0.34, 0.3, 0.34], WHITE)],
    "cc_accessory_body_lifesaver": [
        part("ring", "cylinder", [0, 0.4, 0.0], [1.02, 0.12, 0.96], RED),
        part("stripe_front", "cube", [0, 0.4, 0.47], [0.16, 0.13, 0.04], WHITE),
        part("stripe_left", "cube", [-0.49, 0.4, 0.12], [0.04, 0.13, 0.16], WHITE),
        part("stripe_right", "cube", [0.49, 0.4, 0.12], [0.04, 0.13, 0.16], WHITE)],
}


def shifted(parts, origin):
    """The parts relative to `origin`, where the accessory sits on the model (its slot and pose)."""
    out = []
    for p in parts:
        q = dict(p)
        q["position"] = [round(a - b, 4) for a, b in zip(p["position"], origin)]
        out.append(q)
    return out
