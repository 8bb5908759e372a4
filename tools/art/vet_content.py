"""The vet visit's content under AssetBundle/VIS_NAT_Pet_Take_Care_1/: the room "world_3d_vet"
(floor, walls, the examination table, a cabinet with its cross, a window and a scale) as a
"Parts" template, and the line material "materials/lineMaterial". The room is placed at
(-0.143, -0.311, 0.4) turned -28.178 degrees about y; its parts are laid out here in the
scene's frame and turned back, so the table stands under the pet at (0, 0, 1). Sounds:
tools/vet-sounds.sh; texts: tools/vet-texts.py."""
import json
import math
import os

import portal_icons
import style

RESOURCES = style.RESOURCES
ROOT = "AssetBundle/VIS_NAT_Pet_Take_Care_1/"
ORIGIN = (-0.143, -0.311, 0.4)
YAW = -28.178


def write_json(rel, data):
    path = os.path.join(RESOURCES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def rgb(hexs):
    return [round(int(hexs[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)] + [1]


def local(p):
    """A point of the scene's frame in the room's frame (undoes the room's place and turn)."""
    x, y, z = (p[0] - ORIGIN[0], p[1] - ORIGIN[1], p[2] - ORIGIN[2])
    a = math.radians(-YAW)
    # Turning by -yaw about y (left-handed, y up: +x goes to -z at +90 degrees).
    c, s = math.cos(a), math.sin(a)
    return [round(c * x + s * z, 4), round(y, 4), round(-s * x + c * z, 4)]


def box(name, centre, size, colour, mesh="cube"):
    return {"name": name, "mesh": mesh, "position": local(centre), "rotation": [0, -YAW, 0],
            "scale": list(size), "color": rgb(colour)}


def room():
    floor_y = -0.311
    parts = [
        box("floor", (0, floor_y - 0.01, 1.2), (4, 0.02, 4), "D9E4EC"),
        box("wall_back", (0, 0.6, 1.7), (4, 2.0, 0.02), "CFF3E4"),
        box("wall_left", (-0.9, 0.6, 1.0), (0.02, 2.0, 2.0), "BDEBD8"),
        box("wall_right", (0.9, 0.6, 1.0), (0.02, 2.0, 2.0), "BDEBD8"),
        box("skirting", (0, floor_y + 0.03, 1.69), (4, 0.06, 0.02), "00B87E"),
        box("window", (0.42, 0.32, 1.688), (0.36, 0.26, 0.01), "BFE8FF"),
        box("window_frame", (0.42, 0.32, 1.692), (0.4, 0.3, 0.01), "FFFFFF"),
        box("table_top", (0, -0.025, 1.0), (0.5, 0.03, 0.34), "F4F6FA"),
        box("table_edge", (0, -0.045, 1.0), (0.52, 0.012, 0.36), "329BF4"),
        box("table_base", (0, -0.17, 1.0), (0.14, 0.13, 0.14), "8E9AAE", "cylinder"),
        box("table_foot", (0, floor_y + 0.01, 1.0), (0.34, 0.02, 0.26), "6F7B8F"),
        box("cabinet", (-0.56, -0.08, 1.5), (0.36, 0.46, 0.22), "FFFFFF"),
        box("cross_v", (-0.56, -0.02, 1.388), (0.05, 0.16, 0.01), "FF6A5A"),
        box("cross_h", (-0.56, -0.02, 1.387), (0.16, 0.05, 0.01), "FF6A5A"),
        box("scale", (0.5, floor_y + 0.02, 1.25), (0.26, 0.03, 0.2), "FFC82E"),
        box("poster", (-0.2, 0.36, 1.688), (0.22, 0.28, 0.01), "FFFFFF"),
        box("poster_paw", (-0.2, 0.34, 1.682), (0.1, 0.1, 0.01), "B5743A", "sphere"),
    ]
    return {"prefab": "Parts", "parts": parts}


if __name__ == "__main__":
    write_json(ROOT + "world_3d_vet.prefab.json", room())
    write_json(ROOT + "materials/lineMaterial.json",
               {"name": "lineMaterial", "shader": "Unlit/Color", "colors": {"_Color": rgb("3A3A4A")}})
    portal_icons.icon("VIS_NAT_Pet_Take_Care_1", "PET")
