#pragma once
// The goal marker of one citizen of the good-citizen city: a totem that floats and turns
// slowly until its activator arrives, then reports once, spins up, rises, glows and goes.
// An activator is matched by name (the three wheelchairs share one); a totem without an
// activator ignores every contact.
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TotemController : public engine::Behaviour {
public:
    static constexpr float FLOAT_RANGE = 0.25f;
    static constexpr float FLOAT_SPEED = 0.125f;
    static constexpr float TURN_SPEED = 45.0f;

    std::function<void()> actionOnTriggerEnter;
    engine::Ref<engine::GameObject> activator;
    engine::Ref<engine::Transform> totem;
    engine::Ref<engine::Light> totemLight;
    engine::Vector3 initialPos;
    float yMin = 0.0f, yMax = 0.0f;
    engine::Ref<engine::BoxCollider> col;
    float direction = 1.0f;
    bool totemActivated = false;

    // Called when created: the trigger box of its own object.
    void Awake() override;
    // Called before the first frame: the floating limits around the body's height.
    void Start() override;
    // Every frame until reached: turns and floats.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetColliderValues(float size_x, float size_y, float size_z, float center_x, float center_y, float center_z);
    // The floating body becomes solid.
    void CollideWithTotem();
    // Spins up, rises and glows for 2 s, then the totem is gone.
    engine::Routine ActivateTotem();
};

}  // namespace vandoria
