#pragma once
#include <memory>
#include <vector>

namespace vandoria {

// What a voice job gets: the voice values and the decoded samples, processed in place and
// handed back. The samples are shared by the waiting routine and the worker.
struct VoiceParams {
    float formantVar = 1.0f;   // formant factor
    float octaveGrow = 0.0f;   // periods per roughness cycle
    float octaveScale = 2.0f;  // roughness depth
    std::shared_ptr<std::vector<float>> data;

    // The voice effect (24,000 samples per second) on the samples, then the peak brought
    // to 1; a silent recording stays as it is. Runs on a worker thread.
    static VoiceParams Process(VoiceParams params);
};

}  // namespace vandoria
