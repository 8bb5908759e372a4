#include "engine/present/SoundPresenter.h"

#include <cmath>

#include "engine/audio/AudioFilterService.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Sources with audio filters are heard as their filtered blocks, each frame's span of them a
// clip of its own at the output's format; the rest are mixed from their clips.
std::vector<MixVoice> FilteredVoices(std::vector<AudioSource*>& sources, const MixFormat& f, int frames) {
    std::vector<MixVoice> out;
    AudioFilterService& filters = AudioFilterService::Get();
    std::erase_if(sources, [&](AudioSource* s) {
        if (!filters.Filtered(s)) return false;
        std::vector<float> heard = filters.TakeHeard(s, frames);
        if (heard.empty()) return true;
        auto clip = AudioClip::Create("filtered", frames, f.channels, f.rate);
        clip->SetData(heard, 0);
        out.push_back({clip, 0.0, 1.0f, 1.0f, false, 0.0f});
        return true;
    });
    return out;
}

}  // namespace

SoundPresenter::SoundPresenter(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {
    if (!output_) output_ = std::make_unique<NullAudioOutput>();
    // Filters see the output's format and leave their blocks for this output to play.
    if (Player::TryCurrent()) {
        AudioSettings::SetOutputFormat(output_->format().rate, output_->format().channels);
        AudioFilterService::Get().KeepHeard();
    }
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
    std::vector<MixVoice> filtered = FilteredVoices(sources, f, frames);
    std::vector<MixVoice> voices = AudioMixer::VoicesOf(sources, service.listenerPaused, ear);
    voices.insert(voices.end(), filtered.begin(), filtered.end());
    output_->Write(AudioMixer::Mix(voices, f, frames));
}

}  // namespace engine
