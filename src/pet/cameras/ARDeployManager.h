#pragma once
// Touches on AR objects (tagged "ARObject"): a touch that moves on one for a second is
// allowed to move it; the touch's end clears everything. Nothing is moved here.
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class PetsManager;

class ARDeployManager : public engine::Behaviour {
public:
    static constexpr float TIME_TO_MOVE = 1.0f;
    static constexpr const char* AR_TAG = "ARObject";

    engine::Ref<engine::GameObject> containerAR, floor, AnchorStage, panelFinder, _previousAnchor;
    engine::Ref<PetsManager> petsManager;
    engine::Touch touch;
    bool touchedARObject = false;
    engine::Ray ray;
    engine::RaycastHit hitPoint;
    engine::Coroutine coTimeToMove;
    bool movingObject = false;
    bool enableToMove = false;
    float tS = 0.0f;

    // Called before the first update: the stage anchor is required and hidden.
    void Start() override;
    // Called every frame in AR mode with a touch.
    void Update() override;

    engine::Routine CountTimeMoving();
    void StopTimeToMove();
    void Move() {}
    void SetPositionContainerAR() {}
    void RotateToLookCamera(engine::GameObject* obj);

private:
    bool ready_ = false;
};

}  // namespace vandoria
