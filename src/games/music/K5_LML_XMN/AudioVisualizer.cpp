/*
 * Turns the spectrum of the playing source into bar heights. Start derives the height factor once
 * and sets ready_; until then, or without a source, Update leaves the bars as they are.
 */
#include "games/music/K5_LML_XMN/AudioVisualizer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(AudioVisualizer);

void AudioVisualizer::Start() {
    if (!canvasSize) {
        engine::Debug::LogError("Need set canvas in inspector");
        return;
    }
    // With a width of 6 and levelHeightBar at 2.5 the factor is 6 * 0.4 * 2.5 = 6, so a band of
    // 0.01 asks for a height of 6 before the dpi factor.
    mult = canvasSize->rect().width * 40.0f / 100.0f * levelHeightBar;
    ready_ = true;
}

float AudioVisualizer::GetSizeByDpi(float v) {
    const float dpi = engine::Screen::dpi();
    if (dpi <= 120.0f) return v * 0.75f;
    if (dpi <= 160.0f) return v;
    if (dpi <= 240.0f) return v * 1.5f;
    if (dpi <= 320.0f) return v * 2.0f;
    if (dpi <= 480.0f) return v * 3.0f;
    return v * 4.0f;
}

void AudioVisualizer::Update() {
    if (!ready_ || !audioVisualizer) return;
    spectrum_.resize(static_cast<size_t>(std::max(numberOfSamples, 0)));
    audioVisualizer->GetSpectrumData(spectrum_, 0, fftWindow);
    // At 1 a bar jumps to its target each frame; at 0.5 it covers half the remaining distance.
    const float step = std::clamp(lerpTime, 0.0f, 1.0f);
    // The smaller count keeps the index valid in both lists.
    const size_t n = std::min(audioSpectrumObjects.size(), spectrum_.size());
    for (size_t i = 0; i < n; ++i) {
        engine::RectTransform* bar = audioSpectrumObjects[i].get();
        if (!bar) continue;
        const float target = GetSizeByDpi(spectrum_[i] * mult * 100.0f);
        engine::Vector2 size = bar->sizeDelta();
        size.y += (target - size.y) * step;
        bar->SetSizeDelta(size);
    }
}

void AudioVisualizer::SetColor(const engine::Color& colour) {
    for (auto& bar : audioSpectrumObjects) {
        if (!bar) continue;
        if (auto* image = bar->GetComponent<engine::Image>()) image->color = colour;
        bar->SetSizeDelta(engine::Vector2(bar->sizeDelta().x, 0.0f));
    }
}

}  // namespace vandoria
