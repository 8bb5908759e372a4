"""A small glTF 2.0 writer for the game's models: flat-coloured shapes built in code, one
material per colour, written as binary .glb with the standard library only.

Coordinates are glTF's: Y up, +Z toward the viewer (the model's front), metres."""
import json
import math
import struct


class Part:
    """One primitive: vertices, normals, triangles and one colour; morph targets by name. A
    named part gets a material of its own under that name (the game finds it by name)."""

    def __init__(self, colour, material=None):
        self.colour = colour
        self.material = material
        self.pos = []
        self.nor = []
        self.tris = []
        self.targets = {}  # name -> list of (dx, dy, dz), one per vertex

    def add(self, pos, nor, tris):
        base = len(self.pos)
        self.pos += pos
        self.nor += nor
        self.tris += [(a + base, b + base, c + base) for a, b, c in tris]
        return range(base, len(self.pos))

    def morph(self, name, verts, delta):
        """Adds delta(vertex position) to the target `name` for the vertices `verts`."""
        t = self.targets.setdefault(name, [(0.0, 0.0, 0.0)] * len(self.pos))
        t += [(0.0, 0.0, 0.0)] * (len(self.pos) - len(t))
        for i in verts:
            d = delta(self.pos[i])
            t[i] = (t[i][0] + d[0], t[i][1] + d[1], t[i][2] + d[2])


def ellipsoid(centre, radii, seg=20, rings=12):
    cx, cy, cz = centre
    rx, ry, rz = radii
    pos, nor, tris = [], [], []
    for r in range(rings + 1):
        v = math.pi * r / rings
        for s in range(seg + 1):
            u = 2 * math.pi * s / seg
            x, y, z = math.sin(v) * math.sin(u), math.cos(v), math.sin(v) * math.cos(u)
            pos.append((cx + rx * x, cy + ry * y, cz + rz * z))
            n = (x / rx, y / ry, z / rz)
            length = math.sqrt(sum(c * c for c in n)) or 1.0
            nor.append(tuple(c / length for c in n))
    for r in range(rings):
        for s in range(seg):
            a = r * (seg + 1) + s
            b = a + seg + 1
            tris += [(a, b, a + 1), (a + 1, b, b + 1)]
    return pos, nor, tris


def box(centre, size):
    cx, cy, cz = centre
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    pos, nor, tris = [], [], []
    faces = [((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 1, 0), (0, 0, -1)),
             ((0, 1, 0), (0, 0, 1), (1, 0, 0)), ((0, -1, 0), (0, 0, -1), (1, 0, 0)),
             ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (-1, 0, 0), (0, 1, 0))]
    for n, a, b in faces:
        base = len(pos)
        for sa, sb in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = [n[i] + sa * a[i] + sb * b[i] for i in range(3)]
            pos.append((cx + p[0] * hx, cy + p[1] * hy, cz + p[2] * hz))
            nor.append(n)
        # a x b = n, so (0, 1, 2) winds counter-clockwise seen from outside.
        tris += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
    return pos, nor, tris


def cylinder(bottom, radius, height, seg=20, top_radius=None, caps=True, phase=0.0):
    """A cylinder (or a cone, with top_radius 0) standing on `bottom`."""
    bx, by, bz = bottom
    tr = radius if top_radius is None else top_radius
    pos, nor, tris = [], [], []
    slope = (radius - tr) / height if height else 0.0
    for s in range(seg + 1):
        u = 2 * math.pi * s / seg + phase
        x, z = math.sin(u), math.cos(u)
        length = math.sqrt(1 + slope * slope)
        for r, y in ((radius, by), (tr, by + height)):
            pos.append((bx + r * x, y, bz + r * z))
            nor.append((x / length, slope / length, z / length))
    for s in range(seg):
        a = 2 * s
        tris += [(a, a + 2, a + 1), (a + 1, a + 2, a + 3)]
    if caps:
        for y, r, up in ((by, radius, -1), (by + height, tr, 1)):
            if r <= 0:
                continue
            centre = len(pos)
            pos.append((bx, y, bz))
            nor.append((0, up, 0))
            for s in range(seg + 1):
                u = 2 * math.pi * s / seg + phase
                pos.append((bx + r * math.sin(u), y, bz + r * math.cos(u)))
                nor.append((0, up, 0))
            for s in range(seg):
                a, b = centre + 1 + s, centre + 2 + s
                tris.append((centre, a, b) if up > 0 else (centre, b, a))
    return pos, nor, tris


