/*
 * Switches land objects on and off by their distance from the companion. StartChunkCulling begins
 * the repeating pass, and each Cull reads the current limit, camera and companion afresh, so a
 * change in any of them takes effect on the next pass.
 */
#include "world/tiles/ChunkCulling.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "world/loading/World.h"
#include "world/manager/WorldCompanion.h"

namespace vandoria {

ENGINE_COPYABLE(ChunkCulling);

void ChunkCulling::Start() {
    if (World::_instance && World::_instance->nameWorld == "PK_VIS_World") maxDistanceCulling = MAX_DISTANCE_VIS;
}

void ChunkCulling::StartChunkCulling() {
    // A second call must not add another repeating pass.
    if (running_) return;
    running_ = true;
    Cull();
    InvokeRepeating([this] { Cull(); }, CULL_RATE, CULL_RATE);
}

void ChunkCulling::Cull() {
    engine::Camera* cam = engine::Camera::main();
    if (chunks.empty() || !cam) return;
    WorldCompanion* companion = WorldCompanion::Current();
    engine::GameObject* body = companion ? companion->companionObject() : nullptr;
    if (body && companion->AgentEnabled() && cam->orthographic) {
        // The camera's orthographic size widens the border, so zooming out keeps more land: 15
        // with a size of 5 gives 20.
        const float limit = maxDistanceCulling + cam->orthographicSize;
        const engine::Vector3 at = body->transform()->position();
        for (const auto& chunk : chunks) {
            if (!chunk) continue;
            const engine::Vector3 p = chunk->transform()->position();
            // Height is left out, so only distance over the ground counts.
            const float dx = p.x - at.x, dz = p.z - at.z;
            const bool near = std::sqrt(dx * dx + dz * dz) <= limit;
            if (chunk->activeSelf() != near) chunk->SetActive(near);
        }
        return;
    }
    for (const auto& chunk : chunks)
        if (chunk && !chunk->activeSelf()) chunk->SetActive(true);
}

}  // namespace vandoria
