/*
 * Records where each balloon stands at start, knocks them away on "Explosion" and puts them back
 * after a delay. The two lists run in parallel, so index i must mean the same balloon in both.
 */
#include "world/effectors/TileBaloon.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(TileBaloon);

void TileBaloon::Start() {
    if (baloons.empty())
        for (engine::Rigidbody* rb : GetComponentsInChildren<engine::Rigidbody>()) baloons.emplace_back(rb);
    positions.clear();
    // A missing balloon still gets a zero entry, which keeps the later indexes aligned; Restore
    // skips it.
    for (const auto& b : baloons) positions.push_back(b ? b->transform()->position() : engine::Vector3());
}

void TileBaloon::OnMessage(const std::string& name, const std::any&) {
    if (name == "Explosion") Explosion();
}

void TileBaloon::Explosion() {
    ++explosions;
    const engine::Vector3 ways[4] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
    for (const auto& b : baloons)
        if (b) b->AddForce(ways[engine::Random::Range(0, 4)] * PUSH, engine::ForceMode::Impulse);
    StartCoroutine(Restore());
}

engine::Routine TileBaloon::Restore() {
    co_await engine::Wait::Seconds(RESTORE_SECONDS);
    for (size_t i = 0; i < baloons.size() && i < positions.size(); ++i) {
        engine::Rigidbody* b = baloons[i].get();
        if (!b) continue;
        // Kinematic during the move, so that physics does not drive the body while it is being
        // placed. Rotation is not restored.
        b->isKinematic = true;
        b->transform()->SetPosition(positions[i]);
        b->SetVelocity(engine::Vector3());
        b->isKinematic = false;
    }
}

}  // namespace vandoria
