#pragma once
#include "engine/render/Mesh.h"

namespace engine {

// The built-in meshes, made in code with normals and UVs, one unit across, centred on the
// origin (the plane 10 x 10 units, facing up; the quad 1 x 1, facing -Z toward a camera
// that looks along +Z).
// Each call makes a new mesh; renderers batch meshes of equal content all the same.
struct PrimitiveMeshes {
    enum class Kind { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
    static MeshPtr Cube();
    static MeshPtr Sphere(int segments = 24, int rings = 16);
    // Two units high, one across.
    static MeshPtr Capsule(int segments = 24, int rings = 8);
    // Two units high, one across.
    static MeshPtr Cylinder(int segments = 24);
    static MeshPtr Plane();
    static MeshPtr Quad();
    static MeshPtr Make(Kind kind);
};

}  // namespace engine
