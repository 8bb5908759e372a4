/*
 * Drives the companion's voice, body animation and eyes. Expression methods set an animator
 * trigger or flag, mostly after checking that the wanted state is not already playing, and many
 * also start the pupils moving to a normal or narrow size. Awake finds the components, and
 * InitValues collects the eyes and pupil materials, at Start or at the first LookTo if that comes
 * sooner. Speech goes through the Speak component, and calls do nothing when the component they
 * need is absent.
 */
#include "companion/CompanionBehavior.h"

#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/expressions/CompanionConstants.h"

namespace vandoria {

ENGINE_COPYABLE(BodyRotations);

ENGINE_COPYABLE(CompanionBehavior);

using C = CompanionConstants;

void CompanionBehavior::Awake() {
    animator = GetComponent<engine::Animator>();
    speak = GetComponent<Speak>();
    // One helper object serves every look at a fixed point, since the eyes follow a transform and
    // not a position.
    targetToLook = engine::GameObject::Create("targetToLook");
}

void CompanionBehavior::Start() { InitValues(); }

void CompanionBehavior::InitValues() {
    eyes.clear();
    for (EyeLook* eye : GetComponentsInChildren<EyeLook>()) {
        eyes.emplace_back(eye);
        // Pupils are told from the other eye materials by name alone, so renaming that material in
        // the assets would stop the pupils from changing size.
        for (engine::MeshRenderer* r : eye->GetComponentsInChildren<engine::MeshRenderer>())
            for (const engine::MaterialPtr& m : r->materials())
                if (m && m->name == PUPIL_MATERIAL) eyePupils.push_back(m);
    }
    // Lets LookTo skip the search once the eyes have been collected.
    eyesInitialized = true;
}

// Speech.

void CompanionBehavior::Say(const engine::AudioClipPtr& audioClip) {
    if (speak) speak->PlayVoiceSeq(std::make_shared<VoiceSeq>(audioClip));
}

bool CompanionBehavior::IsSpeaking() const { return speak && speak->audioToSpeak && speak->audioToSpeak->isPlaying(); }

float CompanionBehavior::GetClipToSayLength() const {
    // Gives 0 when there is no voice source or no clip, so a caller that waits for this length
    // does not wait at all.
    if (!speak || !speak->audioToSpeak || !speak->audioToSpeak->clip) return 0.0f;
    return speak->audioToSpeak->clip->length;
}

void CompanionBehavior::Silence() {
    if (speak) speak->StopVoiceSeq();
}

// Expressions.

bool CompanionBehavior::Playing(std::initializer_list<const char*> states) const {
    if (!animator) return false;
    // Looks at layer 0 only, and the names must match in full, with the "Base Layer." prefix.
    const std::string current = animator->GetCurrentAnimatorStateInfo(0).name;
    for (const char* s : states)
        if (current == s) return true;
    return false;
}

// Sets the trigger unless the guard state is already playing, so that repeated calls do not
// restart it. A null guard skips the check. Returns whether the trigger was set.
bool CompanionBehavior::TriggerUnless(const char* guard, const std::string& trigger) {
    if (!animator || (guard && Playing({guard}))) return false;
    animator->SetTrigger(trigger);
    return true;
}

void CompanionBehavior::SayHello() {
    // The greeting is spoken even when the hello animation is already running and its trigger is
    // held back.
    Say(engine::LoadAudioClip(C::HELLO_SOUND_PATH));
    TriggerUnless("Base Layer.hello", C::HELLO_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::Celebrate() {
    // No guard: each call sets the trigger again, even during a celebration.
    TriggerUnless(nullptr, C::CELEBRATE_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::Dance() {
    TriggerUnless("Base Layer.dance", C::DANCE_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::ReachSomething() {
    TriggerUnless("Base Layer.reaching", C::REACH_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::Walk() {
    // A running companion keeps running here; AnimateWalk checks for the walk state only and so
    // can bring it from a run to a walk.
    if (animator && !Playing({"Base Layer.walkcycle", "Base Layer.run"})) animator->SetTrigger(C::WALK_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::Run() {
    TriggerUnless("Base Layer.run", C::RUN_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::Floating() { TriggerUnless("Base Layer.CompanionFloating", C::FLOATING_ANIM); }

void CompanionBehavior::Parachute(bool b) {
    if (animator && !Playing({"Base Layer.Companion_Parachute"})) animator->SetBool(C::PARACHUTE_ANIM, b);
    SetNormalEyePupils();
}

void CompanionBehavior::AnimateWalk() {
    TriggerUnless("Base Layer.walkcycle", C::WALK_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::SetSleepy() {
    TriggerUnless("Base Layer.sleeping", C::SLEEP_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::SetSad() {
    TriggerUnless("Base Layer.sad", C::SAD_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::AnimateTransform() {
    TriggerUnless("Base Layer.transform", C::TRANSFORM_ANIM);
    SetNormalEyePupils();
}

void CompanionBehavior::SetIdle() {
    // Pupils are reset only when the trigger was really set, so repeated calls while idle leave
    // the eyes alone.
    if (TriggerUnless("Base Layer.idle", C::IDLE_ANIM)) SetNormalEyePupils();
}

void CompanionBehavior::WithUmbrella() {
    TriggerUnless("Base Layer.CompanionWithUmbrella", C::WITH_UMBRELLA);
    SetNormalEyePupils();
}

void CompanionBehavior::SetShaking() {
    TriggerUnless("Base Layer.shaking", C::SHAKING);
    // Shaking narrows the pupils; the next expression that sets normal pupils widens them again.
    SetMioticEyePupils();
}

void CompanionBehavior::GrabFromGround() {
    TriggerUnless("Base Layer.grab_from_ground", C::GRAB_FROM_GROUND);
    SetNormalEyePupils();
}

void CompanionBehavior::LeftHandUp() {
    // A flag and not a trigger: it holds until NormalizeHands clears it.
    if (animator && !Playing({"Base Layer.reaching"})) animator->SetBool(C::LEFT_HAND_UP, true);
    SetNormalEyePupils();
}

void CompanionBehavior::NormalizeHands() {
    if (animator) animator->SetBool(C::LEFT_HAND_UP, false);
}

void CompanionBehavior::ResetAllTriggers() {
    if (!animator) return;
    for (const std::string* t : {&C::CELEBRATE_ANIM, &C::HELLO_ANIM, &C::IDLE_ANIM, &C::REACH_ANIM, &C::SAD_ANIM,
                                 &C::SLEEP_ANIM, &C::WALK_ANIM, &C::WITH_UMBRELLA, &C::SHAKING})
        animator->ResetTrigger(*t);
}

void CompanionBehavior::SetAnimationSpeed(float newSpeed) {
    // Sets the playback rate of the whole animator, unlike SetAnimationsSpeed, which feeds the
    // controller's "speed" parameter.
    if (animator && animator->speed != newSpeed) animator->speed = newSpeed;
}

void CompanionBehavior::SetAnimationsSpeed(float speed) {
    if (animator) animator->SetFloat("speed", speed);
}

bool CompanionBehavior::ClearStates() {
    if (!animator) return true;
    using Type = engine::AnimatorControllerParameterType;
    for (engine::AnimatorControllerParameter& p : animator->parameters()) {
        if (p.type == Type::Float) p.defaultFloat = 0.0f;
        if (p.type == Type::Int) p.defaultInt = 0;
        if (p.type == Type::Bool) p.defaultBool = false;
    }
    return true;
}

// Eyes.

void CompanionBehavior::LookTo(engine::Transform* obj) {
    // A caller may ask for a look before Start has run, when the eye list would still be empty.
    if (!eyesInitialized) InitValues();
    for (const auto& eye : eyes)
        if (eye) eye->target = obj;
}

void CompanionBehavior::LookTo(const engine::Vector3& point) {
    // The helper exists only after Awake; before that the request is dropped.
    if (!targetToLook) return;
    targetToLook->transform()->SetPosition(point);
    LookTo(targetToLook->transform());
}

void CompanionBehavior::SetPupils(float toSize) {
    const engine::Vector2 wanted(1.0f, toSize);
    // Materials already at the wanted size are skipped, so repeating an expression starts no
    // needless coroutine.
    for (const engine::MaterialPtr& m : eyePupils)
        if (m && m->mainTextureScale() != wanted) StartCoroutine(ChangePupilSize(m, toSize));
}

void CompanionBehavior::SetNormalEyePupils() { SetPupils(NORMAL_PUPIL_SIZE); }

void CompanionBehavior::SetMioticEyePupils() { SetPupils(MIOTIC_PUPIL_SIZE); }

// Moves the pupil to its new size over about one second. Each frame covers a growing share of the
// distance still left, not of the original one, so the change runs ahead of a linear one. From 1
// to 0.5 with frames of 0.25 s the sizes are 0.875, 0.6875, about 0.547 and 0.5.
engine::Routine CompanionBehavior::ChangePupilSize(engine::MaterialPtr material, float toSize) {
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime();
        const float y = material->mainTextureScale().y;
        // The share is held at 1, so a long last frame lands on the target instead of passing it.
        material->SetMainTextureScale({1.0f, y + std::min(t, 1.0f) * (toSize - y)});
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
