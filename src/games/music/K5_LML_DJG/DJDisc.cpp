/*
 * Spins a disc while it is enabled and, when told to go, shrinks it to nothing before destroying
 * its object.
 */
#include "games/music/K5_LML_DJG/DJDisc.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(DJDisc);

void DJDisc::Update() { transform()->Rotate(rotation * engine::Time::deltaTime()); }

void DJDisc::Destroy() { StartCoroutine(AnimateScaleDown()); }

engine::Routine DJDisc::AnimateScaleDown() {
    const engine::Vector3 start = transform()->localScale;
    float u = 0.0f;
    while (u < 1.0f) {
        // The minimum makes the last scale exactly zero; at 0.1 s a frame u runs 0.4, 0.8, 1.
        u = std::min(1.0f, u + 4.0f * engine::Time::deltaTime());
        transform()->localScale = start * (1.0f - u);
        co_await engine::Wait::Frame();
    }
    engine::Destroy(gameObject());
}

}  // namespace vandoria
