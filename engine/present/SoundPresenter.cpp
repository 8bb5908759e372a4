#include "engine/present/SoundPresenter.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

SoundPresenter::SoundPresenter(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {
    if (!output_) output_ = std::make_unique<NullAudioOutput>();
}

void SoundPresenter::Frame(float seconds) {
    const MixFormat f = output_->format();
    if (!(seconds > 0) || f.rate <= 0) return;
    const double exact = seconds * static_cast<double>(f.rate) + carry_;
    const int frames = static_cast<int>(std::floor(exact));
    carry_ = exact - frames;
    if (frames <= 0) return;
    AudioService& service = AudioService::Get();
    std::vector<AudioSource*> sources;
    for (const auto& s : service.sources())
        if (s) sources.push_back(s.get());
    // The ear: the first enabled listener, else the main camera.
    const Transform* ear = nullptr;
    for (AudioListener* l : FindObjectsOfType<AudioListener>())
        if (l->enabled()) {
            ear = l->transform();
            break;
        }
    if (!ear)
        if (Camera* cam = Camera::main()) ear = cam->transform();
    output_->Write(AudioMixer::Mix(AudioMixer::VoicesOf(sources, service.listenerPaused, ear), f, frames));
}

}  // namespace engine
