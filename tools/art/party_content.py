"""The birthday party game's content so far: the pinata's template ("PartyPinata",
`Prefabs/Pinhata`) and its swing controller (`Animators/Pinhata`, trigger "hitting"), built-in
under resources/AssetBundle/K6_LIA_PEM/. Its sound effects come from tools/party-sounds.sh."""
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


def main():
    write_json(os.path.join(GAME, "Prefabs", "Pinhata.json"), pinata())
    write_json(os.path.join(GAME, "Animators", "Pinhata.json"), controller())


if __name__ == "__main__":
    main()
