#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CompanionWorldCore;

// The companion's contacts: a fall into a water pool (a short ray down at each physics
// step) and what the small sphere around it touches once per frame: pools, citizens, ice.
class CompanionWorldEvents : public engine::Behaviour {
public:
    static inline const std::string TAG_WATER_POOL = "TileWaterPool";
    static inline const std::string TAG_CITIZEN = "Citizen";
    static inline const std::string TAG_ICE = "TileIce";
    static constexpr float FALL_RAY_LENGTH = 1.0f;
    static constexpr float SPHERE_LIFT = 0.2f;
    static constexpr float SPLASH_DROP = 0.2f;
    static constexpr float SPLASH_INTERVAL = 3.0f;
    static constexpr float ICE_ACCELERATION = 0.05f;
    static constexpr float ICE_SPEED = 2.0f;

    engine::Ref<engine::ParticleSystem> waterSplash;  // scene
    engine::Vector3 origin;
    float radius = 0.6f;
    float areaWaterDelay = 0.0f;
    bool isAgentModifierActive = false;  // on ice until the companion leaves it

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    CompanionWorldCore* core() const;
    bool IsOwn(const engine::Component* c) const;
};

}  // namespace vandoria
