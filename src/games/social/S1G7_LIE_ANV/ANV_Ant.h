#pragma once
// One ant of the pool: walks its path of waypoints to the anthill carrying its leaf, stands
// while the leaf is held, and at the path's end goes back to the pool (or, its bad leaf
// pulled away, stays where it stopped).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vandoria {

class ANV_Leaf;

class ANV_Ant : public engine::Behaviour {
public:
    // Where the leaf rides, from the ant.
    static inline const engine::Vector3 LEAF_OFFSET{0.0f, 1.0f, -1.0f};
    // Seconds the ant takes to turn toward the way it goes.
    static constexpr float TURN_SECONDS = 2.0f;

    std::vector<engine::Ref<engine::Transform>> path;
    engine::Ref<engine::Animator> anim;
    float speed = 0.0f;
    engine::Ref<ANV_Leaf> leaf;  // set in the template
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioWalk, audioStop;
    std::shared_ptr<engine::PathTween> tween;  // the one walk at a time

    // Called when created: its controller and source, the leaf set free, the game's clips.
    void Awake() override;
    // Every frame: the leaf rides or is held, the walk pauses with it, the steps sound.
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // A new path and speed, the leaf reset, a new pitch.
    void Init();
    // Onto the first waypoint and along the path.
    void Walk();
    void Tween();
    // The path's end: back to the pool, or standing with no leaf.
    void Complete();
    // Ends the walk under way, if any.
    void KillTween();

private:
    engine::Vector3 lastPosition_;
};

}  // namespace vandoria
