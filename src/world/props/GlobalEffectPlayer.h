#pragma once
// The general form of the cannon: a tap plays every listed particle system and the object's
// animation clip, and the body recoils on the same spring (PropRecoil).
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class GlobalEffectPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> parentObject;
    std::vector<engine::Ref<engine::ParticleSystem>> particlesToPlay;
    engine::AnimationClipPtr animationToPlay;
    engine::Vector3 velocityStart;
    engine::Vector3 initialPos, newPos, posMultiplier;
    bool startAnimation = false;
    engine::Ref<engine::Animation> m_animation;

    // Called when the object wakes: its animation component.
    void Awake() override;
    // Called before the first frame: the recoil points, then the clip as the default one.
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    engine::Routine AnimationBack();
    engine::Routine AnimationForward();
};

}  // namespace vandoria
