#pragma once
// A teleporter gate: a ray along its forward axis (backward only when the forward one hits
// nothing) finds the companion; the gate walks it in, hides it, and brings it out of the
// gate whose `ID` is `destinationID`, on the far side.
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileTeleporter : public engine::Behaviour {
public:
    static constexpr float ARRIVAL_DROP = 0.5f;
    static constexpr float COOL_DOWN = 2.0f;

    bool active = true;  // takes the companion; an inactive gate is switched off
    int ID = 0;
    int destinationID = 0;
    bool coreTransporter = false;
    engine::Ref<engine::Transform> rotationWarp;
    engine::Ref<engine::ParticleSystem> particlesEnter, particlesWarpStart, particlesWarpEnd;
    float waitAfterTeleport = 0.0f;  // game time before which the gate ignores the companion
    bool fromFront = false;
    float distanceToCompanion = 0.5f;
    bool isEntering = false;
    float warpRotationSpeed = 10.0f;
    std::string landLocation;

    // Called when created: an ID of 0 becomes the object's own; an inactive gate switches
    // its object off.
    void Awake() override;
    // Called before the first frame: remembers its land and detaches to the world root.
    void Start() override;
    // Each physics step: the spin, then (idle and past the cool-down) the rays.
    void FixedUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Enter(bool front);
    void Done();
    engine::Routine TeleporterAnimation();
    // The arrival point: the gate's position 0.5 lower (the argument changes nothing).
    engine::Vector3 GetDestination(bool walkToOutside) const;
    bool GetCore() const { return coreTransporter; }
    // Walks the companion out: behind the gate when `front`, in front of it otherwise.
    void OutsideWalk(bool front);
};

}  // namespace vandoria
