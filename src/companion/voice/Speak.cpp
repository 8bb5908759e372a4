/*
 * Plays a voice clip and moves a mouth blend shape with it. PlayVoiceSeq sets the clip and
 * current_voice together, and LateUpdate reads that voice at the clip's playing time, so mouth and
 * sound stay in step.
 */
#include "companion/voice/Speak.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(Speak);

void Speak::PlayVoiceSeq(const std::shared_ptr<VoiceSeq>& vs) {
    if (!audioToSpeak) return;
    audioToSpeak->Stop();
    audioToSpeak->clip = vs ? vs->clip : nullptr;
    audioToSpeak->Play();
    current_voice = vs;
}

void Speak::StopVoiceSeq() {
    if (audioToSpeak) audioToSpeak->Stop();
}

void Speak::PlayAudioClipDelayed(engine::AudioClipPtr clip, float delay) {
    StartCoroutine(PlayDelayed(std::move(clip), delay));
}

engine::Routine Speak::PlayDelayed(engine::AudioClipPtr clip, float delay) {
    co_await engine::Wait::Seconds(delay);
    PlayVoiceSeq(std::make_shared<VoiceSeq>(clip));
}

void Speak::OnDisable() { StopAllCoroutines(); }

void Speak::LateUpdate() {
    float target = 0.0f;
    if (current_voice && audioToSpeak) {
        // With mul 1 a value of 0.6 gives 60, or 40 when inverse is set.
        const float e = current_voice->GetValue(audioToSpeak->time()) * 100.0f * mul;
        target = inverse ? 100.0f - e : e;
    }
    if (!audioToSpeak || !audioToSpeak->isPlaying()) target = default_value;
    // Closes a share of the gap each frame: with blend 0.25 and target 80, vv goes 0, 20, 35. A
    // blend of 0 freezes it.
    vv += (target - vv) * std::clamp(blend, 0.0f, 1.0f);
    // A model without the mouth shape keeps its face (and the log stays quiet).
    if (!rendererCompanion || !rendererCompanion->sharedMesh || blend_shape_id < 0 ||
        blend_shape_id >= rendererCompanion->sharedMesh->blendShapeCount())
        return;
    rendererCompanion->SetBlendShapeWeight(blend_shape_id, std::clamp(vv, 0.0f, 100.0f));
}

}  // namespace vandoria
