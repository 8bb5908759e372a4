"""The birthday party game's content: the party's template (`Prefabs/TheParty`, builder
"PartyAmbient", with the pinata's data), the pinata's own template ("PartyPinata",
`Prefabs/Pinhata`), its four treats (`Prefabs/activity_intra_party_<treat>`), its swing
controller (`Animators/Pinhata`, trigger "hitting") and the guests' controller
(`Animators/PartyGuest`), built-in under resources/AssetBundle/K6_LIA_PEM/; the party and the
treats also in the bundle activities/k6_lia_pem (prefabs/). Its sounds come from
tools/party-sounds.sh, its pictures from party_pictures.py."""
import os

import style
from face_content import write_json

GAME = os.path.join(style.RESOURCES, "AssetBundle", "K6_LIA_PEM")


def pinata():
    return {"prefab": "PartyPinata", "layer": 10, "hitForce": 120, "fixRotationSpeed": 4,
            "animator": "AssetBundle/K6_LIA_PEM/Animators/Pinhata",
            "floor": [[-0.8, 0.2, 0.4], [0.8, 0.2, -0.4]],
            "colors": [[1.0, 0.392, 0.761], [0.196, 0.796, 0.957]]}


def controller():
    return {
        "name": "Pinhata",
        "parameters": [{"name": "hitting", "type": "Trigger"}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "idle",
            "anyState": [{"to": "hitting", "conditions": [{"parameter": "hitting", "mode": "If"}], "duration": 0.1}],
            "states": [{"name": "idle", "length": 1.0, "loop": True},
                       {"name": "hitting", "length": 1.0, "loop": True}],
        }],
    }


# The pinata's four treats, of simple shapes: (name, parts).
TREATS = {
    "candy": [("Sweet", "sphere", [1.0, 0.42, 0.62], [0, 0, 0], [0.12, 0.09, 0.09]),
              ("Wrap L", "cube", [1.0, 0.85, 0.3], [-0.09, 0, 0], [0.05, 0.08, 0.08]),
              ("Wrap R", "cube", [1.0, 0.85, 0.3], [0.09, 0, 0], [0.05, 0.08, 0.08])],
    "chocolate": [("Bar", "cube", [0.48, 0.28, 0.16], [0, 0, 0], [0.14, 0.04, 0.08]),
                  ("Foil", "cube", [0.2, 0.55, 0.95], [0.04, 0, 0], [0.07, 0.05, 0.09])],
    "chupeta": [("Candy", "sphere", [0.95, 0.3, 0.3], [0, 0.1, 0], [0.1, 0.1, 0.04]),
                ("Stick", "cylinder", [1.0, 1.0, 1.0], [0, 0, 0], [0.015, 0.08, 0.015])],
    "cookie": [("Cookie", "cylinder", [0.86, 0.62, 0.33], [0, 0, 0], [0.12, 0.02, 0.12]),
               ("Chip", "sphere", [0.35, 0.2, 0.1], [0.03, 0.02, 0.02], [0.03, 0.02, 0.03])],
}


def treat(parts):
    return {"prefab": "widgets/primitive_model",
            "parts": [{"name": n, "mesh": m, "color": c, "position": p, "scale": s} for n, m, c, p, s in parts]}


def guest_controller():
    """Every parameter the party sets on its guests and the companion's dance state."""
    triggers = ["dance", "grab_from_ground", "sad", "celebrate"]
    states = [{"name": "idle", "length": 1.0, "loop": True},
              {"name": "dance", "length": 2.0, "loop": True},
              {"name": "grab_from_ground", "length": 1.0, "loop": False},
              {"name": "sad", "length": 1.0, "loop": True},
              {"name": "celebrate", "length": 1.5, "loop": False}]
    return {
        "name": "PartyGuest",
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers]
        + [{"name": "eyes_happy", "type": "Bool"}, {"name": "right_hand_up", "type": "Bool"}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "idle",
            "anyState": [{"to": t, "conditions": [{"parameter": t, "mode": "If"}], "duration": 0.1}
                         for t in triggers],
            "states": states,
        }],
    }


def party():
    return {"prefab": "PartyAmbient", "pinata": pinata()}


def main():
    for name, parts in TREATS.items():
        write_json(os.path.join(GAME, "Prefabs", "activity_intra_party_%s.json" % name), treat(parts))
    write_json(os.path.join(GAME, "Prefabs", "Pinhata.json"), pinata())
    write_json(os.path.join(GAME, "Animators", "Pinhata.json"), controller())
    write_json(os.path.join(GAME, "Animators", "PartyGuest.json"), guest_controller())
    write_json(os.path.join(GAME, "Prefabs", "TheParty.json"), party())
    bundle = os.path.join(style.RESOURCES, "AssetBundlesSource", "activities", "k6_lia_pem", "prefabs")
    write_json(os.path.join(bundle, "theparty.prefab.json"), party())
    for name, parts in TREATS.items():
        write_json(os.path.join(bundle, "activity_intra_party_%s.prefab.json" % name), treat(parts))


if __name__ == "__main__":
    main()