def rgba(hex_or_tuple, alpha=1.0):
    c = hex_or_tuple
    if isinstance(c, str):
        c = tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))
    return [round(c[0] / 255, 4), round(c[1] / 255, 4), round(c[2] / 255, 4), alpha]


class Model:
    """Named nodes, each with an optional mesh made of parts."""

    def __init__(self):
        self.nodes = []  # dicts: name, parts, children, translation
        self.roots = []

    def node(self, name, parts=(), parent=None, translation=None, mesh_name=None):
        index = len(self.nodes)
        self.nodes.append({"name": name, "parts": list(parts), "children": [], "translation": translation,
                           "mesh": mesh_name or name})
        if parent is None:
            self.roots.append(index)
        else:
            self.nodes[parent]["children"].append(index)
        return index

    def triangles(self):
        return sum(len(p.tris) for n in self.nodes for p in n["parts"])

    def write(self, path):
        bin_ = bytearray()
        views, accessors, materials, meshes, nodes = [], [], [], [], []
        colours = {}

        def view(data, target=None):
            while len(bin_) % 4:
                bin_.append(0)
            v = {"buffer": 0, "byteOffset": len(bin_), "byteLength": len(data)}
            if target:
                v["target"] = target
            bin_.extend(data)
            views.append(v)
            return len(views) - 1

        def vec3(values, bounds=True):
            data = b"".join(struct.pack("<3f", *v) for v in values)
            a = {"bufferView": view(data, 34962), "componentType": 5126, "count": len(values), "type": "VEC3"}
            if bounds:
                a["min"] = [round(min(v[i] for v in values), 5) for i in range(3)]
                a["max"] = [round(max(v[i] for v in values), 5) for i in range(3)]
            accessors.append(a)
            return len(accessors) - 1

        def material(colour, name=None):
            key = (tuple(colour), name)
            if key not in colours:
                colours[key] = len(materials)
                materials.append({"name": name or "m%02x%02x%02x" % tuple(int(round(c * 255)) for c in colour[:3]),
                                  "pbrMetallicRoughness": {"baseColorFactor": list(colour), "metallicFactor": 0.0,
                                                           "roughnessFactor": 1.0}})
            return colours[key]

        for n in self.nodes:
            out = {"name": n["name"]}
            if n["translation"]:
                out["translation"] = list(n["translation"])
            if n["children"]:
                out["children"] = n["children"]
            if n["parts"]:
                names = sorted({t for p in n["parts"] for t in p.targets})
                prims = []
                for p in n["parts"]:
                    count = len(p.pos)
                    fmt = "<3H" if count < 65536 else "<3I"
                    idx = b"".join(struct.pack(fmt, *t) for t in p.tris)
                    accessors.append({"bufferView": view(idx, 34963),
                                      "componentType": 5123 if count < 65536 else 5125,
                                      "count": len(p.tris) * 3, "type": "SCALAR"})
                    indices = len(accessors) - 1
                    prim = {"attributes": {"POSITION": vec3(p.pos), "NORMAL": vec3(p.nor, bounds=False)},
                            "indices": indices, "material": material(p.colour, p.material)}
                    if names:
                        prim["targets"] = []
                        for t in names:
                            deltas = p.targets.get(t, [])[:count]
                            deltas = deltas + [(0.0, 0.0, 0.0)] * (count - len(deltas))
                            prim["targets"].append({"POSITION": vec3(deltas)})
                    prims.append(prim)
                mesh = {"name": n["mesh"], "primitives": prims}
                if names:
                    mesh["extras"] = {"targetNames": names}
                    mesh["weights"] = [0.0] * len(names)
                out["mesh"] = len(meshes)
                meshes.append(mesh)
            nodes.append(out)

        doc = {"asset": {"version": "2.0", "generator": "tools/art/gltf.py"}, "scene": 0,
               "scenes": [{"nodes": self.roots}], "nodes": nodes, "meshes": meshes, "materials": materials,
               "accessors": accessors, "bufferViews": views, "buffers": [{"byteLength": len(bin_)}]}
        text = json.dumps(doc, separators=(",", ":"), sort_keys=True).encode()
        text += b" " * (-len(text) % 4)
        while len(bin_) % 4:
            bin_.append(0)
        total = 12 + 8 + len(text) + 8 + len(bin_)
        with open(path, "wb") as f:
            f.write(struct.pack("<III", 0x46546C67, 2, total))
            f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
            f.write(struct.pack("<II", len(bin_), 0x004E4942) + bytes(bin_))
