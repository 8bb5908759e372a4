"""The pet scene's content: the dog and the cat, their items, the garden and the AR floor as
glTF models (Pets/Models/), the object templates that name them (Pets/Prefabs/), the
animator controllers (Pets/Animators/), the effects and the pet screen's pictures
(Pets/UI/, UI/alkadot). Flat colours, Y up, metres; each model stands on its origin and
faces +Z. The pet sounds and the first-pet request are made by tools/pet-sounds.sh."""
import json
import math
import os

import style
from gltf import Model, Part, box, cylinder, ellipsoid, rgba
from style import Canvas, darker, lighter

RESOURCES = style.RESOURCES

S, R = 12, 8  # ellipsoid segments and rings: round enough, few triangles


def part(colour, *shapes):
    p = Part(rgba(colour))
    for s in shapes:
        p.add(*s)
    return p


def ell(centre, radii):
    return ellipsoid(centre, radii, S, R)


def low(centre, radii):
    """A small or far-away ellipsoid, with fewer triangles."""
    return ellipsoid(centre, radii, 8, 5)


def save_model(model, path, limit=2000):
    tris = model.triangles()
    assert tris < limit, "%s has %d triangles" % (path, tris)
    full = os.path.join(RESOURCES, path + ".glb")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    model.write(full)


