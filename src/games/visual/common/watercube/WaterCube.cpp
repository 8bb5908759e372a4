/*
 * Simulates water as one height u per vertex, measured along a fixed direction from the cube's
 * centre. Start builds the grid, its neighbour links and the rest shape, and FixedUpdate then
 * advances the heights: waves and obstacles disturb them, smoothing and a volume pull calm them,
 * and the result goes to the mesh. Presses add to the same heights between steps. The face and
 * ring index helpers fix the vertex order that Build, Neighbours and Triangles share, so a change
 * to it must reach all three.
 */
#include "games/visual/common/watercube/WaterCube.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(WaterCube);

using engine::Vector3;

// When both ends coincide, N and height stay zero and influence then treats the capsule as a
// sphere.
void WaterCube::Capsule::set(Vector3 a, Vector3 b, float r) {
    radius = r;
    N = a - b;
    height = N.magnitude();
    if (height > 0) N = N / height;
    center = (a + b) * 0.5f;
}

float WaterCube::Capsule::influence(Vector3 p) const {
    const Vector3 cp = center - p;
    // t is the distance along the axis from the centre and e the distance from the axis. With
    // radius 2, height 4 and e = 1, the rounded end reaches t = 3.73 and the result is 0.5.
    const float t = Vector3::Dot(cp, N);
    const float e = Vector3(cp - N * t).magnitude();
    if (e > radius) return 0.0f;
    if (!(std::fabs(t) < std::sqrt(radius * radius - e * e) + height / 2)) return 0.0f;
    return (radius - e) / radius;
}

void WaterCube::Start() {
    sounds.clear();
    for (auto* s : gameObject()->GetComponents<engine::AudioSource>()) sounds.emplace_back(s);
    box = GetComponent<engine::BoxCollider>();
    Build();
}

void WaterCube::FixedUpdate() {
    if (!m_mesh) return;
    UpdateFluid(engine::Time::fixedDeltaTime());
}

void WaterCube::Build() {
    // The faces' border vertices link to ring rows between them, and there are res - 1 such rows,
    // so res must be at least 2.
    if (res < 2) {
        engine::Debug::LogWarning("<water> res " + std::to_string(res) + " is too small; using 2");
        res = 2;
    }
    const int L = res + 1;
    // Two full faces plus res - 1 inner rows around the four sides; the sides' outer rows belong
    // to the faces. For res 16 this is 578 + 960 = 1538.
    const int n = 2 * L * L + 4 * res * (res - 1);
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    m_mesh = std::make_shared<engine::Mesh>();
    m_mesh->name = "water";
    filter->sharedMesh = m_mesh;
    vertices.assign(n, Vector3::zero());
    ady.assign(static_cast<size_t>(n) * 4, 0);
    ul.assign(n, 0.0f);
    u.assign(n, 0.0f);
    v.assign(n, 0.0f);
    ou.assign(n, 0.0f);
    updateObstacles();
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k) ady[i * 4 + k] = i;
    const float s = size;
    // Maps grid index 0..res to -size..size: with res 16 and size 1, index 4 lies at -0.5.
    auto g = [&](int k) { return s * (2.0f * k / res - 1.0f); };
    // The back face is the front turned half a circle about y, so one triangle order gives both
    // the same winding seen from outside.
    for (int j = 0; j < L; ++j)
        for (int l = 0; l < L; ++l) {
            vertices[Front(l, j)] = Vector3(g(l), g(j), s);
            vertices[Back(l, j)] = Vector3(-g(l), g(j), -s);
        }
    for (int side = 0; side < 4; ++side)
        for (int c = 0; c < res; ++c)
            for (int r = 0; r < res - 1; ++r) {
                const float z = g(r + 1);
                const Vector3 p = side == 0   ? Vector3(-s, g(c), z)
                                  : side == 1 ? Vector3(g(c), s, z)
                                  : side == 2 ? Vector3(s, -g(c), z)
                                              : Vector3(-g(c), -s, z);
                vertices[Ring(side, c, r)] = p;
            }
    Neighbours();
    std::vector<int> tris;
    Triangles(tris);
    // Taken while the vertices are still on the cube, as ComputeU turns these positions into
    // directions in place.
    overt = vertices;
    m_mesh->vertices = vertices;
    m_mesh->SetTriangles(tris, 0);
    m_mesh->RecalculateNormals();
    // The sum of all heights at rest, towards which UpdateFluid pulls the total.
    ivol = water_h * n;
    for (int i = 0; i < n; ++i) {
        v[i] = 0.0f;
        u[i] = water_h;
    }
    ComputeU();
    m_mesh->RecalculateBounds();
    m_mesh->MarkChanged();
}

