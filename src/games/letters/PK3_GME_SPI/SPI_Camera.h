#pragma once
// The spiral runner's camera holder: follows the rider as its child, or stays where it is.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class SPI_Camera : public engine::Behaviour {
public:
    static inline SPI_Camera* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Becomes the target's child at the offset (Euler degrees for the turn).
    void Initialize(engine::GameObject* target, const engine::Vector3& offPos, const engine::Vector3& offRot);
    // Stays where it is.
    void Release();
};

}  // namespace vandoria
