#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Player.h"

namespace engine {

class AudioSource;

// The current player's sounding sources and the listener state, advanced once per frame
// after Update by the frame's scaled time.
class AudioService : public PlayerService {
public:
    AudioService();
    ~AudioService() override;
    static AudioService& Get();

    void Add(AudioSource* source);
    void Update();
    // The sources that sounded or were started since the last Update (some may be gone).
    const std::vector<Ref<AudioSource>>& sources() const { return sources_; }

    // The audio clock (`AudioSettings::dspTime`): seconds of sound since the service began,
    // advanced at the start of each frame (before Update) by the frame's game time, the
    // time the sources play by, so a source started in a frame and scheduled to end one
    // second later on it plays exactly one second.
    double dspTime = 0.0;

    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    // The output's format (AudioSettings): 48,000 Hz stereo until an output sets its own.
    int outputSampleRate = 48000;
    int outputChannels = 2;

private:
    Player* player_;
    int hook_ = 0;
    int clockHook_ = 0;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
