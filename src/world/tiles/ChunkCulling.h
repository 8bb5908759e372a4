#pragma once
// Keeps only the lands near the companion active, ten passes a second, while the companion
// walks and the camera is orthographic; otherwise every land is active.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class ChunkCulling : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> chunks;
    float maxDistanceCulling = 15.0f;

    static constexpr float MAX_DISTANCE_VIS = 25.0f;
    static constexpr float CULL_RATE = 0.1f;

    // In "PK_VIS_World" the border is farther.
    void Start() override;
    // Cull now and then every 0.1 s until the scene ends.
    void StartChunkCulling();
    void Cull();

private:
    bool running_ = false;
};

}  // namespace vandoria
