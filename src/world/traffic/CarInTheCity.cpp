/*
 * Drives a car by writing its transform at each physics step, while trigger handlers and
 * coroutines decide its speed and heading. The parent transform is the corner whose street the car
 * is on: it gives the heading, the lane line at local x = 0 and the list of marks that apply.
 * Reasons to stand are kept as flags, and ValidateIfMove weighs them before the car sets off
 * again. Speed changes go through SetSpeed, except that a close car ahead overrides currentSpeed
 * directly. A turn moves the car under the next corner and suspends lane keeping until it is done.
 */
#include "world/traffic/CarInTheCity.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/AudioManager.h"
#include "world/traffic/CarDistanceTriggers.h"
#include "world/traffic/CarTrafficCornerController.h"
#include "world/traffic/CarTrafficSpeedControl.h"
#include "world/traffic/TrafficLightpostStopTrigger.h"

namespace vandoria {

ENGINE_COPYABLE(CarInTheCity);

using engine::Quaternion;
using engine::Vector3;

namespace {

// Removes each "(Clone)", so "Car(Clone)(Clone)" becomes "Car", the name that the child paths in
// StartRoutine begin with.
std::string BaseName(std::string name) {
    const std::string suffix = "(Clone)";
    for (size_t at; (at = name.find(suffix)) != std::string::npos;) name.erase(at, suffix.size());
    return name;
}

}  // namespace

CarTrafficCornerController* CarInTheCity::ParentCorner() const {
    engine::Transform* p = transform()->parent();
    return p ? p->GetComponent<CarTrafficCornerController>() : nullptr;
}

void CarInTheCity::Start() {
    begun_ = true;
    StartCoroutine(StartRoutine());
}

void CarInTheCity::OnEnable() {
    if (!begun_) return;
    // The start routine may have been cut off during its one-second wait, before it made the body
    // kinematic.
    if (rb && !rb->isKinematic) rb->isKinematic = true;
    if (handlingCornerRotation && turnFrom_) {
        handlingCornerRotation = false;
        StartCoroutine(CornerRotation(turnFrom_));
    }
    // The ramp starts over from the present currentSpeed with its full duration.
    if (ramping_) SetSpeed(rampTarget_, rampDuration_);
}

engine::Routine CarInTheCity::StartRoutine() {
    rb = GetComponent<engine::Rigidbody>();
    if (!rb) {
        auto* body = gameObject()->AddComponent<engine::Rigidbody>();
        body->mass = 1000.0f;
        body->angularDrag = 10.0f;
        body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
        rb = body;
    }
    // The companion's paths go around a car, moving or not.
    auto* obstacle = gameObject()->AddComponent<engine::NavMeshObstacle>();
    obstacle->shape = engine::NavMeshObstacleShape::Box;
    obstacle->size = Vector3(1, 1, 3);
    obstacle->carveOnlyStationary = false;
    obstacle->carving = true;

    transform_ = transform();
    const std::string base = BaseName(gameObject()->name);
    // The top speed and the wheel turn are both derived from `speed` here, so `speed` must be set
    // before the car starts.
    currentSpeed = maxSpeed = speed;
    for (int i = 0; i < 4; ++i) wheels[i] = transform()->Find(base + "/car_wheels/car_wheel_" + std::to_string(i + 1));
    wheelRotation = Vector3(speed * 360.0f, 0, 0);
    // This tag is what the long trigger of a following car looks for.
    if (engine::Transform* chasis = transform()->Find(base + "/car_chasis")) chasis->gameObject()->tag = "Vehicle";

    engineSound = engine::LoadAudioClip(ENGINE_CLIP);
    breakSound = engine::LoadAudioClip(BREAK_CLIP);
    auto* src = gameObject()->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    src->loop = true;
    src->clip = engineSound;
    src->spatialBlend = 1.0f;
    src->maxDistance = 750.0f;
    src->Play();
    audioSource = src;

    for (auto* t : GetComponentsInChildren<CarShortDistanceTrigger>(true)) t->carScr = this;
    for (auto* t : GetComponentsInChildren<CarLargeDistanceTrigger>(true)) t->carScr = this;

    co_await engine::Wait::Seconds(1.0f);
    if (rb) rb->isKinematic = true;
}

void CarInTheCity::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    const Vector3 p = t->position();
    t->SetPosition(Vector3(p.x, HEIGHT, p.z));

