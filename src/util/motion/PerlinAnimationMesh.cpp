/*
 * Ripples a mesh by offsetting its vertices with Perlin noise that drifts over time. Start keeps a
 * copy of the vertices as the rest shape, and Update writes offsets from that copy into the live
 * mesh, so they do not pile up from frame to frame.
 */
#include "util/motion/PerlinAnimationMesh.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(PerlinAnimationMesh);

void PerlinAnimationMesh::Start() {
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) meshInitial = filter->mesh();
    mesh = meshInitial;
    initialVertices = mesh ? mesh->vertices : std::vector<engine::Vector3>();
    // Shifts the noise lookup, so meshes with different draws ripple differently.
    noiseSeed = engine::Random::Range(0, 10000);
}

void PerlinAnimationMesh::Update() {
    if (!mesh) return;
    std::vector<engine::Vector3>& vertices = mesh->vertices;
    // A mesh edited elsewhere to another vertex count is left alone.
    if (vertices.size() != initialVertices.size()) return;
    const float drift = engine::Time::timeSinceLevelLoad() * waveSpeed;
    const float seed = static_cast<float>(noiseSeed);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        engine::Vector3& v = vertices[i];
        const float a = v.x * perlinScale + drift;
        const float c = v.y * perlinScale + drift;
        // Sampled before either write below, so both axes get the same offset.
        const float n = engine::Mathf::PerlinNoise(a + seed, c + seed);
        // Subtracting 0.5 centres the wave on the rest shape: n = 0.75 with waveHeight 2 moves the
        // vertex by 0.5.
        if (horizontalDistort) v.z = initialVertices[i].z + (n - 0.5f) * waveHeight;
        if (verticalDistort) v.y = initialVertices[i].y + (n - 0.5f) * waveHeight;
    }
    mesh->MarkChanged();
}

}  // namespace vandoria
