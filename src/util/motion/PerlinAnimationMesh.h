#pragma once
// Ripples its mesh with moving 2D noise: each vertex pushed along z (and, when asked, y) by
// the noise at its x, y, drifting with the time since the scene loaded.
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PerlinAnimationMesh : public engine::Behaviour {
public:
    float perlinScale = 4.56f;
    float waveSpeed = 1.0f;
    float waveHeight = 2.0f;
    engine::MeshPtr mesh;
    engine::MeshPtr meshInitial;
    std::vector<engine::Vector3> initialVertices;
    bool horizontalDistort = true;
    bool verticalDistort = false;
    int noiseSeed = 0;

    // Called before the first update: the filter's own mesh, its vertices kept, a seed in
    // [0, 10000).
    void Start() override;
    // Writes the vertices in place; takes no memory.
    void Update() override;
};

}  // namespace vandoria