    // The link is cleared before ValidateIfMove because Move starts no ramp while a car is ahead.
    // Between 3.5 and 5 units the link stays but the speed is left alone, which keeps the car from
    // switching back and forth at one distance.
    if (behindOtherCar && Vector3::Distance(t->position(), behindOtherCar->transform()->position()) > FOLLOW_RELEASE) {
        behindOtherCar = nullptr;
        ValidateIfMove();
    }
    if (behindOtherCar && !stoppedByCitizen && !stoppedByPet &&
        Vector3::Distance(t->position(), behindOtherCar->transform()->position()) < FOLLOW_CLOSE)
        currentSpeed = behindOtherCar->moving ? behindOtherCar->currentSpeed : 0.0f;

    if (currentSpeed != 0.0f) {
        // wheelRotation is for full speed, so it is scaled by the share driven: with speed 15 it
        // is 5400 degrees a second, and at 7.5 the wheels turn at 2700.
        const float share = speed != 0.0f ? currentSpeed / speed : 0.0f;
        for (auto& w : wheels)
            if (w) w->Rotate(wheelRotation * (step * share), engine::Transform::Space::Self);
        t->SetPosition(t->position() + t->forward() * (currentSpeed * step));
        if (straight)
            if (engine::Transform* corner = t->parent())
                t->SetRotation(Quaternion::Slerp(t->rotation(), corner->rotation(), step * 4.0f));
    }
    // This x is a quaternion component, not an angle in degrees; for a pure pitch 0.125 means
    // about 14 degrees.
    if (rb && std::fabs(t->rotation().x) > 0.125f) rb->SetAngularVelocity(Vector3());
}

void CarInTheCity::LateUpdate() {
    if (!straight || !transform()->parent()) return;
    const Vector3 local = transform()->localPosition;
    // Local x is the distance from the lane line. An offset of 2 becomes 1.9 after a frame of 0.05
    // s, and the limit of 1 keeps a very long frame from throwing the car past the line.
    const float share = std::min(engine::Time::deltaTime(), 1.0f);
    transform()->localPosition = Vector3(local.x - local.x * share, local.y, local.z);
}

void CarInTheCity::OnDestroy() {
    StopListening();
    if (onDestroyEvent) onDestroyEvent();
}

// A green light holds the car here. Callers must clear their own stop flag or light first, or the
// car stays where it is.
void CarInTheCity::ValidateIfMove() {
    if (stoppedByCitizen || stoppedByPet) return;
    if (trafficLightpost && trafficLightpost->IsGreen() && !overAvoidArea) return;
    Move();
}

void CarInTheCity::Move() {
    moving = true;
    // Behind another car only the flag is set; FixedUpdate then takes the speed from the car
    // ahead.
    if (!behindOtherCar) SetSpeed(maxSpeed, 1.0f);
}

void CarInTheCity::Stop() {
    moving = false;
    SetSpeed(0.0f, 0.2f);
}

void CarInTheCity::Break() {
    // A car already standing gets no second push or brake sound. At 7.5 of 15 the torque is half
    // of BREAK_IMPULSE, and a negative `speed` reverses it.
    if (moving) {
        if (rb) {
            const float share = speed != 0.0f ? currentSpeed / speed : 0.0f;
            rb->AddTorque(BREAK_IMPULSE * (speed > 0.0f ? share : -share));
        }
        if (breakSound) {
            if (AudioManager::instance)
                AudioManager::instance->PlayClip(breakSound);
            else if (audioSource)
                audioSource->PlayOneShot(breakSound);
        }
    }
    Stop();
}

