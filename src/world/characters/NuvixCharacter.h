#pragma once
// The common parts of the toy and animal characters: the animator, the audio sources (0 the
// tap sound, 1 the action and idle sounds), the clips and a random animation picker. A tap
// on the model's collider arrives as OnMouseDown.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "companion/characters/CharacterId.h"

namespace vandoria {

class NuvixCharacter : public engine::Behaviour {
public:
    CharacterId id = CharacterId::crab;
    std::vector<engine::AudioClipPtr> clips;
    engine::Ref<engine::AudioSource> audioEnv;
    std::vector<engine::Ref<engine::AudioSource>> sounds;
    engine::Ref<engine::Animator> anim;
    engine::AnimatorStateInfo stateInfo;
    int lastNumAnimation = -1;

    // Called before the first frame: the start operation, nothing in the base.
    void Start() override {}
    // Adds `num` audio sources to `obj`, none playing on its own.
    static void AddAudioSources(engine::GameObject* obj, int num);
    // Plays the environment sound when it has a clip (animation events call it).
    void PlayEnvironmentSound();
    // 0 to numAnim - 1, never the value it returned last (callers pass at least 2).
    int GetRandomAnimation(int numAnim);
    void OnMessage(const std::string& name, const std::any& arg) override;

protected:
    engine::AudioSource* Source(int i) const;
    // Source `src` takes clips[n] and plays at once (nothing without either).
    void PlayClip(int src, int n);
    // Source `src` takes clips[n] and plays `delay` seconds later.
    void PlayClipDelayed(int src, int n, float delay);
    engine::AudioClip* Clip(int n) const;
};

}  // namespace vandoria
