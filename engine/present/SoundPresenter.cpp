#include "engine/present/SoundPresenter.h"

#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"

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
    output_->Write(AudioMixer::Mix(AudioMixer::VoicesOf(sources, service.listenerPaused), f, frames));
}

}  // namespace engine
