#pragma once
// A car of the town, added by its spawner: it drives along its corner's forward axis at
// every physics step, keeps its lane, turns at corners, slows and speeds up at speed marks,
// waits at stop lines while their light is green, queues behind the car ahead and brakes
// for the companion and for pets.
#include <array>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "util/scene/TileTrafficLightpost.h"

namespace vandoria {

class CarTrafficCornerController;
class CarTrafficSpeedControl;

class CarInTheCity : public engine::Behaviour {
public:
    static constexpr const char* ENGINE_CLIP = "Sounds/Effects/vehicle_engine_1";
    static constexpr const char* BREAK_CLIP = "Sounds/Effects/vehicle_break_1";
    static constexpr float HEIGHT = 2.0f;
    static constexpr float FOLLOW_RELEASE = 5.0f;
    static constexpr float FOLLOW_CLOSE = 3.5f;

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> transform_;
    float speed = 15.0f;
    float currentSpeed = 0.0f;
    float maxSpeed = 0.0f;
    std::array<engine::Ref<engine::Transform>, 4> wheels;
    engine::Vector3 wheelRotation;
    engine::Ref<TileTrafficLightpost> trafficLightpost;
    int trafficLightpostChangeEvent = 0;  // the listener's id on that light
    engine::Ref<CarTrafficSpeedControl> lastTrafficSpeedControl;
    engine::Ref<CarInTheCity> behindOtherCar;
    engine::AudioClipPtr engineSound, breakSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Vector3 BREAK_IMPULSE{100000.0f, 0.0f, 0.0f};
    bool stoppedByCitizen = false;
    bool stoppedByPet = false;
    bool overAvoidArea = false;
    bool moving = true;
    const void* speedControlId = nullptr;  // identity of the last speed mark applied
    bool straight = true;
    std::function<void()> onDestroyEvent;
    engine::Coroutine speedControl;
    bool handlingCornerRotation = false;

    // Called before the first frame: body, obstacle, parts, sounds, triggers; kinematic 1 s later.
    void Start() override;
    engine::Routine StartRoutine();
    // Every physics step: height, follow link, wheels, drive, facing.
    void FixedUpdate() override;
    // After every frame: lane keeping while straight.
    void LateUpdate() override;
    void OnDestroy() override;
    // Called when its land comes back after culling (which stops routines): a turn or a
    // speed change cut short goes on, and the body is kinematic.
    void OnEnable() override;

    void ValidateIfMove();
    void Move();
    void Stop();
    // Brakes for the companion or a pet: torque, brake sound, a 0.2 s stop.
    void Break();
    void SetSpeed(float speedValue, float duration);
    engine::Routine SetSpeedRoutine(float speedValue, float duration);
    void SetLightpost(TileTrafficLightpost* light);
    void TrafficLightListener();
    void HandleShortDistanceTriggerEnter(engine::Collider& other);
    void HandleLargeDistanceTriggerEnter(engine::Collider& other);
    void HandleLargeDistanceTriggerExit(engine::Collider& other);
    engine::Routine CornerRotation(engine::Ref<CarTrafficCornerController> pointA);

    CarTrafficCornerController* ParentCorner() const;

private:
    void StopListening();
    bool begun_ = false;
    engine::Ref<CarTrafficCornerController> turnFrom_;
    float turnD0_ = 0.0f;  // the turn's first distance to the next corner's line
    bool ramping_ = false;
    float rampTarget_ = 0.0f, rampDuration_ = 0.0f;
};

}  // namespace vandoria
