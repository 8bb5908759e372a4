#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "activity/host/CompanionVoice.h"

namespace vandoria {

// A companion voice without a model: says clips on one audio source.
class SourceVoice : public engine::Behaviour, public CompanionVoice {
public:
    engine::Ref<engine::AudioSource> source;

    void Say(const engine::AudioClipPtr& audioClip) override {
        if (!source) return;
        source->Stop();
        source->clip = audioClip;
        if (audioClip) source->Play();
    }
    bool IsSpeaking() const override { return source && source->isPlaying(); }
    float GetClipToSayLength() const override { return source && source->clip ? source->clip->length : 0.0f; }
};

}  // namespace vandoria