namespace {

// The grid position (x, y indexes) of ring column C around the perimeter.
void Perimeter(int C, int res, int& x, int& y) {
    const int side = C / res, c = C % res;
    switch (side) {
        case 0: x = 0, y = c; break;
        case 1: x = c, y = res; break;
        case 2: x = res, y = res - c; break;
        default: x = res - c, y = 0; break;
    }
}

// The ring column at the perimeter point of grid indexes (x, y).
int Column(int x, int y, int res) {
    // The inverse of Perimeter. The strict comparisons give each corner to exactly one column:
    // with res 4, point (0, 4) is column 4, not a fifth row of the first side.
    if (x == 0 && y < res) return y;
    if (y == res && x < res) return res + x;
    if (x == res && y > 0) return 2 * res + (res - y);
    return 3 * res + (res - x);
}

}  // namespace

void WaterCube::Neighbours() {
    const int L = res + 1;
    const int top = res - 2;  // the ring row next to the front face; row 0 is next to the back
    // Faces: a missing neighbour is the ring vertex at the border vertex's own place.
    for (int face = 0; face < 2; ++face)
        for (int j = 0; j < L; ++j)
            for (int l = 0; l < L; ++l) {
                const int i = face == 0 ? Front(l, j) : Back(l, j);
                const int x = face == 0 ? l : res - l;  // perimeter x index of this vertex
                // At a face corner two neighbours are missing and both become the same ring
                // vertex, which then counts twice in the mean.
                auto ring = [&] { return Ring(0, 0, 0) + Column(x, j, res) * (res - 1) + (face == 0 ? top : 0); };
                auto at = [&](int ll, int jj) { return face == 0 ? Front(ll, jj) : Back(ll, jj); };
                ady[i * 4 + 0] = l > 0 ? at(l - 1, j) : ring();
                ady[i * 4 + 1] = l < res ? at(l + 1, j) : ring();
                ady[i * 4 + 2] = j > 0 ? at(l, j - 1) : ring();
                ady[i * 4 + 3] = j < res ? at(l, j + 1) : ring();
            }
    const int cols = 4 * res;
    for (int C = 0; C < cols; ++C) {
        int x = 0, y = 0;
        Perimeter(C, res, x, y);
        for (int r = 0; r < res - 1; ++r) {
            const int i = Ring(0, 0, 0) + C * (res - 1) + r;
            ady[i * 4 + 0] = r > 0 ? i - 1 : Back(res - x, y);
            ady[i * 4 + 1] = r < top ? i + 1 : Front(x, y);
            // Adding cols before the remainder keeps the index from going negative at column 0,
            // whose previous column is the last one.
            ady[i * 4 + 2] = Ring(0, 0, 0) + ((C + cols - 1) % cols) * (res - 1) + r;
            ady[i * 4 + 3] = Ring(0, 0, 0) + ((C + 1) % cols) * (res - 1) + r;
        }
    }
}

