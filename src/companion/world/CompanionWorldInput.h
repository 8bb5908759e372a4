#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CompanionWorldCore;

// Taps (or clicks) on the world: a ray through the world camera, dispatched by the tag of
// what it hits: water gets "Interaction", the hint balloon starts the hint tour, anything
// else is a walking destination. Three quick taps make the companion run.
class CompanionWorldInput : public engine::Behaviour {
public:
    static inline const std::string TAG_WATER = "TileWater";
    static inline const std::string TAG_WATER_POOL = "TileWaterPool";
    static inline const std::string TAG_HINT_BALLOON = "HintBaloon";
    static constexpr float TRIPLE_TOUCH_SECONDS = 0.3f;
    static constexpr float RUN_SPEED = 2.0f;
    static constexpr float BOAT_SHORE_DISTANCE = 2.0f;
    static constexpr float MARKER_LIFT = 0.15f;

    int touchableMasks = engine::Physics::DefaultRaycastLayers;  // scene
    engine::Ref<engine::ParticleSystem> groundIconIndicator;     // scene
    bool touched = false;
    engine::Vector3 touchPosition;
    engine::Vector3 touchPositionWater;
    bool inputDisabled = false;
    int tripleTouch = 0;
    float touchTime = 0.0f;

    void Update() override { GetUserWorldTouch(); }
    void GetUserWorldTouch();
    void MoveAgentByTouch(const engine::RaycastHit& hit);
    void ShowGroundIndicator(const engine::RaycastHit& hit);
    // Taps no longer move the companion, for the rest of the scene.
    void DisableInput() { inputDisabled = true; }

private:
    CompanionWorldCore* core() const;
};

}  // namespace vandoria