void CarInTheCity::SetSpeed(float speedValue, float duration) {
    // Stored before the routine starts, so that a ramp finishing in its first pass can clear the
    // flag, and OnEnable can repeat one that was cut short. The previous ramp is stopped because
    // two would both write currentSpeed.
    ramping_ = true;
    rampTarget_ = speedValue;
    rampDuration_ = duration;
    StopCoroutine(speedControl);
    speedControl = StartCoroutine(SetSpeedRoutine(speedValue, duration));
}

engine::Routine CarInTheCity::SetSpeedRoutine(float speedValue, float duration) {
    const float start = currentSpeed;
    float t = 0.0f;
    for (;;) {
        // A duration of zero or less reaches the target in the first pass, without dividing by
        // zero.
        t += duration > 0.0f ? engine::Time::fixedDeltaTime() / duration : 1.0f;
        // Held at 1 so the ramp ends on the asked speed whatever the step's rounding.
        const float eased = std::clamp(std::sin(std::min(t, 1.0f) * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
        // The sine makes the change quick at first and gentle at the end: braking from 15 to 0,
        // the speed is already about 4.4 at t = 0.5.
        currentSpeed = start + eased * (speedValue - start);
        if (t >= 1.0f) {
            ramping_ = false;
            co_return;
        }
        co_await engine::Wait::Frame();
    }
}

// Must run while trafficLightpost still holds the old light, since the id belongs to that light.
// An id of 0 means that no listener is registered.
void CarInTheCity::StopListening() {
    if (trafficLightpost && trafficLightpostChangeEvent)
        trafficLightpost->lightsChangeEvent.RemoveListener(trafficLightpostChangeEvent);
    trafficLightpostChangeEvent = 0;
}

void CarInTheCity::SetLightpost(TileTrafficLightpost* light) {
    StopListening();
    trafficLightpost = light;
    if (!light) return;
    // The listener holds a Ref and tests it, so a light that outlives the car does not call into a
    // destroyed object.
    engine::Ref<CarInTheCity> self(this);
    trafficLightpostChangeEvent = light->lightsChangeEvent.AddListener([self] {
        if (self) self->TrafficLightListener();
    });
}

void CarInTheCity::TrafficLightListener() {
    // Only a change away from green matters here; the stop line itself halts a car that arrives on
    // green.
    if (trafficLightpost && !trafficLightpost->IsGreen()) ValidateIfMove();
}

void CarInTheCity::HandleShortDistanceTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    CarTrafficCornerController* parent = ParentCorner();
    if (go->CompareTag("AVOID")) {
        if (!stoppedByCitizen && !stoppedByPet) {
            Move();
            overAvoidArea = true;
        }
    } else if (go->CompareTag("StreetLightpostValidator")) {
        auto* line = go->GetComponent<TrafficLightpostStopTrigger>();
        TileTrafficLightpost* light = line ? line->trafficLightPost.get() : nullptr;
        // The line must be on the route of the car's present corner, so lines meant for other
        // streets are ignored, and a light already held is not registered twice.
        if (light && light != trafficLightpost.get() && parent &&
            CarTrafficCornerController::Holds(parent->routeLightpostValidator, go)) {
            SetLightpost(light);
            if (light->IsGreen()) {
                moving = false;
                SetSpeed(0.0f, 0.2f);
            }
        }
    } else if (go->CompareTag("StreetCorner")) {
        auto* corner = go->GetComponentInParent<CarTrafficCornerController>();
        if (corner && parent && (corner == parent || parent->HasRouteCorner(corner)) && !handlingCornerRotation)
            StartCoroutine(CornerRotation(corner));
    } else if (go->CompareTag("StreetSpeedControl")) {
        auto* mark = go->GetComponent<CarTrafficSpeedControl>();
        if (!mark) return;
        lastTrafficSpeedControl = mark;
        // Meeting the same mark again in succession changes nothing. A lower limit is stored even
        // while the car stands, so that Move later ramps to it.
        if (parent && parent->HasSpeedControl(mark) && speedControlId != mark) {
            speedControlId = mark;
            if (mark->type == TrafficSpeedControl::ACCELERATOR) {
                maxSpeed = speed;
                SetSpeed(speed, 4.0f);
            } else {
                maxSpeed = mark->maxSpeed;
                if (moving) SetSpeed(mark->maxSpeed, 0.5f);
            }
        }
    } else if (go->CompareTag("StreetLightpostInvalidator")) {
        // Past this mark the light no longer concerns the car. It is forgotten before
        // ValidateIfMove, which would otherwise still obey its green.
        if (trafficLightpost && parent && CarTrafficCornerController::Holds(parent->routeLightpostInvalidator, go)) {
            StopListening();
            trafficLightpost = nullptr;
            ValidateIfMove();
        }
    }
}

void CarInTheCity::HandleLargeDistanceTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag("COMPANION")) {
        engine::Debug::Log("Collision with Companion");
        Break();
        stoppedByCitizen = true;
    } else if (go->CompareTag("PetObject")) {
        Break();
        stoppedByPet = true;
    } else if (go->CompareTag("Vehicle") && !stoppedByCitizen && !stoppedByPet) {
        engine::Rigidbody* body = other.attachedRigidbody();
        auto* car = body ? body->GetComponent<CarInTheCity>() : nullptr;
        if (!car || car == this) return;
        CarTrafficCornerController* parent = ParentCorner();
        CarTrafficCornerController* theirs = car->ParentCorner();
        // Only a car on the same corner's street or the next one's is followed, so crossing
        // traffic does not form a queue.
        if (theirs && (theirs == parent || (parent && theirs == parent->nextCorner.get()))) behindOtherCar = car;
    }
}

