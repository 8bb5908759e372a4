/*
 * Both props compare the distance to their target with mindis each frame. NearSound simply starts
 * or stops its source, while NearSound2 first checks the shared playingCandidate map, where the
 * member that plays holds its group's slot until its source falls silent.
 */
#include "world/props/NearSound.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/props/PropTurning.h"

namespace vandoria {

ENGINE_COPYABLE(NearSound);
ENGINE_COPYABLE(NearSound2);

void NearSound::Start() {
    if (!target) target = PropTurning::FindCompanion();
    if (!audio) audio = GetComponent<engine::AudioSource>();
}

void NearSound::Update() {
    if (!target || !audio) return;
    const float d = engine::Vector3::Distance(transform()->position(), target->position());
    if (d < mindis && !audio->isPlaying())
        audio->Play();
    else if (d >= mindis && audio->isPlaying())
        audio->Stop();
}

void NearSound2::Start() {
    if (!playingCandidate.count(playGroup)) playingCandidate[playGroup] = nullptr;
    if (!target) target = PropTurning::FindCompanion();
    if (!audio) audio = GetComponent<engine::AudioSource>();
}

void NearSound2::Update() {
    if (!audio) return;
    const float dt = engine::Time::deltaTime();
    engine::Ref<NearSound2>& member = playingCandidate[playGroup];
    const bool near = target && engine::Vector3::Distance(transform()->position(), target->position()) < mindis;
    if (near) {
        const bool groupPlaying = member && member->audio && member->audio->isPlaying();
        // The wait counts from the start of the clip: a wait of 2 s on a 5 s clip allows a restart
        // at 5 s, a wait of 6 s on a 2 s clip at 6 s.
        if (!audio->isPlaying() && !groupPlaying && next <= 0.0f && !clips.empty()) {
            member = this;
            audio->clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
            audio->Play();
            audio->pitch = engine::Random::Range(minPitch, maxPitch);
            // Undoes the lowering left by an earlier fade.
            audio->volume = 1.0f;
            next = engine::Random::Range(minWait, maxWait);
        }
    } else if (audio->isPlaying()) {
        audio->volume = std::max(0.0f, audio->volume - dt);
        if (audio->volume <= 0.0f) audio->Stop();
    }
    // Only the holder frees the slot, so another member's turn is not wiped.
    if (member.get() == this && !audio->isPlaying()) member = nullptr;
    if (next > 0.0f) next -= dt;
}

}  // namespace vandoria
