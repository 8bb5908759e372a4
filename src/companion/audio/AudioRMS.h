#pragma once
// The loudness of an audio source, measured every frame: the RMS of its latest output
// samples on channel 0 plus that on channel 1 (a sum, so full scale on both gives 2).
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class AudioRMS : public engine::Behaviour {
public:
    static constexpr int MAX_SAMPLES = 1 << 16;

    engine::Ref<engine::AudioSource> auSrc;  // scene
    float volume = 0.0f;                     // latest GetRMS(0) + GetRMS(1)
    int qSamples = 4096;                     // samples read per channel, at most MAX_SAMPLES
    std::vector<float> samples;              // read buffer of qSamples entries

    // Called before the first frame: makes the read buffer.
    void Start() override;
    // Called every frame: measures the volume.
    void Update() override;
    // RMS of the source's latest qSamples output samples of `channel`; 0 without a source.
    float GetRMS(int channel);
};

}  // namespace vandoria