void CarInTheCity::HandleLargeDistanceTriggerExit(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag("COMPANION")) {
        // Dropping the link lets Move ramp up at once. If the other stop flag is still set,
        // ValidateIfMove keeps the car standing.
        behindOtherCar = nullptr;
        stoppedByCitizen = false;
        ValidateIfMove();
    } else if (go->CompareTag("PetObject")) {
        behindOtherCar = nullptr;
        stoppedByPet = false;
        ValidateIfMove();
    }
}

engine::Routine CarInTheCity::CornerRotation(engine::Ref<CarTrafficCornerController> pointA) {
    if (!pointA || !pointA->nextCorner) co_return;
    straight = false;
    handlingCornerRotation = true;
    turnFrom_ = pointA;
    engine::Ref<CarTrafficCornerController> pointB = pointA->nextCorner;
    // A turn cut short keeps its first distance. If it began at 10 and stopped at 4, measuring
    // afresh would give 1 - 4/4 = 0 and swing the car back to its old heading.
    const bool resumed = transform()->parent() == pointB->transform() && turnD0_ != 0.0f;
    // The world pose is kept, so local x becomes the distance still to go to the next corner's
    // line.
    transform()->SetParent(pointB->transform(), true);
    const float d0 = resumed ? turnD0_ : Vector3(transform()->localPosition).x;
    turnD0_ = d0;
    for (;;) {
        // Either corner may be destroyed while the routine waits, so both are tested on each pass.
        if (!pointA || !pointB) break;
        const float x = Vector3(transform()->localPosition).x;
        // Also keeps d0 from being zero in the division below. FixedUpdate drives the car on,
        // which shrinks x: from 10 down to 4 the heading is 0.6 of the way round.
        if (std::fabs(x) <= 0.2f) break;
        transform()->SetRotation(
            Quaternion::Slerp(pointA->transform()->rotation(), pointB->transform()->rotation(), 1.0f - x / d0));
        co_await engine::Wait::FixedStep();
    }
    // Hands the steering back to FixedUpdate and LateUpdate, which remove the remaining angle and
    // offset.
    straight = true;
    handlingCornerRotation = false;
    turnD0_ = 0.0f;
}

}  // namespace vandoria
