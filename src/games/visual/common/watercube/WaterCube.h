#pragma once
// A body of water shaped like a rounded cube: its surface is a height field over the cube's
// grid that two travelling waves keep moving, capsule obstacles push as they move through
// it, and a touch splashes and ripples. It builds its mesh when the scene starts and takes
// one step per physics step.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class WaterCube : public engine::Behaviour {
public:
    // The swept volume of an obstacle between two steps.
    struct Capsule {
        engine::Vector3 N;  // unit axis; zero when both ends coincide
        engine::Vector3 center;
        float height = 0.0f;
        float radius = 0.0f;
        void set(engine::Vector3 a, engine::Vector3 b, float r);
        // 1 on the axis, falling to 0 at the surface; 0 outside.
        float influence(engine::Vector3 p) const;
    };

    int res = 16;
    float size = 1.0f;
    float hardness = 4.0f;
    float deform_factor = 0.65f;
    float water_h = 0.3f;
    int iterations = 2;
    float wind = 0.01f;
    float damp = 0.01f;
    float velocity = 2.0f;
    float wave_length = 0.04f;
    float volume_conservation = 0.02f;
    float viscocity = 0.8f;
    float obstacle_perturb = 0.5f;
    float max_h = 1.0f;
    float min_h = -1.0f;
    bool click_waves = true;
    engine::Vector3 wave_origin;
    engine::Vector3 wave_origin2;
    std::vector<engine::Ref<engine::GameObject>> obstacles;
    engine::Ref<engine::GameObject> splash;

    std::vector<engine::Ref<engine::AudioSource>> sounds;
    engine::Ref<engine::BoxCollider> box;
    engine::MeshPtr m_mesh;
    std::vector<engine::Vector3> vertices, overt;
    std::vector<float> ou, u, v, ul;
    std::vector<int> ady;  // four neighbours per vertex
    float ivol = 0.0f;
    std::vector<engine::Vector3> prev_obst;
    float tt = 0.0f;

    // Set-up when the scene starts: the mesh, the neighbours and the heights at rest.
    void Start() override;
    // Every physics step.
    void FixedUpdate() override;
    // A press on the object's collider: a splash and, with click_waves, ripples.
    void OnMouseDown() override;

    // The mesh, neighbours and heights for the current settings (a `res` below 2 is taken as 2).
    void Build();
    void UpdateFluid(float dt);
    void ComputeU();
    void updateObstacles();
    int vertexCount() const { return static_cast<int>(u.size()); }
    // Where the vertex at grid position (face or ring block) sits: the index helpers.
    int Front(int l, int j) const { return j * (res + 1) + l; }
    int Back(int l, int j) const { return (res + 1) * (res + 1) + j * (res + 1) + l; }
    int Ring(int side, int c, int r) const { return 2 * (res + 1) * (res + 1) + (side * res + c) * (res - 1) + r; }

private:
    // One of the splash sounds, and a splash copy at `point` facing along -normal.
    void Splash(engine::Vector3 point, engine::Vector3 normal);
    void Ripples(engine::Vector3 worldPoint);
    engine::Vector3 Displaced(int j) const { return overt[j] * (u[j] * deform_factor + ou[j]); }
    void Neighbours();
    void Triangles(std::vector<int>& tris) const;
};

}  // namespace vandoria
