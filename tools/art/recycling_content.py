#!/usr/bin/env python3
"""The beach recycling game's models, materials and templates, built from the engine's
simple meshes (a "Parts" template, see src/util/scene/PartsTemplate.h): the 23 pieces of
waste, the container, the highlight, the touch ring, the guide arrow, the beach and its
sounds object, the five container materials, the count text's shader and the companion's
animator. Written twice: as built-in resources under resources/AssetBundle/ and as the
activity's bundle content under resources/AssetBundlesSource/activities/k5_lnk_rcl/.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
BUILT_IN = os.path.join(ROOT, "AssetBundle")
BUNDLE = os.path.join(ROOT, "AssetBundlesSource", "activities", "k5_lnk_rcl")


def hexc(h, a=1.0):
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [a]


def part(name, mesh, pos=(0, 0, 0), scale=(1, 1, 1), color="FFFFFF", rot=None, **extra):
    p = {"name": name, "mesh": mesh, "position": list(pos), "scale": list(scale), "color": hexc(color)}
    if rot:
        p["rotation"] = list(rot)
    p.update(extra)
    return p


def bottle(body, h=0.3, r=0.09, alpha=1.0):
    return [
        part("body", "cylinder", (0, h / 2, 0), (r * 2, h / 2, r * 2), body),
        part("neck", "cylinder", (0, h + 0.04, 0), (r * 0.8, 0.05, r * 0.8), body),
        part("cap", "cylinder", (0, h + 0.1, 0), (r * 0.9, 0.015, r * 0.9), "F2F2F2"),
    ]


def can(body, band, h=0.14, r=0.06):
    return [
        part("body", "cylinder", (0, h / 2, 0), (r * 2, h / 2, r * 2), body),
        part("band", "cylinder", (0, h / 2, 0), (r * 2.04, h / 6, r * 2.04), band),
        part("top", "cylinder", (0, h + 0.003, 0), (r * 1.8, 0.004, r * 1.8), "C8CCD2"),
    ]


RESIDUES = {
    "recycling_organic_apple": [
        part("apple", "sphere", (0, 0.09, 0), (0.18, 0.17, 0.18), "E8352E"),
        part("stem", "cylinder", (0, 0.19, 0), (0.015, 0.03, 0.015), "6B4226"),
        part("leaf", "sphere", (0.03, 0.2, 0), (0.06, 0.015, 0.03), "3DBE4B", rot=(0, 0, 20)),
    ],
    "recycling_organic_banana": [
        part("peel", "capsule", (0, 0.04, 0), (0.06, 0.12, 0.06), "F7D23A", rot=(0, 0, 70)),
        part("tip", "sphere", (0.12, 0.08, 0), (0.03, 0.03, 0.03), "6B4226"),
    ],
    "recycling_organic_chicken": [
        part("meat", "sphere", (0, 0.06, 0), (0.16, 0.12, 0.12), "B86A2C"),
        part("bone", "cylinder", (0.1, 0.06, 0), (0.03, 0.06, 0.03), "F5EFE0", rot=(0, 0, 90)),
    ],
    "recycling_organic_sandwich": [
        part("bread_bottom", "cube", (0, 0.02, 0), (0.18, 0.04, 0.18), "E4B46A"),
        part("lettuce", "cube", (0, 0.05, 0), (0.19, 0.02, 0.19), "5FCB3E"),
        part("bread_top", "cube", (0, 0.08, 0), (0.18, 0.04, 0.18), "E4B46A"),
    ],
    "recycling_glass_bottle_big": bottle("2E9E5B", 0.34, 0.1),
    "recycling_glass_bottle_mayo": [
        part("jar", "cylinder", (0, 0.08, 0), (0.16, 0.08, 0.16), "F3EFD9"),
        part("lid", "cylinder", (0, 0.17, 0), (0.15, 0.015, 0.15), "2F6FD6"),
    ],
    "recycling_glass_bottle_softdrink": bottle("7FD3C6", 0.26, 0.08),
    "recycling_glass_bottle_juice": bottle("F29A2E", 0.22, 0.08),
    "recycling_glass_bottle_wine": bottle("5B1E3A", 0.36, 0.085),
    "recycling_metal_can_coke_1": can("D7261E", "F5F5F5"),
    "recycling_metal_can_coke_2": can("B3141A", "F0C419"),
    "recycling_metal_can_gas": [
        part("tank", "cube", (0, 0.1, 0), (0.14, 0.2, 0.07), "C62828"),
        part("spout", "cylinder", (0.04, 0.22, 0), (0.03, 0.03, 0.03), "9E9E9E"),
    ],
    "recycling_metal_can_tuna_1": can("9EA7B0", "2F6FD6", 0.05, 0.07),
    "recycling_metal_can_tuna_2": can("B8C0C8", "F0C419", 0.05, 0.07),
    "recycling_plastic_bottle_1": bottle("5DB8F5", 0.28, 0.08),
    "recycling_plastic_bottle_2": bottle("A7E0FF", 0.22, 0.07),
    "recycling_plastic_candy": [
        part("wrap", "capsule", (0, 0.04, 0), (0.06, 0.06, 0.06), "FF64C2", rot=(0, 0, 90)),
        part("end_left", "cube", (-0.1, 0.04, 0), (0.04, 0.06, 0.02), "FF9ECF"),
        part("end_right", "cube", (0.1, 0.04, 0), (0.04, 0.06, 0.02), "FF9ECF"),
    ],
    "recycling_plastic_cutlery": [
        part("handle", "cube", (0, 0.01, 0), (0.03, 0.02, 0.16), "FFFFFF"),
        part("blade", "cube", (0, 0.01, 0.12), (0.04, 0.015, 0.09), "EDEDED"),
    ],
    "recycling_plastic_milk_pack": [
        part("box", "cube", (0, 0.1, 0), (0.12, 0.2, 0.12), "FFFFFF"),
        part("top", "cube", (0, 0.22, 0), (0.12, 0.04, 0.04), "2F6FD6"),
    ],
    "recycling_paper_cardboard": [
        part("box", "cube", (0, 0.07, 0), (0.22, 0.14, 0.16), "B5834A"),
        part("tape", "cube", (0, 0.141, 0), (0.23, 0.004, 0.04), "D9B27C"),
    ],
    "recycling_paper_news": [
        part("sheets", "cube", (0, 0.01, 0), (0.22, 0.02, 0.16), "E6E6E6"),
        part("title", "cube", (0, 0.021, 0.05), (0.18, 0.002, 0.03), "555555"),
    ],
    "recycling_paper_toilet": [
        part("roll", "cylinder", (0, 0.06, 0), (0.12, 0.06, 0.12), "FAFAFA"),
        part("core", "cylinder", (0, 0.06, 0), (0.05, 0.062, 0.05), "B5834A"),
    ],
    "recycling_paper_towel": [
        part("roll", "cylinder", (0, 0.1, 0), (0.12, 0.1, 0.12), "FFFFFF"),
        part("stripe", "cylinder", (0, 0.1, 0), (0.122, 0.02, 0.122), "7AB8FF"),
    ],
}

MATERIALS = {  # the container colours, one per type of waste
    "organic": "8D5A2B",
    "glass": "16A34A",
    "metal": "E53935",
    "plastic": "F6C600",
    "paper": "2F6FD6",
}


def container():
    return {
        "prefab": "Parts",
        "collider": "box",
        "colliderSize": [0.08, 0.1, 0.06],
        "colliderCenter": [0, 0, 0],
        "audio": True,
        "parts": [
            part("body", "cube", (0, 0, 0), (0.08, 0.1, 0.06), "FFFFFF"),
            part("lid", "cube", (0, 0.055, 0), (0.088, 0.012, 0.066), "4A4A4A"),
            {"name": "arrow target", "position": [0, 0.075, 0]},
            {"name": "count_display", "position": [0, 0.028, -0.032], "text": "0", "characterSize": 0.005,
             "fontSize": 48, "textColor": [1, 1, 1, 1]},
        ],
    }


def templates():
    out = {
        "Prefabs/Container": container(),
        "Prefabs/Highlight": {"prefab": "Parts", "parts": [
            part("glow", "sphere", scale=(1, 1, 1), color="FFEB04", shader="Unlit/Transparent", queue=3299)]},
        "Prefabs/TouchWave": {"prefab": "Parts", "parts": [
            part("ring", "sphere", scale=(0.06, 0.06, 0.004), color="FFFFFF", shader="Unlit/Transparent",
                 queue=3100)]},
        "Prefabs/ResidueArrow": {"prefab": "K5_LNK_RCL/Arrow", "scale": 100, "offset": -4},
        "Prefabs/Beach_Environment": {"prefab": "Parts", "parts": [
            part("beach_sand", "cube", (0, -0.1, 0), (80, 0.2, 80), "E8C483", collider="box"),
            part("sea", "cube", (0, -0.05, 34), (80, 0.2, 16), "4FB3E8"),
            part("foam", "cube", (0, -0.04, 25.8), (80, 0.2, 0.6), "FFFFFF"),
            part("palm_trunk", "cylinder", (-7, 1.5, 12), (0.4, 1.5, 0.4), "9C6B3C"),
            part("palm_leaves", "sphere", (-7, 3.2, 12), (3, 1, 3), "2FBF71"),
            part("rock", "sphere", (8, 0.2, 10), (2.2, 1, 1.6), "9AA3AB"),
            part("umbrella_pole", "cylinder", (5, 1, -9), (0.08, 1, 0.08), "FFFFFF"),
            part("umbrella", "sphere", (5, 2, -9), (2.5, 0.6, 2.5), "FF4953"),
        ]},
        "BackgroundSounds": {"prefab": "Parts", "audio": True},
    }
    for name, parts in RESIDUES.items():
        out[name] = {"prefab": "Parts", "parts": parts}
    return out


ANIMATOR = {
    "name": "RecyclerCompanion",
    "parameters": [{"name": "walk", "type": "Bool"}, {"name": "reach", "type": "Trigger"},
                   {"name": "speed", "type": "Float"}],
    "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
        {"name": "idle", "length": 1.0, "loop": True, "transitions": [
            {"to": "walk", "conditions": [{"parameter": "walk", "mode": "If"}]},
            {"to": "reaching", "conditions": [{"parameter": "reach", "mode": "If"}]}]},
        {"name": "walk", "length": 0.8, "loop": True, "transitions": [
            {"to": "idle", "conditions": [{"parameter": "walk", "mode": "IfNot"}]}]},
        {"name": "reaching", "length": 1.0, "transitions": [{"to": "idle", "exitTime": 1.0}]},
    ]}],
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")


def main():
    for name, data in templates().items():
        folder = "Residues" if name.startswith("recycling_") else "RecycleAssets"
        write(os.path.join(BUILT_IN, folder, name + ".json"), data)
        write(os.path.join(BUNDLE, name.lower() + ".prefab.json"), data)
    for name, colour in MATERIALS.items():
        write(os.path.join(BUILT_IN, "RecycleAssets", "Materials", name + ".json"),
              {"name": name, "shader": "Unlit/Color", "colors": {"_Color": hexc(colour)}})
    write(os.path.join(BUILT_IN, "RecycleAssets", "Shaders", "TabText.json"),
          {"name": "TabText", "properties": [{"name": "_Color", "type": "Color"}]})
    write(os.path.join(BUILT_IN, "RecycleAssets", "Animators", "RecyclerCompanion.json"), ANIMATOR)


if __name__ == "__main__":
    main()
