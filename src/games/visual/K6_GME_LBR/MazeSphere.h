#pragma once
// The tilt maze ball's sounds: a knock on a side hit, louder the faster, and a rolling hum
// while it touches something, louder with its speed.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class MazeSphere : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> hitFx, rollFx;
    float minMagSound = 2.0f;
    float rollFxVolume = 0.5f;
    float hitFxVolume = 0.5f;
    float hitFac = 0.3f;
    float velFac = 0.3f;
    int collc = 0;
    engine::Vector3 ln, lp;  // normal and point of the last side hit, board-local

    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    void Update() override;
    // The hit volume of a side hit at `speed`, 0 when it gives no knock; stores the hit.
    float SideHit(const engine::Vector3& point, const engine::Vector3& normal, float speed);
};

}  // namespace vandoria
