/*
 * Plays a clip as a sequence of image files timed by the frame clock. Prepare starts a wait that
 * Advance counts down, BecomePrepared sets up the textures and frame list, and Advance then moves
 * time_ and lets ShowFrameAt load the matching picture. VideoService drives Advance while the
 * player is enabled. Stop returns to idle, and Fail ends preparation with an error event.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/scene/ObjectCopy.h"

#include "video/VideoService.h"

namespace engine {

ENGINE_COPYABLE(VideoPlayer);

// Each class's table of virtual functions lives here, so using the class links this declaration.
VideoPlayer::~VideoPlayer() = default;

// Copies settings and event handlers only. Playback state, textures and the frame list stay with
// each player, so two players do not draw into one picture.
VideoPlayer& VideoPlayer::operator=(const VideoPlayer& o) {
    Behaviour::operator=(o);
    clip = o.clip;
    prepareTimeout = o.prepareTimeout;
    playbackSpeed = o.playbackSpeed;
    isLooping = o.isLooping;
    playOnAwake = o.playOnAwake;
    prepareCompleted = o.prepareCompleted;
    loopPointReached = o.loopPointReached;
    errorReceived = o.errorReceived;
    return *this;
}

void VideoPlayer::OnEnable() {
    VideoService::Get().Add(this);
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    // TryGet accepts that the player or its service may already be gone, where Get would need a
    // current player.
    if (VideoService* s = VideoService::TryGet()) s->Remove(this);
    Stop();
}

void VideoPlayer::Prepare() {
    error_.clear();
    prepared_ = false;
    preparing_ = 0.0;
    // Remembers which clip the preparation is for, so Play and Advance notice when clip is
    // replaced.
    preparedClip_ = clip;
    state_ = State::Preparing;
    // A clip with no preparation time becomes ready inside this call, so prepareCompleted fires
    // before Prepare returns.
    if (!clip)
        Fail("no clip to prepare");
    else if (clip->prepareSeconds <= 0.0)
        BecomePrepared();
}

void VideoPlayer::Play() {
    paused_ = false;
    if (prepared_ && preparedClip_ == clip) {
        playing_ = true;
        return;
    }
    // Has to be set before Prepare, which may finish at once and reads the flag. A preparation
    // already running for the same clip goes on without losing its elapsed time.
    playWhenPrepared_ = true;
    if (state_ != State::Preparing || preparedClip_ != clip) Prepare();
}

void VideoPlayer::Pause() {
    // playing_ stays true during a pause; a call made while the clip is still preparing has no
    // effect.
    if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = playWhenPrepared_ = prepared_ = false;
    time_ = preparing_ = 0.0;
    state_ = State::Idle;
}

void VideoPlayer::Fail(const std::string& why) {
    state_ = State::Failed;
    // The flags are settled before the event, so a handler sees the failed state and may start a
    // new preparation.
    prepared_ = playing_ = playWhenPrepared_ = false;
    error_ = why;
    errorReceived.Invoke(*this, error_);
}

void VideoPlayer::BecomePrepared() {
    state_ = State::Ready;
    prepared_ = true;
    time_ = 0.0;
    // A texture of the right size is kept, so whatever displays it need not be given a new one.
    if (!texture_ || texture_->width() != clip->width || texture_->height() != clip->height) {
        texture_ = std::make_shared<RenderTexture>(clip->width, clip->height, 0);
        texture_->name = clip->name;
        texture_->Create();
    }
    // No real index equals -1, so the first ShowFrameAt loads a picture even for frame 0.
    frameIndex_ = -1;
    framePaths_.clear();
    frame_.reset();
    if (!clip->frames.empty()) {
        framePaths_ = Resources::List(clip->frames);
        if (framePaths_.size() > MAX_FRAMES) framePaths_.resize(MAX_FRAMES);
        if (framePaths_.empty())
            Debug::LogWarning("<video> no frames in " + clip->frames);
        else {
            frame_ = std::make_shared<Texture2D>(clip->width, clip->height);
            frame_->name = clip->name;
            ShowFrameAt(0.0);
        }
    }
    // Playback is switched on before the event, so a handler can still pause or stop it.
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        playing_ = true;
    }
    prepareCompleted.Invoke(*this);
}

void VideoPlayer::Advance(float dt) {
    if (state_ == State::Preparing) {
        preparing_ += dt;
        if (!clip) {
            Fail("no clip to prepare");
        } else if (clip != preparedClip_) {
            Prepare();  // the clip was changed: prepare the new one
        } else if (preparing_ >= clip->prepareSeconds) {
            // Readiness is tested before the timeout, so a clip that reaches both limits in one
            // long step succeeds.
            BecomePrepared();
        } else if (preparing_ >= prepareTimeout) {
            Fail("prepare timed out");
        }
        return;  // a clip made ready this frame plays from the next
    }
    if (!playing_ || paused_ || !clip) return;
    time_ += static_cast<double>(dt) * playbackSpeed;
    if (time_ < clip->length) {
        ShowFrameAt(time_);
        return;
    }
    if (isLooping) {
        // Keeps the overshoot: with a length of 10, a time of 10.3 goes on at 0.3. A step spanning
        // several loops still raises the event once.
        time_ = std::fmod(time_, clip->length);
        ShowFrameAt(time_);
        loopPointReached.Invoke(*this);
        return;
    }
    time_ = clip->length;
    ShowFrameAt(time_);
    playing_ = false;
    loopPointReached.Invoke(*this);
}

void VideoPlayer::ShowFrameAt(double time) {
    if (!frame_ || framePaths_.empty() || !clip) return;
    const double at = std::floor(time * clip->frameRate);
    const int last = static_cast<int>(framePaths_.size()) - 1;
    // At 25 frames per second, 1.5 seconds is frame 37; with 30 files it is held at the last
    // index, 29. The limits are tested before the cast so that a huge value can't overflow int.
    const int index = at < 0.0 ? 0 : at > last ? last : static_cast<int>(at);
    if (index == frameIndex_) return;
    // Stored before loading, so a bad file is reported once and not again on each step that lands
    // on it.
    frameIndex_ = index;
    // A frame that is missing, unreadable or of another size keeps the last picture.
    const auto file = Resources::Resolve(framePaths_[static_cast<size_t>(index)]);
    const auto bytes = file ? ReadFile(*file) : std::nullopt;
    Texture2D decoded;
    // The size has to match because raw pixels are copied into frame_, which was created at the
    // clip's size.
    if (!bytes || bytes->size() > MAX_FRAME_BYTES || !decoded.LoadImage(*bytes) || decoded.width() != clip->width ||
        decoded.height() != clip->height) {
        Debug::LogWarning("<video> frame unreadable: " + framePaths_[static_cast<size_t>(index)]);
        return;
    }
    frame_->LoadRawTextureData(decoded.GetRawTextureData());
    frame_->Apply();
}

}  // namespace engine
