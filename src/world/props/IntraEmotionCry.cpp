/*
 * Nearness comes from the LookAtObject on the same object; without one the figure stays silent and
 * dry. Update passes it to the tears and starts Cry, whose crying_ flag keeps cries from
 * overlapping.
 */
#include "world/props/IntraEmotionCry.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/props/LookAtObject.h"

namespace vandoria {

ENGINE_COPYABLE(IntraEmotionCry);

void IntraEmotionCry::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    look_ = GetComponent<LookAtObject>();
    // Drawn once, so repeated cries use the same clip.
    randomNum = engine::Random::Range(0, 5);
    if (audioSource) audioSource->Stop();
}

void IntraEmotionCry::Update() {
    isCompanionNear = look_ && look_->companionLookAt;
    for (auto* p : {cryParticles01.get(), cryParticles02.get()})
        if (p) p->emission.enabled = isCompanionNear;
    if (!isCompanionNear) return;
    engine::Debug::Log("Its near!");
    if (!crying_) StartCoroutine(Cry());
}

engine::Routine IntraEmotionCry::Cry() {
    const std::array<engine::AudioClipPtr, 5> all{audioClip01, audioClip02, audioClip03, audioClip04, audioClip05};
    const engine::AudioClipPtr clip = all[static_cast<size_t>(randomNum) % all.size()];
    // Leaves before crying_ is set, so Update tries again next frame.
    if (!audioSource || !clip) co_return;
    crying_ = true;
    audioSource->clip = clip;
    audioSource->Stop();
    audioSource->Play();
    // A longer clip is cut here and a shorter one is followed by silence.
    co_await engine::Wait::Seconds(CRY_LENGTH);
    if (audioSource) audioSource->Stop();
    crying_ = false;
}

}  // namespace vandoria
