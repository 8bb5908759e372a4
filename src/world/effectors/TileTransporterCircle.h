#pragma once
// The moving platform: shuttles between `origin` and `destiny` at 1 unit per second with a
// 3 s stop at each end and halts over the companion; the companion that steps on rides it
// until the child taps while it stands at an end.
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileTransporterCircle : public engine::Behaviour {
public:
    static constexpr float END_STOP = 3.0f;
    static constexpr float REBOARD_GUARD = 2.0f;

    bool enableCarve = false;
    engine::Vector3 carvePos;
    engine::Ref<engine::GameObject> carve;
    engine::Vector3 destiny;  // side record des, in the parent's space
    engine::Vector3 origin;
    engine::Vector3 currentDestiny;
    float speed = 1.0f;
    bool arrived = true;
    bool goToOrigin = false, goToDestiny = false;
    float step = 0.0f;
    bool touchingCompanionBelow = false;
    engine::Vector3 sphereBelowPosition;
    float sphereBelowRadius = 0.2f;
    engine::Vector3 collisionNode;
    float collisionRadius = 0.4f;
    bool isTraveling = false;
    float timeBeforeRenable = 0.0f;

    // Called each time it is enabled: the trip toward `destiny` after the end stop.
    void OnEnable() override;
    // Called before the first frame: the ends, the carve object, the first trip.
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
    engine::Routine GoToDestiny();
    engine::Routine GoToOrigin();
    // Moving between the ends (not standing at one).
    bool moving() const { return !arrived; }
};

}  // namespace vandoria
