#pragma once
// How a party guest moves while its animator plays a state: a hop and sway for "dance", a
// bend to the floor for "grab_from_ground", a droop for "sad", two jumps with the arms up for
// "celebrate", the right arm raised while "right_hand_up" is set, a bob while its movement
// walks, and slow breathing otherwise. It moves the guest's "companion_container" and its
// hands; the guest's root, which the game walks and turns, is left alone.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class PartyGuestMotion : public engine::Behaviour {
public:
    float height = 1.0f;  // the guest's height; motions are measured in it

    // Called before the first frame: the moved nodes and their rest poses.
    void Start() override;
    // Every frame: the pose of the animator's current state.
    void Update() override;

    // The pose at `seconds` into `state` (the state's name), for tests and the frame.
    struct Pose {
        engine::Vector3 offset;  // of the body, local
        engine::Vector3 euler;   // of the body, local degrees
        float leftHandUp = 0, rightHandUp = 0;  // 0 at rest, 1 raised over the head
    };
    Pose PoseOf(const std::string& state, float seconds, float stateLength, bool walking, bool rightHandUp) const;

private:
    engine::Ref<engine::Transform> body_, leftHand_, rightHand_;
    engine::Vector3 leftRest_, rightRest_;
    float clock_ = 0;
    bool started_ = false;
};

}  // namespace vandoria
