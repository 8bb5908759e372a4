/*
 * Plays an opening clip and, for a user who is not logged in, a features clip with timed captions,
 * then hands over to MainApp. LoadVideo picks the clip and size for the device and starts
 * Playback, which waits for the player, shows its frames and ends in PlayFeaturesVideo. That
 * method either routes or starts the second clip, with featuresVideoPlayed telling the two visits
 * apart. Skipping stops the player and the coroutines and routes at once.
 */
#include "startup/intro/VideoIntro.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "startup/intro/MainApp.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(VideoIntro);

namespace {
// Sets a one-shot preference and sends its event the first time.
void OneShot(const char* key, const char* event) {
    if (engine::PlayerPrefs::GetInt(key) == 1) return;
    engine::PlayerPrefs::SetInt(key, 1);
    if (DataManager::instance) DataManager::instance->KWEvent(event);
}

// In the default rounding mode halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes
// 14.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

std::string VideoIntro::ClipPath(const std::string& videoId, Device device) {
    std::string suffix = "_smartphone_01";
    // On desktop the opening alone uses a landscape clip; other videos use the tablet one, and
    // preserveAspect in ShowFrame keeps its shape inside the 16:9 rectangle.
    if (device == Device::Desktop)
        suffix = videoId == OPENING_VIDEO ? "_landscape_01" : "_tablet_01";
    else if (device == Device::Tablet)
        suffix = "_tablet_01";
    return clipFolder + videoId + suffix;
}

// The height is kept and the width follows the device's ratio: h = 900 gives a width of 1600 on
// desktop, 675 on a tablet and 506.25 on a phone.
engine::Vector2 VideoIntro::VideoSize(Device device, float h) {
    switch (device) {
        case Device::Desktop: return {16.0f * h / 9.0f, h};
        case Device::Tablet: return {3.0f * h / 4.0f, h};
        case Device::Phone: break;
    }
    return {9.0f * h / 16.0f, h};
}

VideoIntro::Device VideoIntro::CurrentDevice() const {
    // Desktop is tested first and wins over the tablet check. Without a ViewManager instance a
    // device that is not a desktop counts as a phone.
    if (ViewManager::IsDesktop()) return Device::Desktop;
    if (ViewManager::instance && ViewManager::instance->IsTablet()) return Device::Tablet;
    return Device::Phone;
}

void VideoIntro::Awake() {
    if (!mainApp) mainApp = gameObject()->GetComponent<MainApp>();
    // The numbers are seconds on screen. They add up to 29, after the 0.3 s lead in Captions.
    featuresList = {{"ui_features_1", 4}, {"ui_features_2", 4}, {"ui_features_3", 5}, {"ui_features_4", 4},
                    {"ui_features_5", 5}, {"ui_features_6", 4}, {"ui_features_7", 3}};
}

void VideoIntro::Start() { StartCoroutine(Intro()); }

engine::Routine VideoIntro::Intro() {
    co_await engine::Wait::Seconds(0.1f);
    LoadVideo(OPENING_VIDEO);
    FeaturesPrepare();
}

void VideoIntro::LoadVideo(const std::string& videoId) {
    lastVideoId = videoId;
    float h = 0.0f;
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    if (DataManager::instance) h = DataManager::instance->height;
    const Device device = CurrentDevice();
    if (rectVideo) rectVideo->SetSizeDelta(VideoSize(device, h));
    const std::string path = ClipPath(videoId, device);
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->clip = engine::LoadVideoClip(path);
        // Limits how long the preparing loop in Playback can hold up the intro.
        videoPlayer->prepareTimeout = PREPARE_TIMEOUT;
    }
    engine::PlayerPrefs::SetInt("KW_FIRST_OPEN", 1);
    if (DataManager::instance) DataManager::instance->KWEvent("kw_first_open");
    if (videoId == FEATURES_VIDEO) OneShot("KW_VIDEO_DISPLAYED", "kw_video_displayed_v2");
    DoPlayVideo();
}

void VideoIntro::DoPlayVideo() { StartCoroutine(Playback()); }

engine::Routine VideoIntro::Playback() {
    // The reference is tested again after each wait, because the player may be destroyed while the
    // coroutine is suspended.
    engine::Ref<engine::VideoPlayer> player = videoPlayer;
    if (player) {
        player->Prepare();
        while (player && player->isPreparing()) co_await engine::Wait::Frame();
    }
    if (!player || !player->isPrepared()) {
        // No clip, or none ready in time: go on as if it had been watched.
        Debug::LogWarning("<mainapp><video> clip not played: " + (player ? player->error() : std::string("no player")));
        PlayFeaturesVideo();
        co_return;
    }
    // A white tint shows the frames in their own colours.
    if (rawImage) rawImage->color = engine::Color::white();
    player->Play();
    while (player && player->isPlaying()) {
        ShowFrame();
        co_await engine::Wait::Frame();
    }
    PlayFeaturesVideo();
}