def write_json(path, data):
    full = os.path.join(RESOURCES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- The pets -----------------------------------------------------------------------------
def tone(hex_colour, k):
    """A hex colour darkened by k, as a hex colour."""
    rgb = tuple(int(hex_colour[i:i + 2], 16) for i in (0, 2, 4))
    return "%02X%02X%02X" % darker(rgb, k)


def pet(fur, belly, ear_shape, tail_len, coat_colour):
    """A four-legged pet about 0.6 m tall: body, head with big eyes, snout, ears, legs, tail,
    eyelids ("EyeLids") and a coat ("Coat", shown by the game)."""
    m = Model()
    root = m.node("Pet")
    body = part(fur, ell((0, 0.30, 0), (0.17, 0.15, 0.27)), ell((0, 0.50, 0.24), (0.16, 0.15, 0.15)))
    under = part(belly, low((0, 0.25, 0.04), (0.12, 0.09, 0.18)), low((0, 0.45, 0.37), (0.08, 0.065, 0.06)))
    legs = part(tone(fur, 0.85))
    for x in (-0.09, 0.09):
        for z in (-0.17, 0.17):
            legs.add(*cylinder((x, 0.0, z), 0.045, 0.22, 8))
    tail = part(tone(fur, 0.85), cylinder((0, 0.34, -0.26), 0.03, tail_len, 8, top_radius=0.018))
    ears = part(tone(fur, 0.7), *ear_shape)
    eyes = part("FFFFFF", low((-0.065, 0.54, 0.36), (0.045, 0.05, 0.03)), low((0.065, 0.54, 0.36), (0.045, 0.05, 0.03)))
    pupils = part("2A2440", low((-0.06, 0.535, 0.385), (0.025, 0.03, 0.012)), low((0.06, 0.535, 0.385), (0.025, 0.03, 0.012)))
    shine = part("FFFFFF", low((-0.053, 0.548, 0.395), (0.008, 0.008, 0.004)), low((0.067, 0.548, 0.395), (0.008, 0.008, 0.004)))
    nose = part("2A2440", low((0, 0.47, 0.43), (0.03, 0.022, 0.02)))
    m.node("Body", [body, under, legs, tail, ears, eyes, pupils, shine, nose], parent=root)
    # The eyelids rest above the eyes as small brows.
    m.node("EyeLids", [part(tone(fur, 0.8), low((-0.065, 0.605, 0.36), (0.035, 0.01, 0.02)), low((0.065, 0.605, 0.36), (0.035, 0.01, 0.02)))], parent=root)
    m.node("Coat", [part(coat_colour, ell((0, 0.33, -0.02), (0.185, 0.13, 0.2)))], parent=root)
    return m


def dog():
    ears = [low((s * 0.14, 0.52, 0.22), (0.04, 0.1, 0.06)) for s in (-1, 1)]
    return pet("C98A55", "F3DEC4", ears, 0.2, "FFC82E")


def cat():
    ears = [cylinder((s * 0.09, 0.6, 0.22), 0.05, 0.11, 4, top_radius=0.0, phase=math.pi / 4) for s in (-1, 1)]
    return pet("F29A4A", "FFF1E0", ears, 0.34, "FFC82E")


# ---- Items --------------------------------------------------------------------------------
def single(name, *parts_):
    m = Model()
    m.node(name, list(parts_))
    return m


def bone_fixed():
    m = Model()
    shaft = Part(rgba("FFF8EC"))
    pos, nor, tris = cylinder((0, 0, 0), 0.025, 0.2, 8)
    # Lying along z: turn the upright shaft over.
    pos = [(x, 0.05 + z, -0.1 + y) for x, y, z in pos]
    nor = [(x, z, y) for x, y, z in nor]
    shaft.add(pos, nor, [(a, c, b) for a, b, c in tris])
    for x in (-0.03, 0.03):
        for z in (-0.1, 0.1):
            shaft.add(*ell((x, 0.05, z), (0.035, 0.035, 0.035)))
    m.node("Bone", [shaft])
    return m


def cookies(colour="B87333"):
    return single("Cookies", part("FFFFFF", cylinder((0, 0, 0), 0.13, 0.05, 16)),
                  part(colour, *[ell((x, 0.06, z), (0.04, 0.018, 0.04)) for x, z in ((-0.04, 0), (0.04, 0.02), (0, -0.05))]))


def bowl(colour, liquid):
    return single("Bowl", part(colour, cylinder((0, 0, 0), 0.12, 0.06, 16, top_radius=0.14)),
                  part(liquid, cylinder((0, 0.055, 0), 0.115, 0.01, 16)))


def ball(colour, stripe):
    return single("Ball", part(colour, ell((0, 0.08, 0), (0.08, 0.08, 0.08))),
                  part(stripe, ell((0, 0.08, 0), (0.082, 0.02, 0.082))))


def pet_house(colour):
    walls = part("F4E3C3", box((0, 0.3, 0), (0.7, 0.6, 0.7)))
    roof = part(colour, cylinder((0, 0.6, 0), 0.58, 0.38, 4, top_radius=0.0, phase=math.pi / 4))
    door = part("6B4226", box((0, 0.2, 0.352), (0.3, 0.38, 0.01)))
    return single("House", walls, roof, door)


def bed(colour):
    return single("Bed", part(colour, cylinder((0, 0, 0), 0.3, 0.1, 18)),
                  part(colour, cylinder((0, 0.08, 0), 0.22, 0.04, 18)))


def hat():
    cone = part("E83EFD", cylinder((0, 0, 0), 1.0, 1.8, 14, top_radius=0.0))
    pom = part("FFC82E", ell((0, 1.85, 0), (0.3, 0.3, 0.3)))
    return single("Hat", cone, pom)


def shovel():
    return single("Shovel", part("8A5A34", cylinder((0, 0, 0), 0.015, 0.3, 8)), part("8B8B8B", box((0, 0, 0.0), (0.12, 0.02, 0.14))))


def poop():
    return single("Poop", part("7A4A2A", ell((0, 0.05, 0), (0.12, 0.05, 0.12)), ell((0, 0.11, 0), (0.08, 0.04, 0.08)), ell((0, 0.16, 0), (0.04, 0.03, 0.04))))


# ---- The places ---------------------------------------------------------------------------
def garden_floor():
    m = Model()
    grass = part("7FD36A", cylinder((0, -0.1, 0), 12.0, 0.1, 32))
    path = part("EED9A8", *[cylinder((x, 0.0, z), 0.45, 0.012, 12) for x, z in ((0.0, -1.2), (0.6, 0.2), (-0.4, 1.4), (0.9, 2.6))])
    flowers = part("FF64C2", *[low((x, 0.06, z), (0.08, 0.05, 0.08)) for x, z in ((-2.2, 0.5), (2.4, -0.4), (-1.5, 2.5), (1.8, 3.2), (-3.0, -1.0))])
    centres = part("FFC82E", *[low((x, 0.1, z), (0.035, 0.03, 0.035)) for x, z in ((-2.2, 0.5), (2.4, -0.4), (-1.5, 2.5), (1.8, 3.2), (-3.0, -1.0))])
    bushes = part("2FB55A", *[low((x, 0.25, z), (0.5, 0.35, 0.4)) for x, z in ((-4.5, 4.5), (4.8, 4.2), (-5.5, 1.0), (5.5, 0.5))])
    m.node("Garden", [grass, path, flowers, centres, bushes])
    return m


def garden_fence():
    wood = part("C98A55")
    for i in range(13):
        x = -6.0 + i
        wood.add(*box((x, 0.35, 0), (0.14, 0.7, 0.08)))
    wood.add(*box((0, 0.5, -0.05), (12.2, 0.1, 0.04)))
    wood.add(*box((0, 0.25, -0.05), (12.2, 0.1, 0.04)))
    return single("Fence", wood)


def ar_floor():
    m = Model()
    tiles = part("D9D4C8", box((0, -0.05, 0), (8.0, 0.1, 8.0)))
    lines = part("B8B2A4", *[box((x, 0.002, 0), (0.02, 0.004, 8.0)) for x in (-3, -2, -1, 0, 1, 2, 3)],
                 *[box((0, 0.002, z), (8.0, 0.004, 0.02)) for z in (-3, -2, -1, 0, 1, 2, 3)])
    m.node("Floor", [tiles, lines])
    return m


def balloon():
    """The need balloon with its heart. The scene hangs it 2.8 units above the pet object's
    origin (1.8 to the balloon, 1 to its body), which is 1.12 m over a 0.6 m pet scaled by
    PET_SCALE; the drawing sits 1.25 units below its origin, so it floats just over the head."""
    m = Model()
    root = m.node("Hint")
    # The scene turns the body half round, so the heart is drawn on its back (-Z) to face the child.
    y = -1.25
    m.node("Body", [part("FFFFFF", ell((0, y, 0), (0.36, 0.32, 0.1)), cylinder((0, y - 0.42, 0), 0.0, 0.14, 6, top_radius=0.08))], parent=root)
    heart = part("FF4953", low((-0.08, y + 0.04, -0.1), (0.11, 0.1, 0.04)), low((0.08, y + 0.04, -0.1), (0.11, 0.1, 0.04)),
                 cylinder((0, y - 0.17, -0.1), 0.0, 0.17, 4, top_radius=0.15, phase=math.pi / 4))
    m.node("Heart", [heart], parent=root)
    return m


MODELS = {
    "pet_dog_1": (dog, 2000), "pet_cat_1": (cat, 2000),
    "pet_dog_bone": (bone_fixed, 2000), "pet_dog_cookies": (cookies, 2000), "pet_cat_cookies": (lambda: cookies("D9A066"), 2000),
    "pet_cat_milk": (lambda: bowl("6C7EFF", "FFFFFF"), 2000), "pet_all_water": (lambda: bowl("FF4953", "7AD3FF"), 2000),
    "pet_all_ball": (lambda: ball("FF4953", "FFFFFF"), 2000), "pet_cat_ball_wool": (lambda: ball("FF9ECF", "E83EFD"), 2000),
    "pet_dog_house": (lambda: pet_house("FF4953"), 2000), "pet_cat_house": (lambda: pet_house("FF64C2"), 2000),
    "pet_dog_bed_normal": (lambda: bed("32CBF4"), 2000), "pet_cat_bed_normal": (lambda: bed("E83EFD"), 2000),
    "pet_all_hat_party": (hat, 2000), "pet_all_shovel": (shovel, 2000), "pet_poop": (poop, 2000),
    "garden_floor": (garden_floor, 2000), "garden_fence": (garden_fence, 2000), "ar_floor": (ar_floor, 2000),
    "balloon": (balloon, 2000),
}


# ---- Templates ----------------------------------------------------------------------------
# The pet object is scaled down and its model up by the inverse: the balloon the scene hangs
# at the pet's (0, 1.8, -1) then floats just above and behind the head of a 0.6 m pet.
PET_SCALE = 0.4


def pet_template(name):
    k = 1.0 / PET_SCALE

    def at(x, y, z):
        return [round(x * k, 4), round(y * k, 4), round(z * k, 4)]

    return {"prefab": "PetObject", "model": "Pets/Models/" + name, "scale": PET_SCALE, "modelScale": k,
            "controller": "Pets/Animators/" + name,
            "eyeController": "Pets/Animators/pet_eye", "eyeLids": ["EyeLids"], "clothes": "Coat",
            "eyeLidColor": [0.79, 0.54, 0.33] if "dog" in name else [0.95, 0.6, 0.29],
            "collider": {"box": at(0.36, 0.64, 0.7), "center": at(0, 0.32, 0.04)},
            "mouth": at(0, 0.44, 0.42), "neck": at(0, 0.42, 0.16), "headtop": at(0, 0.66, 0.24),
            "scaleModifierForCostumes": round(0.07 * k, 4), "idleWaitTime": 5, "chaseWaitTime": 1,
            "sleepWaitTime": 30}


def item(name, collider, **flags):
    data = {"prefab": "PetItem", "model": "Pets/Models/" + name, "referenceItemName": name, "collider": collider}
    data.update(flags)
    return data


SMALL = {"sphere": 0.09, "center": [0, 0.06, 0]}
FOOD = dict(destroyIfReachedByPet=True, doAnimationOnReached=True, destroyDelayTime=1.0, radiusOfDetection=12)
ITEMS = {
    "Food": {
        "pet_dog_cookies": item("pet_dog_cookies", SMALL, **FOOD),
        "pet_cat_cookies": item("pet_cat_cookies", SMALL, **FOOD),
        "pet_cat_milk": item("pet_cat_milk", SMALL, canBeLaunched=False, spawnAt=[0, 0.05, 0.6], **FOOD),
        "pet_all_water": item("pet_all_water", SMALL, canBeLaunched=False, spawnAt=[0, 0.05, 0.6], **FOOD),
    },
    "Toys": {
        "pet_dog_bone": item("pet_dog_bone", {"box": [0.1, 0.1, 0.28], "center": [0, 0.05, 0]}, putInMouth=True,
                             returnToUserOnCatch=True, doAnimationOnReturned=True, lookUserOnReturned=True,
                             allowMultipleInstances=False, radiusOfDetection=12, inMouthRotation=[0, 90, 0],
                             soundList=[{"soundName": "effect_item_bounce", "category": 4}]),
        "pet_all_ball": item("pet_all_ball", SMALL, loopHitOnReached=True, lookUserOnReached=True, radiusOfDetection=10,
                             allowMultipleInstances=False, indestructible=True,
                             soundList=[{"soundName": "effect_item_bounce", "category": 6}]),
        "pet_cat_ball_wool": item("pet_cat_ball_wool", SMALL, loopHitOnReached=True, radiusOfDetection=10,
                                  allowMultipleInstances=False,
                                  soundList=[{"soundName": "effect_item_bounce", "category": 6}]),
    },
    "Energy": {
        "pet_dog_house": item("pet_dog_house", {"box": [0.7, 0.9, 0.7], "center": [0, 0.45, 0]}, houseBehaviour=True,
                              canBeLaunched=False, isInteractable=False, indestructible=True,
                              allowMultipleInstances=False, spawnAt=[-1.6, 0, 1.6]),
        "pet_cat_house": item("pet_cat_house", {"box": [0.7, 0.9, 0.7], "center": [0, 0.45, 0]}, houseBehaviour=True,
                              canBeLaunched=False, isInteractable=False, indestructible=True,
                              allowMultipleInstances=False, spawnAt=[-1.6, 0, 1.6]),
        "pet_dog_bed_normal": item("pet_dog_bed_normal", {"box": [0.6, 0.1, 0.6], "center": [0, 0.05, 0]},
                                   canBeLaunched=False, indestructible=True, allowMultipleInstances=False,
                                   spawnAt=[1.4, 0, 1.2]),
        "pet_cat_bed_normal": item("pet_cat_bed_normal", {"box": [0.6, 0.1, 0.6], "center": [0, 0.05, 0]},
                                   canBeLaunched=False, indestructible=True, allowMultipleInstances=False,
                                   doAnimationOnReached=True, spawnAt=[1.4, 0, 1.2]),
    },
    "Costumes": {
        "pet_all_hat_party": item("pet_all_hat_party", SMALL, rigidbody=False, isInteractable=False, canBeLaunched=False,
                                  startsIn=3),
        # Worn by the child, not the pet: it stands in the garden, is dragged over droppings
        # and goes back to its place when let go.
        "pet_all_shovel": item("pet_all_shovel", {"box": [0.2, 0.6, 0.2], "center": [0, 0.3, 0]}, canBeLaunched=False,
                               objectNest=True, restoreOnEndDrag=True, nestPosition=[0.8, 0, -0.6],
                               allowMultipleInstances=False),
    },
    "Other": {
        "pet_poop": {"prefab": "PetDropping", "model": "Pets/Models/pet_poop",
                     "collider": {"sphere": 0.35, "center": [0, 0.15, 0], "trigger": True},
                     "hintHeight": 0.7, "hintSize": 0.5},
    },
}

EFFECTS = {
    "FX_item_destroy": {"prefab": "PetEffect", "color": [1, 1, 1], "count": 14, "speed": 1.2, "size": 0.06},
    "FX_pet_love": {"prefab": "PetEffect", "color": [1, 0.39, 0.76], "count": 10, "speed": 0.6, "size": 0.1,
                    "gravity": -0.2, "lifetime": 1.2},
    "FX_tap_pet": {"prefab": "PetEffect", "color": [1, 0.78, 0.18], "count": 8, "speed": 1.0, "size": 0.05},
}

# ---- Animators ----------------------------------------------------------------------------
TRIGGERS = ["idle", "walk", "sniff", "run", "up_two_legs", "up_left_leg", "curious", "jump_woof_happy", "woof",
            "bite_tail", "roll", "drinking", "jump", "sleeping"]
LOOPING = {"idle", "walk", "sniff", "run"}


def pet_controller(name, prefix):
    """Every trigger leads from any state to its own state; the short ones go back to idle.
    The clips during which the pet may move are named as the pet's behaviour expects."""
    clips = {"walk": prefix + "_walk", "sniff": prefix + "_sniff", "run": prefix + "_run", "idle": prefix + "_idle"}
    if prefix == "pet_cat":
        clips["sniff"] = "pet_cat_sniff"
    states = []
    for t in TRIGGERS:
        s = {"name": t, "clip": clips.get(t, prefix + "_" + t), "length": 1.0, "loop": t in LOOPING}
        if t not in LOOPING:
            s["transitions"] = [{"to": "idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0.1}]
        states.append(s)
    states.append({"name": "asleep", "clip": prefix + "_sleep", "length": 2.0, "loop": True,
                   "transitions": [{"to": "idle", "conditions": [{"parameter": "is_sleeping", "mode": "IfNot"}],
                                    "duration": 0.2}]})
    params = [{"name": t, "type": "Trigger"} for t in TRIGGERS] + [
        {"name": "refresh", "type": "Trigger"}, {"name": "idle_state", "type": "Int", "default": 0},
        {"name": "is_sleeping", "type": "Bool", "default": False}]
    anystate = [{"to": t, "conditions": [{"parameter": t, "mode": "If"}], "duration": 0.1, "canTransitionToSelf": True}
                for t in TRIGGERS]
    anystate.append({"to": "asleep", "conditions": [{"parameter": "is_sleeping", "mode": "If"}], "duration": 0.2})
    return {"name": name, "parameters": params,
            "layers": [{"name": "Base Layer", "defaultState": "idle", "states": states, "anyState": anystate}]}


def eye_controller():
    return {"name": "pet_eye",
            "parameters": [{"name": "blink", "type": "Trigger"}, {"name": "close", "type": "Bool", "default": False}],
            "layers": [{"name": "Base Layer", "defaultState": "open", "states": [
                {"name": "open", "length": 1.0, "loop": True,
                 "transitions": [{"to": "blink", "conditions": [{"parameter": "blink", "mode": "If"}]},
                                 {"to": "closed", "conditions": [{"parameter": "close", "mode": "If"}]}]},
                {"name": "blink", "length": 0.15, "transitions": [{"to": "open", "hasExitTime": True, "exitTime": 1.0}]},
                {"name": "closed", "length": 1.0, "loop": True,
                 "transitions": [{"to": "open", "conditions": [{"parameter": "close", "mode": "IfNot"}]}]}]}]}


# ---- Pictures -----------------------------------------------------------------------------
def need_back():
    c = Canvas(120, 120)
    c.rounded((4, 4, 116, 116), 26, style.WHITE, style.GREY, 5)
    c.save("Pets/UI/need_back")


def need_fill():
    c = Canvas(96, 96)
    c.rounded((0, 0, 96, 96), 20, (255, 255, 255))
    c.save("Pets/UI/need_fill")


def icon(path, draw):
    c = Canvas(96, 96)
    draw(c)
    c.save(path)


def draw_play(c):  # a ball
    c.disc(48, 50, 34, (0xFF, 0x64, 0xC2), darker((0xFF, 0x64, 0xC2)), 4)
    c.line([(18, 40), (78, 60)], style.WHITE, 7)
    c.ellipse((30, 26, 44, 38), lighter((0xFF, 0x64, 0xC2), 0.7))


def draw_food(c):  # a bowl with food
    c.ellipse((22, 24, 74, 50), (0xC9, 0x8A, 0x55))
    c.polygon([(12, 42), (84, 42), (72, 80), (24, 80)], (0xFF, 0xAA, 0x28), darker((0xFF, 0xAA, 0x28)), 4)


def draw_sleep(c):  # a moon with a star
    c.disc(46, 50, 32, (0x6C, 0x7E, 0xFF), darker((0x6C, 0x7E, 0xFF)), 4)
    c.disc(62, 40, 26, (0, 0, 0, 0))
    c.polygon(style.star_points(70, 24, 12, 5), style.GOLD, style.GOLD_DARK, 2)


def draw_warning(c):
    c.disc(48, 48, 42, (0xFF, 0x49, 0x53), style.WHITE, 6)
    c.rounded((42, 20, 54, 60), 6, style.WHITE)
    c.disc(48, 72, 7, style.WHITE)


def draw_check(c):
    c.disc(48, 48, 42, style.GREEN, style.WHITE, 6)
    c.line([(28, 50), (42, 64), (68, 34)], style.WHITE, 10)


def draw_mode_ar(c):  # a phone showing a paw: the pet in the room
    c.rounded((26, 8, 70, 88), 10, style.INK)
    c.rounded((31, 16, 65, 74), 5, (0x7A, 0xD3, 0xFF))
    c.disc(48, 52, 9, (0x9B, 0x6B, 0x4A))
    for x, y in ((38, 40), (45, 35), (52, 35), (59, 40)):
        c.disc(x, y, 4, (0x9B, 0x6B, 0x4A))


def draw_mode_vr(c):  # a little garden: a hill with a tree
    c.disc(48, 48, 40, (0x7A, 0xD3, 0xFF), style.WHITE, 5)
    c.ellipse((12, 52, 84, 92), (0x7F, 0xD3, 0x6A))
    c.rounded((44, 38, 52, 62), 3, (0x8A, 0x5A, 0x34))
    c.disc(48, 34, 14, (0x2F, 0xB5, 0x5A))


def draw_loader(c):
    for i in range(8):
        a = math.pi * i / 4
        c.disc(48 + 30 * math.cos(a), 48 + 30 * math.sin(a), 4 + i, style.WHITE)


def portrait(name, fur, belly, cat_ears):
    c = Canvas(232, 232)
    c.disc(116, 116, 110, lighter(style.HOUSE["PET"], 0.3))
    ear = darker(fur, 0.7)
    if cat_ears:
        for s in (-1, 1):
            c.polygon([(116 + s * 80, 40), (116 + s * 30, 70), (116 + s * 78, 100)], ear, darker(ear), 5)
    else:
        for s in (-1, 1):
            c.ellipse((116 + s * 70 - 26, 60, 116 + s * 70 + 26, 150), ear)
    c.disc(116, 122, 70, fur, darker(fur), 6)
    c.ellipse((80, 132, 152, 186), belly)
    for s in (-1, 1):
        c.disc(116 + s * 28, 110, 15, style.WHITE)
        c.disc(116 + s * 28, 112, 9, (0x2A, 0x24, 0x40))
        c.disc(116 + s * 25, 107, 3, style.WHITE)
    c.ellipse((104, 140, 128, 156), (0x2A, 0x24, 0x40))
    c.line([(102, 166), (116, 172), (130, 166)], (0x2A, 0x24, 0x40), 4)
    c.save("Pets/UI/%s_portrait" % name)


def ring():
    c = Canvas(280, 280)
    c.ring(140, 140, 128, 16, style.WHITE)
    c.save("Pets/UI/ring")


def alkadot():
    c = Canvas(24, 24)
    c.disc(12, 12, 10, style.WHITE)
    c.save("UI/alkadot")


def heart_texture():
    c = Canvas(64, 64)
    c.disc(22, 24, 14, (0xFF, 0x49, 0x53))
    c.disc(42, 24, 14, (0xFF, 0x49, 0x53))
    c.polygon([(9, 30), (55, 30), (32, 56)], (0xFF, 0x49, 0x53))
    c.save("Pets/UI/icon_heart")


def main():
    for name, (build, limit) in sorted(MODELS.items()):
        save_model(build(), "Pets/Models/" + name, limit)
    for name in ("pet_dog_1", "pet_cat_1"):
        write_json("Pets/Prefabs/Pets/" + name, pet_template(name))
    for folder, items in ITEMS.items():
        for name, data in items.items():
            write_json("Pets/Prefabs/Items/%s/%s" % (folder, name), data)
    for name, data in EFFECTS.items():
        write_json("Pets/Prefabs/" + name, data)
    write_json("Pets/Animators/pet_dog_1", pet_controller("pet_dog_1", "p_dog"))
    write_json("Pets/Animators/pet_cat_1", pet_controller("pet_cat_1", "pet_cat"))
    write_json("Pets/Animators/pet_eye", eye_controller())
    need_back()
    need_fill()
    for path, draw in (("Pets/UI/icon_play", draw_play), ("Pets/UI/icon_food", draw_food),
                       ("Pets/UI/icon_sleep", draw_sleep), ("Pets/UI/warning", draw_warning),
                       ("Pets/UI/checkmark", draw_check), ("Pets/UI/mode_ar", draw_mode_ar),
                       ("Pets/UI/mode_vr", draw_mode_vr), ("Pets/UI/loader", draw_loader)):
        icon(path, draw)
    portrait("pet_dog_1", (0xC9, 0x8A, 0x55), (0xF3, 0xDE, 0xC4), False)
    portrait("pet_cat_1", (0xF2, 0x9A, 0x4A), (0xFF, 0xF1, 0xE0), True)
    ring()
    alkadot()
    heart_texture()
    style.write_borders("UI/SpriteBorders.json")


if __name__ == "__main__":
    main()
