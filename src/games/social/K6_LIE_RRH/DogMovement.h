#pragma once
// The lost dog of the good-citizen city: roams around its target, switching at random
// between running, sniffing and walking (never the same twice in a row), now and then
// resting (never twice in a row) and barking. Once its helper touches it, it follows the
// helper closely. It moves by its speed times the fixed step once a rendered frame.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class DogMovement : public engine::Behaviour {
public:
    static inline const std::array<std::string, 3> movementAnimations{"run", "sniff", "walk"};
    static inline const std::string BARK_BUNDLE = "sounds/characters/dog";
    static inline const std::string BARK_FOLDER = "AssetBundle/Experiences/Models/dog/Sounds/";

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> t;
    engine::Ref<engine::Transform> target;
    engine::Vector3 targetAreaPoint;
    float movementArea = 1.5f;
    bool followTarget = false;
    engine::Ref<engine::Transform> targetMovementPositionForDebug;
    engine::Vector3 direction;
    engine::Ref<engine::Animator> animatr;
    engine::Ref<engine::AudioSource> audioSrc;
    std::array<float, 3> speedByAnimations{2.0f, 0.5f, 1.0f};
    float currentSpeed = 0.0f;
    int animationIndex = 0;
    std::vector<engine::AudioClipPtr> barkClips;
    bool randomTargets = false;
    std::vector<engine::Ref<engine::Transform>> targets;
    bool randomIdle = false, randomSleep = false;
    bool randomIdleOrSleep = false;

    // Called when created: its own parts and the barks.
    void Awake() override;
    // Called before the first frame: a first point and the animation routine.
    void Start() override;
    // Every frame while following: a new point when there, turning toward it.
    void Update() override;
    // After the frame's updates: one step of the fixed size toward the point.
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision& c) override;

    void UpdateTargetPosition();
    void FollowTarget(engine::Transform* newTarget);
    void FollowHelper(engine::Transform* helper, float area);
    // One movement cycle or rest, then a fresh routine.
    engine::Routine Animation();

private:
    void Bump(engine::GameObject* other);
};

}  // namespace vandoria
