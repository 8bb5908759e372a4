/*
 * Keeps the playback state of one main clip and of overlapping one-shots as positions in time,
 * without producing sound itself. The play calls set that state and register the source with
 * AudioService, whose update calls Advance each frame. Advance moves the position, counts down
 * delays and shots, and clears what has ended, after which the service lets the source go. Pausing
 * has the same effect on the list, so UnPause registers again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
namespace engine {

ENGINE_COPYABLE(AudioSource);

// Each class's table of virtual functions lives here, so using the class links this declaration.
AudioSource::~AudioSource() = default;

// Copies the settings only: position, delay, scheduled end and running shots are left out. A new
// setting has to be added here by hand, or copies will lack it.
AudioSource& AudioSource::operator=(const AudioSource& o) {
    Behaviour::operator=(o);
    clip = o.clip;
    volume = o.volume;
    pitch = o.pitch;
    loop = o.loop;
    mute = o.mute;
    playOnAwake = o.playOnAwake;
    ignoreListenerPause = o.ignoreListenerPause;
    ignoreListenerVolume = o.ignoreListenerVolume;
    priority = o.priority;
    panStereo = o.panStereo;
    spatialBlend = o.spatialBlend;
    spread = o.spread;
    dopplerLevel = o.dopplerLevel;
    reverbZoneMix = o.reverbZoneMix;
    minDistance = o.minDistance;
    maxDistance = o.maxDistance;
    rolloffMode = o.rolloffMode;
    return *this;
}

void AudioSource::Register() { AudioService::Get().Add(this); }

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    if (playing_ && !paused_) time_ = 0.0;  // playing again starts over
    // A position chosen with SetTime before the start is kept, as is that of a paused source; only
    // one at or past the end, as after a change to a shorter clip, goes back to 0.
    if (time_ >= clip->length) time_ = 0.0;
    playing_ = true;
    paused_ = false;
    delay_ = 0.0;
    scheduledEnd_ = -1.0;
    // Advance skips the main clip in this frame, so the sound is first advanced in the next one.
    startFrame_ = Time::frameCount();
    Register();
}

// Unlike Play, this drops the position of a paused source and starts from 0.
void AudioSource::PlayDelayed(float delay) {
    if (!clip || !isActiveAndEnabled()) return;
    time_ = 0.0;
    playing_ = true;
    paused_ = false;
    delay_ = delay > 0.0f ? delay : 0.0f;
    scheduledEnd_ = -1.0;
    startFrame_ = Time::frameCount();
    Register();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    delay_ = 0.0;
    scheduledEnd_ = -1.0;
    shots_.clear();
}

// Takes a point on the audio clock, not a duration. Call it after Play or PlayDelayed, since both
// clear the scheduled end and a source that is not playing ignores it.
void AudioSource::SetScheduledEndTime(double dspTime) {
    if (playing_) scheduledEnd_ = dspTime;
}

void AudioSource::Pause() {
    if (playing_ || !shots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Register();
}

// Each call adds a shot with its own remaining time, so a clip can overlap itself, and the main
// clip's position is untouched. Stop ends the shots too.
void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    if (oneShot->length <= 0.0f) return;
    shots_.push_back({oneShot, oneShot->length, volumeScale, Time::frameCount()});
    Register();
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !shots_.empty()); }

void AudioSource::SetTime(float seconds) {
    double len = clip ? clip->length : 0.0;
    // Without a clip the upper bound is 0, so any finite time becomes 0.
    time_ = std::clamp<double>(seconds, 0.0, len);
}

int AudioSource::timeSamples() const {
    if (!clip || clip->frequency <= 0) return 0;
    // At the very end this equals the sample count, one past the last valid frame, so readers must
    // check it.
    return static_cast<int>(std::min<double>(time_ * clip->frequency, clip->samples));
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip || clip->frequency <= 0) return;
    SetTime(static_cast<float>(static_cast<double>(samples) / clip->frequency));
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    return volume * (ignoreListenerVolume ? 1.0f : AudioService::Get().listenerVolume);
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume) {
    if (!clip) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* src = go->AddComponent<AudioSource>();
    src->clip = clip;
    src->volume = volume;
    src->spatialBlend = 1.0f;
    src->Play();
    // The carrier object removes itself once the clip's length has passed; the caller gets no
    // handle to it.
    Destroy(go, clip->length);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Disabling loses the position and the shots; enabling again starts the clip only with
// playOnAwake.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float dt) {
    if (paused_) return;
    const int64_t frame = Time::frameCount();
    const double step = static_cast<double>(dt) * std::fabs(pitch);
    if (playing_ && startFrame_ != frame) {
        if (!clip) {
            Stop();
        } else if (delay_ > 0.0) {
            // The wait is plain game time; the pitch speeds only the sound.
            delay_ -= dt;
            if (delay_ < 0.0) {
                // The part of the frame beyond the delay is already sound: with 0.01 s left, a
                // 0.016 s frame and pitch 2, the clip starts at 0.006 * 2 = 0.012 s.
                time_ = -delay_ * std::fabs(pitch);
                delay_ = 0.0;
            }
        } else {
            time_ += step;
        }
        if (playing_ && scheduledEnd_ >= 0.0 && AudioService::Get().dspTime >= scheduledEnd_) {
            playing_ = false;
            time_ = 0.0;
            delay_ = 0.0;
            scheduledEnd_ = -1.0;
        }
        // `playing_` must be tested first: a missing clip was stopped above, so the clip is only
        // read here while it exists.
        if (playing_ && delay_ <= 0.0 && time_ >= clip->length) {
            if (loop && clip->length > 0.0f) {
                // Keeps the overshoot so that loops stay in time: 2.03 s in a 2 s clip goes on
                // from 0.03 s.
                time_ = std::fmod(time_, static_cast<double>(clip->length));
            } else {
                playing_ = false;
                time_ = 0.0;
                scheduledEnd_ = -1.0;
            }
        }
    }
    // `left` counts seconds of the clip, so at pitch 2 a one-second shot is over in half a second.
    // A shot added in this frame is not shortened yet.
    for (auto& s : shots_)
        if (s.frame != frame) s.left -= step;
    std::erase_if(shots_, [](const Shot& s) { return s.left <= 0.0; });
}

}  // namespace engine