void WaterCube::Triangles(std::vector<int>& tris) const {
    tris.clear();
    tris.reserve(static_cast<size_t>(12) * res * res * 3);
    for (int face = 0; face < 2; ++face)
        for (int j = 0; j < res; ++j)
            for (int l = 0; l < res; ++l) {
                auto at = [&](int ll, int jj) { return face == 0 ? Front(ll, jj) : Back(ll, jj); };
                const int a = at(l, j), b = at(l + 1, j), c = at(l + 1, j + 1), d = at(l, j + 1);
                tris.insert(tris.end(), {a, b, c, a, c, d});
            }
    const int cols = 4 * res;
    // Row -1 is the back face's border, row res - 1 the front face's.
    auto ringAt = [&](int C, int r) {
        int x = 0, y = 0;
        Perimeter(C % cols, res, x, y);
        if (r < 0) return Back(res - x, y);
        if (r > res - 2) return Front(x, y);
        return Ring(0, 0, 0) + (C % cols) * (res - 1) + r;
    };
    // Starting at r = -1 gives each column res quads, the first and last using the faces' own
    // border vertices, so the surface closes without a seam. Column C + 1 wraps round in ringAt.
    for (int C = 0; C < cols; ++C)
        for (int r = -1; r < res - 1; ++r) {
            const int a = ringAt(C, r), b = ringAt(C, r + 1), c = ringAt(C + 1, r + 1), d = ringAt(C + 1, r);
            tris.insert(tris.end(), {a, b, c, a, c, d});
        }
}

void WaterCube::ComputeU() {
    // ou is the distance from the centre to the surface x^p + y^p + z^p = size^p along each
    // direction. Hardness 1 gives a sphere and higher values a squarer shape: at hardness 4 and
    // size 1 it is 1 along an axis and about 1.51 towards a corner, where a sharp cube has 1.73. p
    // must be an even whole number for negative components to count like positive ones.
    const float p = hardness * 2.0f;
    const float sp = std::pow(size, p);
    for (size_t i = 0; i < overt.size(); ++i) {
        const Vector3 n = overt[i].normalized();
        overt[i] = n;
        const float sum = std::pow(n.x, p) + std::pow(n.y, p) + std::pow(n.z, p);
        ou[i] = std::pow(sp / sum, 1.0f / p);
    }
}

void WaterCube::updateObstacles() {
    prev_obst.resize(obstacles.size());
    // Kept in the water's local space, so moving an obstacle along with the water does not count
    // as motion through it.
    for (size_t i = 0; i < obstacles.size(); ++i)
        if (obstacles[i]) prev_obst[i] = transform()->InverseTransformPoint(obstacles[i]->transform()->position());
}

void WaterCube::Splash(Vector3 point, Vector3 normal) {
    if (sounds.size() > 2) {
        // The upper bound is exclusive, so this picks source 1 or 2; source 0 is not used here,
        // hence the need for three.
        const int k = engine::Random::Range(1, 3);
        if (sounds[k]) sounds[k]->Play();
    }
    if (!splash) return;
    engine::GameObject* copy = engine::Object::Instantiate(splash.get());
    if (!copy) return;
    copy->transform()->SetPosition(point);
    copy->transform()->SetRotation(transform()->rotation());
    const Vector3 facing = (point - normal) - point;
    // With a zero normal there is no direction to look in, and the copy keeps the water's
    // rotation.
    if (facing.sqrMagnitude() > 0) copy->transform()->SetRotation(engine::Quaternion::LookRotation(facing));
}

