/*
 * Generates simple meshes in code: each factory fills a fresh Builder with vertices, joins them by
 * index into triangles and ends with Done, which names the mesh and computes its bounds. Round
 * shapes are lists of rows swept about Y by Revolve, with flat ends from Cap; flat shapes place
 * their corners directly. Since Triangle takes the winding from the normals, callers may list
 * corners in either direction, but the vertices must be added before the triangles that use them.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>

namespace engine {

namespace {

// Builds a mesh vertex by vertex; triangles are turned to face along their vertices' normals.
struct Builder {
    MeshPtr mesh = std::make_shared<Mesh>();

    // The three arrays grow together, so the returned index serves position, normal and UV alike.
    int Vertex(Vector3 p, Vector3 n, Vector2 uv) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(n);
        mesh->uv.push_back(uv);
        return static_cast<int>(mesh->vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) {
        const auto& v = mesh->vertices;
        const auto& n = mesh->normals;
        // The sign of the dot product tells whether the listed order faces along the normals. In
        // the Quad mesh, corners 0, 1, 2 face +Z while the normals point to -Z, so they are stored
        // as 0, 2, 1.
        const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        if (Vector3::Dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
    }
    // The corners must follow the perimeter, because the split runs along the diagonal from a to
    // c.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    MeshPtr Done(const char* name) {
        mesh->name = name;
        mesh->RecalculateBounds();
        return mesh;
    }
};

// Rows of a surface of revolution about Y: each row a height and a radius with the normal's
// slope; rows joined by quads, `segments` around.
struct Row {
    float y, radius;
    // Revolve reads only x and y; it normalizes the result, so the length is free but must not be
    // zero.
    Vector3 normalXZY;  // normal at angle 0 as (outward, up)
    float v;
};

// Each row gets segments + 1 vertices: the last lies where the first does but has u = 1 instead of
// 0, so the texture does not run backwards across the seam. `segments` is a divisor and must be
// positive.
void Revolve(Builder& b, const std::vector<Row>& rows, int segments) {
    const int first = static_cast<int>(b.mesh->vertices.size());
    for (const Row& r : rows)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            Vector3 n(r.normalXZY.x * c, r.normalXZY.y, r.normalXZY.x * sn);
            b.Vertex(Vector3(r.radius * c, r.y, r.radius * sn), n.normalized(),
                     Vector2(static_cast<float>(s) / static_cast<float>(segments), r.v));
        }
    const int stride = segments + 1;
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (int s = 0; s < segments; ++s) {
            // With 8 segments the stride is 9, so step 3 of row 2 is first + 21; its neighbour
            // around is first + 22 and the one in the next row first + 30.
            const int a = first + static_cast<int>(i) * stride + s;
            // A row of radius 0 is a pole whose vertices all coincide, so one triangle per step is
            // enough there and a quad's second half would have no area. The exact comparison holds
            // because HalfSphereRows starts from sin(0).
            if (rows[i].radius == 0 && rows[i + 1].radius == 0) continue;
            if (rows[i].radius == 0)
                b.Triangle(a, a + stride, a + stride + 1);
            else if (rows[i + 1].radius == 0)
                b.Triangle(a, a + 1, a + stride);
            else
                b.Quad(a, a + 1, a + stride + 1, a + stride);
        }
}

// The rim gets its own vertices instead of sharing the side's, since its normals point along Y and
// the edge must stay sharp. `up` is 1 or -1 and, through Triangle, also decides which way the disc
// faces.
void Cap(Builder& b, float y, float radius, int segments, float up) {
    const int centre = b.Vertex(Vector3(0, y, 0), Vector3(0, up, 0), Vector2(0.5f, 0.5f));
    const int first = static_cast<int>(b.mesh->vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        b.Vertex(Vector3(radius * std::cos(a), y, radius * std::sin(a)), Vector3(0, up, 0),
                 Vector2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, first + s, first + s + 1);
}

// Rows of a half sphere of `radius` centred at `y`, from its pole (top when `up`) to its equator.
void HalfSphereRows(std::vector<Row>& rows, float y, float radius, int rings, bool up, float v0, float v1) {
    // Gives rings + 1 rows, so `rings` must be at least 1. With 2 rings, radius 0.5, y 0 and `up`
    // set, the heights are 0.5, 0.354 and about 0, and the radii 0, 0.354 and 0.5.
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const float theta = t * Mathf::PI / 2;  // from the pole
        const float sy = std::cos(theta) * (up ? 1.0f : -1.0f), sr = std::sin(theta);
        rows.push_back({y + radius * sy, radius * sr, Vector3(sr, sy, 0), v0 + (v1 - v0) * t});
    }
}

}  // namespace

// Each face has its own four vertices, 24 in all, so normals stay flat and each face spans the
// whole UV square.
MeshPtr PrimitiveMeshes::Cube() {
    Builder b;
    const Vector3 axes[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.0f, -1.0f}) {
            // For axis 0 and side 1, n is +X, u is Y and v is Z, so the first corner lands at
            // (0.5, -0.5, -0.5). On side -1, u and v are not mirrored; Triangle turns the winding
            // instead.
            const Vector3 n = axes[axis] * side, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            int q[4];
            const float cs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k)
                q[k] = b.Vertex((n + u * cs[k][0] + v * cs[k][1]) * 0.5f, n,
                                Vector2((cs[k][0] + 1) / 2, (cs[k][1] + 1) / 2));
            b.Quad(q[0], q[1], q[2], q[3]);
        }
    return b.Done("Cube");
}

MeshPtr PrimitiveMeshes::Sphere(int segments, int rings) {
    Builder b;
    std::vector<Row> rows;
    // `rings` counts the whole sphere and is halved for each side, so 7 rings give 3 per half.
    HalfSphereRows(rows, 0, 0.5f, std::max(1, rings / 2), true, 1.0f, 0.5f);
    std::vector<Row> lower;
    HalfSphereRows(lower, 0, 0.5f, std::max(1, rings / 2), false, 0.0f, 0.5f);
    // The lower rows run from pole to equator and are read backwards to carry on downwards; + 1
    // skips the equator, which the upper half has already added.
    for (auto it = lower.rbegin() + 1; it != lower.rend(); ++it) rows.push_back(*it);
    Revolve(b, rows, std::max(3, segments));
    return b.Done("Sphere");
}

// Here `rings` counts each half sphere, not the whole shape.
MeshPtr PrimitiveMeshes::Capsule(int segments, int rings) {
    Builder b;
    std::vector<Row> rows;
    HalfSphereRows(rows, 0.5f, 0.5f, std::max(1, rings), true, 1.0f, 0.75f);
    std::vector<Row> lower;
    HalfSphereRows(lower, -0.5f, 0.5f, std::max(1, rings), false, 0.0f, 0.25f);
    // Both equators are kept, at heights 0.5 and -0.5: the band of quads between them is the
    // straight wall, with v from 0.75 to 0.25.
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) rows.push_back(*it);
    Revolve(b, rows, std::max(3, segments));
    return b.Done("Capsule");
}

MeshPtr PrimitiveMeshes::Cylinder(int segments) {
    Builder b;
    // Clamped once up front so that the side and both caps use the same number of steps and their
    // rims meet.
    segments = std::max(3, segments);
    Revolve(b, {{1, 0.5f, Vector3(1, 0, 0), 1}, {-1, 0.5f, Vector3(1, 0, 0), 0}}, segments);
    Cap(b, 1, 0.5f, segments, 1);
    Cap(b, -1, 0.5f, segments, -1);
    return b.Done("Cylinder");
}

MeshPtr PrimitiveMeshes::Plane() {
    Builder b;
    const int n = 10;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            b.Vertex(Vector3(static_cast<float>(x) - 5, 0, static_cast<float>(z) - 5), Vector3::up(),
                     Vector2(static_cast<float>(x) / n, static_cast<float>(z) / n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Rows are n + 1 = 11 vertices wide: z = 2, x = 3 gives 25, and the quad is 25, 26,
            // 37, 36.
            const int a = z * (n + 1) + x;
            b.Quad(a, a + 1, a + n + 2, a + n + 1);
        }
    return b.Done("Plane");
}

MeshPtr PrimitiveMeshes::Quad() {
    Builder b;
    const Vector3 n(0, 0, -1);
    int q[4];
    const float cs[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int k = 0; k < 4; ++k)
        q[k] = b.Vertex(Vector3(cs[k][0], cs[k][1], 0), n, Vector2(cs[k][0] + 0.5f, cs[k][1] + 0.5f));
    b.Quad(q[0], q[1], q[2], q[3]);
    return b.Done("Quad");
}

MeshPtr PrimitiveMeshes::Make(Kind kind) {
    switch (kind) {
        case Kind::Cube: return Cube();
        case Kind::Sphere: return Sphere();
        case Kind::Capsule: return Capsule();
        case Kind::Cylinder: return Cylinder();
        case Kind::Plane: return Plane();
        case Kind::Quad: return Quad();
    }
    // Reached only when `kind` holds a value outside the cases above; the caller still gets a
    // mesh, not null.
    return Cube();
}

}  // namespace engine