void VideoIntro::ShowFrame() {
    if (!rawImage || !videoPlayer || !videoPlayer->frame()) return;
    // One sprite over the player's frame picture, which it updates in place.
    if (!rawImage->sprite || rawImage->sprite->texture != videoPlayer->frame()) {
        rawImage->sprite = engine::Sprite::Create(videoPlayer->frame());
        rawImage->preserveAspect = true;  // a portrait clip on a wide screen is not stretched
    }
}

void VideoIntro::HideExtras() {
    if (textFeatureInfo) textFeatureInfo->gameObject()->SetActive(false);
    if (skipVideoButton) skipVideoButton->gameObject()->SetActive(false);
}

void VideoIntro::Route() {
    if (mainApp) mainApp->Go();
}

void VideoIntro::PlayFeaturesVideo() {
    // A logged-in user sees no features clip and is routed as soon as the opening ends or fails.
    if (DataManager::UserLogged()) {
        StopAllCoroutines();
        HideExtras();
        Route();
    } else if (featuresVideoPlayed) {
        StopVideoFromSkipButton();
    } else {
        if (skipVideoButton) skipVideoButton->gameObject()->SetActive(true);
        if (textFeatureInfo) textFeatureInfo->gameObject()->SetActive(true);
        // Set before loading, because Playback comes back to this method when the features clip
        // ends or can't be played. Without the flag the clip would start over instead of routing.
        featuresVideoPlayed = true;
        LoadVideo(FEATURES_VIDEO);
        StartCoroutine(Captions());
    }
}

engine::Routine VideoIntro::Captions() {
    // The captions run on their own clock and do not follow the clip's position, so a clip with
    // other timing needs new durations in Awake.
    co_await engine::Wait::Seconds(0.3f);
    for (const FeaturedText& entry : featuresList) {
        if (textFeatureInfo) textFeatureInfo->text = DataManager::GetTextUI(entry.info);
        co_await engine::Wait::Seconds(entry.duration);
    }
    if (textFeatureInfo) textFeatureInfo->text.clear();
}

// A skip goes straight to routing and never leads on to another clip. The event is tied to the
// features clip; skipping anything else sends none.
void VideoIntro::TouchSkip() {
    if (lastVideoId == FEATURES_VIDEO) OneShot("KW_VIDEO_SKIP", "kw_video_skip_v2");
    StopVideoFromSkipButton();
}

void VideoIntro::StopVideoFromSkipButton() {
    if (videoPlayer) videoPlayer->Stop();
    // Stopping the player alone would let Playback leave its loop and call PlayFeaturesVideo.
    // Ending the coroutines prevents that and halts the captions too.
    StopAllCoroutines();
    HideExtras();
    Route();
}

void VideoIntro::FeaturesPrepare() {
    if (skipVideoButton) {
        // Clearing first keeps a press to one TouchSkip even if this method runs again, but it
        // also drops listeners added elsewhere.
        skipVideoButton->onClick.RemoveAllListeners();
        skipVideoButton->onClick.AddListener([this] { TouchSkip(); });
    }
    HideExtras();
    // Sizes are in twentieths of the width: 800 gives u = 40, a button of 160 by 80 with label
    // size 34 (at most 40), and captions of size 36 (at most 44).
    const float u = DataManager::instance ? DataManager::instance->width / 20.0f : 0.0f;
    if (skipVideoButton) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(skipVideoButton->gameObject()->transform()))
            rect->SetSizeDelta({4 * u, 2 * u});
        engine::Transform* t = skipVideoButton->gameObject()->transform();
        // The label is looked for on the button's first child alone; a button without one keeps
        // its text settings.
        if (t->childCount() > 0) {
            if (auto* label = t->GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
                label->fontSize = RoundEven(0.85f * u);
                label->resizeTextMaxSize = RoundEven(u);
            }
        }
    }
    if (textFeatureInfo) {
        textFeatureInfo->fontSize = RoundEven(0.9f * u);
        textFeatureInfo->resizeTextMaxSize = RoundEven(1.1f * u);
        textFeatureInfo->text.clear();
    }
}

}  // namespace vandoria
