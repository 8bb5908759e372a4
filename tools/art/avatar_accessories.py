"""The companion's 52 accessory templates, "Items/Prefabs/<folder>/<id>.json" (the table of
`AccessoriesPaths`): for each the slot it hangs from (`BodyParts` value), its pose on the slot,
the slots it hides and the accessories worn with it. Built by the "AvatarItem" template
builder; those of `accessory_looks.py` are drawn from simple meshes, placed so that on the
companion model's slot they sit where the look draws them; the others carry no model yet, so
such a worn accessory is a named object under its slot."""
import json
import os

import style
from accessory_looks import LOOKS, shifted
from models import COMPANION_SLOTS

HEAD, EYES, EARS, BODY, WAIST, HAIR = 0, 1, 2, 5, 6, 8
LEFT_HAND, RIGHT_HAND, LEFT_FOOT, RIGHT_FOOT = 9, 10, 15, 16
LEFT_SHOULDER, RIGHT_SHOULDER, LEG_LEFT, LEG_RIGHT, EXTERNAL = 17, 18, 20, 21, 22

FOLDERS = [
    ("Suits/Intrapersonal", ["cc_accessory_arm_right_cane", "cc_accessory_body_hair_old"]),
    ("Suits/Kinesthetic", ["cc_accessory_arm_left_suit_kinesthetic", "cc_accessory_arm_right_suit_kinesthetic",
                           "cc_accessory_body_suit_kinesthetic", "cc_accessory_container_football",
                           "cc_accessory_leg_left_suit_kinesthetic", "cc_accessory_leg_right_suit_kinesthetic"]),
    ("Suits/Linguistic", ["cc_accessory_body_book", "cc_accessory_body_eyeglass_linguistic"]),
    ("Suits/Logical", ["cc_accessory_arm_left_suit_logical", "cc_accessory_arm_right_suit_logical",
                       "cc_accessory_body_calculator", "cc_accessory_body_eyeglass_logical",
                       "cc_accessory_body_suit_logical", "cc_accessory_leg_left_suit_logical",
                       "cc_accessory_leg_right_suit_logical"]),
    ("Suits/Musical", ["cc_accessory_body_guitar", "cc_accessory_body_hat"]),
    ("Suits/Naturalistic", ["cc_accessory_arm_left_suit_naturalistic", "cc_accessory_arm_right_suit_naturalistic",
                            "cc_accessory_body_suit_naturalistic", "cc_accessory_leg_left_suit_naturalistic",
                            "cc_accessory_leg_right_suit_naturalistic", "cc_accessory_body_magnifying_glass"]),
    ("Suits/Visual", ["cc_accessory_body_beret", "cc_accessory_body_paint_brush", "cc_accessory_body_paint_holder"]),
    ("Suits/Skate Suit", ["cc_accessory_arm_left_skate_armor", "cc_accessory_arm_right_skate_armor",
                          "cc_accessory_body_skate_helmet", "cc_accessory_leg_left_skate_armor",
                          "cc_accessory_leg_right_skate_armor"]),
    ("Suits/Sleepy", ["cc_accessory_body_hat_sleep"]),
    ("Suits/Beach", ["cc_accessory_body_sunglass"]),
    ("Suits/Snow", ["cc_accessory_arm_left_suit_snow", "cc_accessory_arm_right_suit_snow",
                    "cc_accessory_body_hat_snow", "cc_accessory_body_suit_snow", "cc_accessory_leg_left_suit_snow",
                    "cc_accessory_leg_right_suit_snow"]),
    ("Boots/Mud_Feet_1", ["cc_leg_left_context_dirt", "cc_leg_right_context_dirt"]),
    ("Boots/Boots_Black_1", ["cc_accessory_leg_left_boot_dirt", "cc_accessory_leg_right_boot_dirt"]),
    ("Hats/Chef_Hat_01", ["cc_accessory_body_hat_chef"]),
    ("Misc", ["cc_accessory_hair_bow", "cc_accessory_body_lifesaver", "cc_accessory_arm_right_umbrella"]),
    ("Head/Misc", ["music_companion_headphones"]),
    ("Hair", ["music_companion_hair_afro", "music_companion_hair_afro_headphones"]),
]

