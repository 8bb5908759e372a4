#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "activity/host/CompanionVoice.h"
#include "companion/expressions/BodyRotations.h"
#include "companion/eyes/EyeLook.h"
#include "companion/voice/Speak.h"

namespace vandoria {

// The companion's voice, expressions and eyes: the one way the rest of the game makes a
// companion model talk, emote and look. Each expression fires one animator parameter
// unless the base layer already plays the matching state, then eases the pupils.
class CompanionBehavior : public engine::Behaviour, public CompanionVoice {
public:
    engine::Ref<engine::Animator> animator;        // taken when created
    engine::Ref<Speak> speak;                      // taken when created
    std::vector<engine::Ref<EyeLook>> eyes;        // collected before the first frame
    engine::Ref<BodyRotations> bodyRotations;      // scene
    std::vector<engine::MaterialPtr> eyePupils;    // collected with the eyes
    engine::Ref<engine::GameObject> targetToLook;  // made when created, at the root
    bool eyesInitialized = false;

    static constexpr float NORMAL_PUPIL_SIZE = 1.2f;
    static constexpr float MIOTIC_PUPIL_SIZE = 1.08f;
    static inline const std::string PUPIL_MATERIAL = "cc_body_eye_pupile (Instance)";

    // Called when created: takes the animator and Speak of the object and makes the
    // "targetToLook" object at the scene root.
    void Awake() override;
    // Called before the first frame: collects the eyes and pupils.
    void Start() override;
    void InitValues();

    // Speech: `Say` replaces what is being said and returns at once; a null clip silences.
    void Say(const engine::AudioClipPtr& audioClip) override;
    bool IsSpeaking() const override;
    // Length of the last clip said (also after it ended); 0 before anything was said.
    float GetClipToSayLength() const override;
    void Silence();

    // Expressions.
    void SayHello();
    void Celebrate();
    void Dance();
    void ReachSomething();
    void Walk();
    void Run();
    void Floating();
    void Parachute(bool b);
    void AnimateWalk();
    void SetSleepy();
    void SetSad();
    void AnimateTransform();
    void SetIdle();
    void WithUmbrella();
    void SetShaking();
    void GrabFromGround();
    void LeftHandUp();
    void NormalizeHands();

    // Resets celebrate, hello, idle, reach, sad, sleep, walk, umbrella and shaking.
    void ResetAllTriggers();
    // The animator's overall playback speed.
    void SetAnimationSpeed(float newSpeed);
    // The animator's "speed" parameter.
    void SetAnimationsSpeed(float speed);
    engine::Animator* GetAnimator() const { return animator.get(); }
    // Zeroes the defaults of every float, integer and boolean parameter; true.
    bool ClearStates();

    // Eyes: every eye looks at `obj` (null stops them where they are) or at a point.
    void LookTo(engine::Transform* obj);
    void LookTo(const engine::Vector3& point);
    void SetNormalEyePupils();
    void SetMioticEyePupils();
    // Eases the material's vertical main-texture scale to `toSize` over about a second.
    engine::Routine ChangePupilSize(engine::MaterialPtr material, float toSize);

private:
    // True when the base layer plays one of the states (full names).
    bool Playing(std::initializer_list<const char*> states) const;
    // Fires `trigger` unless the base layer plays `guard`; true when it fired.
    bool TriggerUnless(const char* guard, const std::string& trigger);
    void SetPupils(float toSize);
};

}  // namespace vandoria
