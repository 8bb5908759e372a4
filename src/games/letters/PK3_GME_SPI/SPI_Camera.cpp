/*
 * Switches the camera between riding on a target at a local offset and standing free in the world,
 * by changing its parent.
 */
#include "games/letters/PK3_GME_SPI/SPI_Camera.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SPI_Camera);

void SPI_Camera::Awake() { instance = this; }

void SPI_Camera::OnDestroy() {
    // A newer camera may hold the slot by now, and its entry must survive.
    if (instance == this) instance = nullptr;
}

void SPI_Camera::Initialize(engine::GameObject* target, const engine::Vector3& offPos, const engine::Vector3& offRot) {
    if (!target) return;
    transform()->SetParent(target->transform(), false);
    transform()->localScale = engine::Vector3::one();
    transform()->localPosition = offPos;
    transform()->SetLocalEulerAngles(offRot);
}

void SPI_Camera::Release() {
    // Passing true keeps the world pose, so the view doesn't jump; Initialize passes false because
    // it sets the local pose itself.
    if (transform()->parent()) transform()->SetParent(nullptr, true);
}

}  // namespace vandoria