# Slot, pose on the slot and hidden slots by what the id names; the slots are the companion
# model's own points (models.COMPANION_SLOTS).
SLOTS = [
    ("hat", HEAD, [0, 0.05, 0], [HAIR]), ("beret", HEAD, [0, 0.03, 0], [HAIR]), ("helmet", HEAD, [0, 0.03, 0], [HAIR]),
    ("eyeglass", EYES, [0, 0, 0.02], []), ("sunglass", EYES, [0, 0, 0.02], []),
    ("hair_afro", HAIR, [0, 0, 0], []), ("headphones", EARS, [0, 0, 0], []), ("hair", HAIR, [0, 0, 0], []),
    ("arm_left", LEFT_SHOULDER, [0, 0, 0], []), ("arm_right_cane", RIGHT_HAND, [0, 0, 0], []),
    ("arm_right_umbrella", RIGHT_HAND, [0, 0, 0], []), ("arm_right", RIGHT_SHOULDER, [0, 0, 0], []),
    ("leg_left_boot", LEFT_FOOT, [0, 0, 0], []), ("leg_right_boot", RIGHT_FOOT, [0, 0, 0], []),
    ("leg_left_context", LEFT_FOOT, [0, 0, 0], []), ("leg_right_context", RIGHT_FOOT, [0, 0, 0], []),
    ("leg_left", LEG_LEFT, [0, 0, 0], []), ("leg_right", LEG_RIGHT, [0, 0, 0], []),
    ("suit", BODY, [0, 0, 0], []), ("guitar", WAIST, [0, 0, 0], []), ("lifesaver", WAIST, [0, 0, 0], []),
    ("book", LEFT_HAND, [0, 0, 0], []), ("calculator", LEFT_HAND, [0, 0, 0], []),
    ("magnifying", RIGHT_HAND, [0, 0, 0], []), ("paint_brush", RIGHT_HAND, [0, 0, 0], []),
    ("paint_holder", LEFT_HAND, [0, 0, 0], []), ("football", EXTERNAL, [0.45, 0.12, 0.2], []),
]


def slot_of(ident):
    for key, slot, pos, hides in SLOTS:
        if key in ident:
            return slot, pos, hides
    raise SystemExit("no slot for " + ident)


def path_of(folder, ident):
    path = "Items/Prefabs/%s/%s" % (folder, ident)
    return path + " 1" if ident == "cc_accessory_arm_right_suit_logical" else path


def main():
    paths = {ident: path_of(folder, ident) for folder, ids in FOLDERS for ident in ids}
    assert len(paths) == 52
    for folder, ids in FOLDERS:
        for ident in ids:
            slot, pos, hides = slot_of(ident)
            dependents = []
            # A whole suit brings its arms and legs; the left boot or foot brings the right.
            if "_body_suit_" in ident or "_skate_helmet" in ident:
                kind = ident.split("_body_suit_")[-1] if "_body_suit_" in ident else None
                for part in ("arm_left", "arm_right", "leg_left", "leg_right"):
                    other = ("cc_accessory_%s_suit_%s" % (part, kind)) if kind else ("cc_accessory_%s_skate_armor" % part)
                    dependents.append(paths[other])
            if "leg_left" in ident and ("boot" in ident or "context" in ident):
                dependents.append(paths[ident.replace("leg_left", "leg_right")])
            record = {"prefab": "AvatarItem", "id": ident, "bodyParentPart": slot, "localPosition": pos,
                      "localRotation": [0, 0, 0], "dependentObjects": dependents, "disableBodyParts": hides}
            if ident in LOOKS:
                origin = [a + b for a, b in zip(COMPANION_SLOTS[slot][1], pos)]
                record["parts"] = shifted(LOOKS[ident], origin)
            full = os.path.join(style.RESOURCES, paths[ident] + ".json")
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                json.dump(record, f, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
