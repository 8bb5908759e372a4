#pragma once
// The cookie monster: its voice (eating, angry, hungry and burp sounds, happy and angry
// phrases, an idle loop) and its reactions; after its first reaction it burps or grumbles
// with hunger every 7 to 19 s on its own.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "util/assets/VFS.h"

namespace vandoria {

class MonsterOfCookies : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animtr;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClipPtr> eatingClips, angryClips, hungryClips, burpClips;
    std::vector<engine::AudioClipPtr> happyPhraseClips, angryPhraseClips;
    engine::AudioClipPtr idleClip;
    float triggerRandomAnimation = 0.0f;
    bool update = false;

    // Called when created: its animator and voice, the first countdown.
    void Awake() override;
    // Each frame while `update`: the countdown to the next idle reaction.
    void Update() override;

    // The clips from the game's locator, then the idle loop.
    void Init(VFS& vfs);
    void PlayIdleSound();
    engine::Routine Eat();
    engine::Routine Angry();
    engine::Routine Burp();
    engine::Routine Hungry();
    void SetSoftVolume();
    void SetNormalVolume();

private:
    engine::Routine React(const char* trigger, std::vector<engine::AudioClipPtr>* clips);
    void Play(const engine::AudioClipPtr& clip, bool loop);
};

}  // namespace vandoria
