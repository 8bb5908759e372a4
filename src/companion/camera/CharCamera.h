#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include "companion/camera/WorldCameraLink.h"
#include "ui/hud/CameraZoom.h"

namespace vandoria {

// The World scene's camera: follows the companion (orthographic: a fixed offset with
// smoothed position and rotation and pinch zoom; perspective: behind the target, closer
// against walls), fades the screen, zooms into portals and takes the view on tours. Its zoom
// (orthographic size, or field of view in perspective) is what the World's zoom intro glides.
class CharCamera : public engine::Behaviour, public WorldCameraLink, public CameraZoom {
public:
    static constexpr float MIN_ZOOM_SIZE = 0.1f;  // the portal zoom stops here
    static constexpr float WALL_MIN_DISTANCE = 2.0f;
    static constexpr float WALL_APPROACH_SPEED = 10.0f;
    static constexpr float FOV_START = 33.0f;
    static constexpr float HINT_TOUR_SECONDS = 2.0f;
    static constexpr float HINT_BANNER_DEFAULT_SECONDS = 2.0f;
    static constexpr float TOUR_RETURN_SECONDS = 1.0f;
    static constexpr float LAND_TOUR_SECONDS = 5.0f;
    static inline const std::string HINT_CLIPS = "Companion/Sounds/Hints/";
    static inline const std::string COMPANION_TAG = "COMPANION";

    struct State {
        CharCamera* instance = nullptr;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline CharCamera*& instance = state().instance;

    bool autoFindPlayer = true;
    engine::Ref<engine::GameObject> objectToFollow;
    engine::Vector3 offsetCamera{0, 10, -10};
    engine::Vector3 offsetTarget;
    bool useSmoothFollow = true;
    float smoothTimeMove = 0.3f;
    float smoothTimeRotate = 2.0f;
    float fadeSpeed = 0.5f;
    engine::Color fadeColor = engine::Color::black();  // the overlay picture's colour
    float zoomTimeSeconds = 3.0f;
    float distance3Dz = 3.0f, distance3Dy = 3.5f;
    float offsetTarget3D = 1.0f;
    float fov3D = 60.0f;
    float initialDistance3Dz = 3.0f, initialDistance3Dy = 3.5f;
    engine::Vector3 velocity;
    float fadeTime = 0.0f;
    bool fadeIn = true;
    bool zoomIn = false;
    engine::Ref<engine::Camera> thisCamera;
    float waitTimeBeforeActive = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> landUnlockedLists;
    engine::Ref<engine::GameObject> originalTarget;
    float originalSmoothTimeMove = 0.0f, originalSmoothTimeRotate = 0.0f;
    float waitBeforeFade = 0.0f;
    bool touchingWalls = false;
    engine::Ref<engine::PinchZoomCamera> leanCameraZoom;
    float t = 0.0f;
    float cameraNormalizeWaitTime = 0.0f;
    float timeBasedOnDistance = 0.0f;
    engine::Vector3 targetPosOnAdjust;
    bool displayedUI = true;
    engine::Ref<engine::Image> fadeOverlay;  // full-screen, made at creation

    void Awake() override;
    void Start() override;
    // Follows, then advances the fade once per frame.
    void LateUpdate() override;
    void OnDestroy() override;

    void FadeIn();
    void FadeOut() override;
    void ZoomIn() override;

    // The pinch zoom's value and limits: orthographic size, else field of view.
    float zoom() const override;
    void SetZoom(float value) override;
    float minZoom() const override;
    float maxZoom() const override;
    void FollowOverride(float move, float rotate);
    void FollowRestore();
    void ShowPortalLocation(engine::GameObject* location);
    void ShowHintLocation(engine::GameObject* location, const std::string& key);
    void ShowHintLocation2(engine::GameObject* location);
    engine::Routine ShowAgainUIMain(float seconds);
    void AddLand(engine::GameObject* land) { landUnlockedLists.push_back(land); }
    void RestoreLands() { landUnlockedLists.clear(); }
    void ShowLands();
    // The overlay's alpha as drawn this frame (0 when it is not drawn).
    float fadeAlpha() const;

    void OnTriggerStay(engine::Collider&) override { touchingWalls = true; }
    void OnTriggerExit(engine::Collider&) override { touchingWalls = false; }
    void OnCollisionStay(const engine::Collision&) override { touchingWalls = true; }
    void OnCollisionExit(const engine::Collision&) override { touchingWalls = false; }

private:
    void FollowOrthographic(const engine::Vector3& target, float dt);
    void FollowPerspective(const engine::Vector3& target, float dt);
    void MoveTo(const engine::Vector3& desired, float dt);
    void Fade(float dt);
    void BuildFadeOverlay();
    engine::Routine RestoreSmoothingAfter(float seconds);
    engine::Routine HintTour(engine::Ref<engine::GameObject> location, std::string key);
    engine::Routine QuietTour(engine::Ref<engine::GameObject> location);
    engine::Routine LandTour();
    void SetAgent(bool on);
    bool duplicate_ = false;
};

}  // namespace vandoria
