#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "companion/voice/VoiceSeq.h"

namespace vandoria {

// The companion's voice and mouth: plays voices on `audioToSpeak` and, after every frame's
// updates, sets the mouth blend shape from the loudness of what plays, smoothed by `blend`.
class Speak : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioToSpeak;               // scene
    engine::Ref<engine::SkinnedMeshRenderer> rendererCompanion;  // scene
    int blend_shape_id = 0;                                      // scene
    float mul = 1.0f;                                            // gain on the envelope
    float blend = 0.5f;    // share of the distance to the target covered per frame
    bool inverse = false;  // weight is 100 minus the envelope weight
    float vv = 0.0f;       // the smoothed weight
    std::shared_ptr<VoiceSeq> current_voice;
    float default_value = 20.0f;  // target while nothing plays

    // The voice source takes the clip and plays it from the start; `vs` becomes current.
    void PlayVoiceSeq(const std::shared_ptr<VoiceSeq>& vs);
    void StopVoiceSeq();
    // Plays a new voice of `clip` after `delay` seconds; disabling or destroying the
    // component first cancels it.
    void PlayAudioClipDelayed(engine::AudioClipPtr clip, float delay);

    // Called after every Update of the frame: moves the mouth.
    void LateUpdate() override;
    // Called when disabled or destroyed: a pending delayed voice is dropped.
    void OnDisable() override;

private:
    engine::Routine PlayDelayed(engine::AudioClipPtr clip, float delay);
};

}  // namespace vandoria
