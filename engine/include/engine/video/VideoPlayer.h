#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

// Plays a clip as state and timing. Prepare() starts an asynchronous preparation that
// takes the clip's prepareSeconds of game time; a preparation that has not ended within
// prepareTimeout seconds (or has no clip) fails with an error instead of waiting for ever.
// Play() prepares first when needed; playback lasts the clip's length (scaled by
// playbackSpeed), then stops and fires loopPointReached (or starts again when looping).
// Advanced once per frame after LateUpdate; disabling the component stops it.
// A clip with a frames folder also plays into frame(): the picture for the current time
// (frame floor(time x frameRate), the last one held), decoded when it changes.
class VideoPlayer : public Behaviour {
public:
    ~VideoPlayer() override;
    VideoClipPtr clip;
    float prepareTimeout = 10.0f;  // seconds of game time
    float playbackSpeed = 1.0f;
    bool isLooping = false;
    bool playOnAwake = false;
    // Bounds on a clip's frames folder: frames read, bytes in one frame file.
    static constexpr size_t MAX_FRAMES = 4096;
    static constexpr size_t MAX_FRAME_BYTES = 4u << 20;

    Callbacks<VideoPlayer&> prepareCompleted;
    Callbacks<VideoPlayer&> loopPointReached;
    Callbacks<VideoPlayer&, const std::string&> errorReceived;

    // Starts preparing the clip (again, after a failure or a change of clip).
    // An object copy takes the clip, settings and listeners; the copy starts unprepared.
    VideoPlayer& operator=(const VideoPlayer& o);

    void Prepare();
    void Play();
    void Pause();
    // Stops, rewinds and drops the preparation.
    void Stop();

    bool isPreparing() const { return state_ == State::Preparing; }
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // The last preparation failed; error() says why.
    bool hasError() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    double time() const { return time_; }
    double length() const { return clip ? clip->length : 0.0; }
    // The picture it plays into, sized to the clip once prepared; null before.
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }

    // The current picture of a clip with frames (clip-sized, updated in place; Apply is called
    // on each change); null for a clip without frames or before it is prepared.
    const std::shared_ptr<Texture2D>& frame() const { return frame_; }
    // The frame index shown, -1 before the first.
    int frameIndex() const { return frameIndex_; }

    // Advances by dt seconds of game time (the service calls it).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Idle, Preparing, Ready, Failed };
    void Fail(const std::string& why);
    void BecomePrepared();
    void ShowFrameAt(double time);

    State state_ = State::Idle;
    bool prepared_ = false, playing_ = false, paused_ = false, playWhenPrepared_ = false;
    double time_ = 0.0, preparing_ = 0.0;
    VideoClipPtr preparedClip_;
    std::string error_;
    std::shared_ptr<RenderTexture> texture_;
    std::shared_ptr<Texture2D> frame_;
    std::vector<std::string> framePaths_;
    int frameIndex_ = -1;
};

}  // namespace engine
