#pragma once
// The intro of the MainApp scene: the opening clip, then, for anyone not logged in, the
// features clip with timed captions and a skip button; then MainApp::Go. A clip that
// cannot be loaded or prepared in time is passed over, so the routing always follows.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace vandoria {

class MainApp;

class VideoIntro : public engine::Behaviour {
public:
    static inline const std::string OPENING_VIDEO = "vandoria_opening";
    static inline const std::string FEATURES_VIDEO = "vandoria_features";
    // Longest wait for a clip to prepare.
    static constexpr float PREPARE_TIMEOUT = 10.0f;

    struct FeaturedText {
        std::string info;  // UI text key
        float duration;    // seconds
    };
    enum class Device { Desktop, Tablet, Phone };

    struct State {
        std::string lastVideoId;                   // kept when the scene is loaded again within a run
        std::string clipFolder = "Videos Intro/";  // built-in resource folder of the clips
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& lastVideoId = state().lastVideoId;
    static inline std::string& clipFolder = state().clipFolder;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> rawImage;
    engine::Ref<engine::RectTransform> rectVideo;
    engine::Ref<MainApp> mainApp;
    engine::Ref<engine::Button> skipVideoButton;  // its first child holds the label
    engine::Ref<engine::Text> textFeatureInfo;
    bool featuresVideoPlayed = false;
    std::vector<FeaturedText> featuresList;

    // The clip's resource path and the picture's size (canvas height h) for a device.
    static std::string ClipPath(const std::string& videoId, Device device);
    static engine::Vector2 VideoSize(Device device, float h);
    Device CurrentDevice() const;

    // Called when created: takes the MainApp of its object, fills the caption table.
    void Awake() override;
    // Called before the first frame: starts the intro.
    void Start() override;

    void LoadVideo(const std::string& videoId);
    void PlayFeaturesVideo();
    void Continue() { PlayFeaturesVideo(); }
    void DoPlayVideo();
    void TouchSkip();
    void StopVideoFromSkipButton();
    void FeaturesPrepare();

private:
    engine::Routine Intro();
    engine::Routine Playback();
    // Puts the player's current frame on the video picture.
    void ShowFrame();
    engine::Routine Captions();
    void HideExtras();
    void Route();
};

}  // namespace vandoria
