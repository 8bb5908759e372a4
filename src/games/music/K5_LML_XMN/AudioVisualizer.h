#pragma once
// The spectrum display: a row of bar rectangles whose heights follow the spectrum of the
// sound a source plays, one band per bar from the lowest.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class AudioVisualizer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> audioSpectrumObjects;  // at most numberOfSamples
    int numberOfSamples = 1024;
    float levelHeightBar = 2.5f;
    engine::FFTWindow fftWindow = engine::FFTWindow::Rectangular;
    float lerpTime = 1.0f;
    engine::Ref<engine::RectTransform> canvasSize;     // the reference rectangle
    engine::Ref<engine::AudioSource> audioVisualizer;  // the source shown
    float mult = 0.0f;

    // Called before the first update: the height factor from the reference rectangle, or
    // "Need set canvas in inspector" without one.
    void Start() override;
    // Each frame: the bars move towards the spectrum of the source shown.
    void Update() override;
    // Every bar in `colour`, at height 0.
    void SetColor(const engine::Color& colour);
    // A height in canvas units for the screen's dots per inch.
    static float GetSizeByDpi(float v);

private:
    bool ready_ = false;
    std::vector<float> spectrum_;
};

}  // namespace vandoria
