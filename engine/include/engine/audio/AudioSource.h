#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/FFTWindow.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays clips as state and timing: `isPlaying` lasts the clip's length in game time, scaled
// by the pitch. Playback that starts during a frame counts from the next frame. A source
// stops when it is disabled, its object deactivated or destroyed.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // playback speed; 0 holds the sound where it is
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    int priority = 128;
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;  // 0 plain, 1 fully placed in the scene
    float spread = 0.0f;
    float dopplerLevel = 1.0f;
    float reverbZoneMix = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    // An object copy takes the settings; the copy starts stopped.
    AudioSource& operator=(const AudioSource& o);

    // Plays `clip`: from the start, or on from `time` when it was set (or paused) before.
    void Play();
    // Plays after `delay` seconds; the source counts as playing meanwhile.
    void PlayDelayed(float delay);
    // Ends the clip when the audio clock (AudioSettings::dspTime) reaches `dspTime`, as
    // though stopped then (one-shots play on). A new Play or Stop clears it; a time
    // already passed ends the clip at the next frame.
    void SetScheduledEndTime(double dspTime);
    // The scheduled end on the audio clock, or a negative value when there is none.
    double scheduledEndTime() const { return scheduledEnd_; }
    // Stops the clip and every one-shot, and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once over whatever plays, without touching `clip`, `time` or `loop`.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // True while the clip or a one-shot sounds (or waits to); false while paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);
    // The loudness it would play at: volume, mute and the listener's volume.
    float effectiveVolume() const;
    int oneShotsPlaying() const { return static_cast<int>(shots_.size()); }
    // Fills `samples` with one channel of what it plays from its position on: the clip's
    // values times the effective volume (a mono clip feeds every channel; a looping clip
    // wraps); zeros when the clip is stopped, paused, waiting for its delay, past the end, or
    // for a channel the clip lacks.
    void GetOutputData(std::vector<float>& samples, int channel) const;
    // Fills `samples` (a power of two from 64 to 8192 long) with the spectrum of what it
    // plays from its position on: 2 x length output values of `channel`, weighted by
    // `window`, as band amplitudes from 0 to half the clip's rate (a sine of amplitude a on
    // a band reads a there). Zeros while the clip is silent; zeros and an error for another length.
    void GetSpectrumData(std::vector<float>& samples, int channel, FFTWindow window) const;
    // For an audio output: whether the clip sounds now (playing, past its delay, not paused),
    // and each one-shot with the seconds of it already played.
    bool clipSounding() const { return playing_ && !paused_ && delay_ <= 0.0; }
    bool isPaused() const { return paused_; }
    struct OneShotState {
        AudioClipPtr clip;
        double elapsed;
        float volumeScale;
    };
    std::vector<OneShotState> oneShots() const {
        std::vector<OneShotState> out;
        for (const auto& s : shots_) out.push_back({s.clip, s.clip->length - s.left, s.volume});
        return out;
    }

    // A new object at `position` playing `clip` once, destroyed when it ends.
    static void PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume = 1.0f);

    // Called when the source becomes enabled and active: plays the clip if playOnAwake.
    void OnEnable() override;
    // Called when disabled, deactivated or destroyed: stops.
    void OnDisable() override;

    // Advances playback by dt seconds (the audio service, once per frame).
    void Advance(float dt);

private:
    struct Shot {
        AudioClipPtr clip;
        double left;
        float volume;
        int64_t frame;
    };
    void Register();

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double delay_ = 0.0;
    double scheduledEnd_ = -1.0;
    int64_t startFrame_ = -1;
    std::vector<Shot> shots_;
};

}  // namespace engine