void WaterCube::UpdateFluid(float dt) {
    // Speeds are found by dividing by dt below, so a zero step must not get through.
    if (!(dt > 0) || u.empty()) return;
    const int n = vertexCount();
    tt += dt * velocity;
    for (int i = 0; i < n; ++i) {
        ul[i] = u[i];
        // Damping is per step, not per second: 0.01 leaves 99% of the speed each step, whatever dt
        // is.
        v[i] *= 1.0f - damp;
        v[i] += wind * std::sin(tt + Vector3(overt[i] - wave_origin).magnitude() / wave_length);
        v[i] += wind * std::sin(tt + 0.3f + Vector3(overt[i] - wave_origin2).magnitude() / wave_length);
        u[i] += v[i] * dt;
    }
    // After the list changes length every obstacle is measured afresh, so in this step none of
    // them seems to have moved.
    if (prev_obst.size() != obstacles.size()) updateObstacles();
    const float ownScale = transform()->lossyScale().x;
    for (size_t o = 0; o < obstacles.size(); ++o) {
        engine::GameObject* ob = obstacles[o].get();
        if (!ob) continue;
        const Vector3 world = ob->transform()->position();
        const Vector3 q = transform()->InverseTransformPoint(world);
        const Vector3 prev = prev_obst[o];
        float radius = 0.0f;
        if (auto* cap = ob->GetComponent<engine::CapsuleCollider>())
            radius = cap->radius * ob->transform()->lossyScale().x / (ownScale != 0 ? ownScale : 1.0f);
        Capsule capsule;
        capsule.set(q, prev, radius);
        const Vector3 d = q - prev;
        if (splash && d.magnitude() > 0.001f && box) {
            const Vector3 from = transform()->TransformPoint(prev);
            const Vector3 dir = world - from;
            engine::RaycastHit hit;
            // The ray is only as long as this step's movement, so a box further ahead raises no
            // splash yet.
            if (dir.magnitude() > 0 && box->Raycast(engine::Ray(from, dir.normalized()), hit, dir.magnitude()))
                Splash(hit.point, hit.normal);
        }
        // An obstacle without a capsule can still splash but pushes nothing; a zero radius would
        // also make influence divide by zero.
        if (radius <= 0) continue;
        // Movement along a vertex's direction raises it and movement against it lowers it. A move
        // of 0.1 straight outwards at influence 0.5 and obstacle_perturb 0.5 adds 0.025.
        for (int j = 0; j < n; ++j)
            u[j] += Vector3::Dot(d, overt[j]) * capsule.influence(Displaced(j)) * obstacle_perturb;
    }
    for (int it = 0; it < iterations; ++it) {
        float sum = 0.0f;
        for (int k = 0; k < n; ++k) sum += u[k];
        // Spreads part of the volume error evenly: a mean height 0.1 too high with
        // volume_conservation 0.02 lowers each vertex by 0.002 per pass.
        const float pull = (sum - ivol) / n * volume_conservation;
        for (int k = 0; k < n; ++k) {
            u[k] -= pull;
            const int* a = &ady[k * 4];
            // Heights change in place, so neighbours handled earlier in this pass already have
            // their new values.
            const float mean = (u[a[0]] + u[a[1]] + u[a[2]] + u[a[3]]) * 0.25f;
            u[k] += viscocity * (mean - u[k]);
            u[k] = engine::Mathf::Clamp(u[k], min_h, max_h);
        }
    }
    for (int j = 0; j < n; ++j) {
        // Speed comes from the whole change in height, so obstacle pushes, smoothing and clamping
        // carry into the next step too.
        v[j] = (u[j] - ul[j]) / dt;
        vertices[j] = Displaced(j);
    }
    if (m_mesh) {
        m_mesh->vertices = vertices;
        m_mesh->RecalculateNormals();
        m_mesh->MarkChanged();
    }
    // Must come after the obstacle loop, which needs the previous positions; the next step
    // measures movement from here.
    updateObstacles();
}

void WaterCube::OnMouseDown() {
    if (!splash || !box) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    // A press whose ray misses the box raises nothing.
    if (!box->Raycast(ray, hit, 100000.0f)) return;
    Splash(hit.point, hit.normal);
    if (click_waves) Ripples(hit.point);
}

void WaterCube::Ripples(Vector3 worldPoint) {
    const Vector3 p = transform()->InverseTransformPoint(worldPoint);
    // The reach of 1.2 is in local units and does not follow size. The next step copies u to ul
    // first, so this bump counts as height, not speed, and spreads by smoothing.
    for (int j = 0; j < vertexCount(); ++j)
        if (Vector3(Displaced(j) - p).magnitude() < 1.2f) u[j] += obstacle_perturb * engine::Random::value();
}

}  // namespace vandoria
