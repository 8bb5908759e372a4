#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/ColorGradient.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include "activity/host/CompanionVoice.h"

namespace vandoria {

class NewActivityLevelCompleted;
class NewUICoinsIndicator;
class NewRadialLevelBar;
class UIPassportBookActivity;

// Stages the 3D scene behind the finish screen: a random sky and ground, the portal in the
// intelligence's colour, the companion jumping and growing, then in timed steps the
// progress ring, the languages, the passport (when the stars changed) and the statistics,
// while the camera pulls back and the sky and ground brighten. Keeps the stars shown per
// activity and child in the preferences.
class ActivityCompletedController : public engine::Behaviour {
public:
    struct ActivityCompletedGradient {
        engine::ColorGradient gradient;  // the sky
        engine::Color groundColor = engine::Color::white();
    };

    engine::Ref<NewActivityLevelCompleted> mainScript;
    engine::Ref<engine::GameObject> companion;
    engine::Ref<engine::SpriteRenderer> ground;
    engine::Ref<engine::GameObject> basePortal;
    engine::Ref<engine::Transform> radialProgressContainer;
    engine::Ref<engine::Transform> languageSet;
    // Taken at creation.
    engine::Ref<engine::Transform> companionTransform;
    engine::Ref<engine::Component> companionBehavior;  // the model's talking component (a CompanionVoice)
    engine::Ref<engine::Rigidbody> companionRigidbody;
    engine::Ref<engine::Transform> cameraTransform;
    // The companion's transform animation and celebration (set with the model).
    std::function<void()> animateTransform;
    std::function<void()> celebrate;

    float initJumpForce = 300.0f;
    // An animation of speed s lasts 1000 / s seconds.
    float scaleUpTimer = 1000.0f;
    float cameraZoomOutTimer = 500.0f;
    engine::Vector3 cameraZoomOutPosition;
    std::vector<ActivityCompletedGradient> gradients;
    engine::Ref<engine::Camera> cameraGradient;  // the main camera, whose background is the sky

    engine::Ref<engine::Animator> progressAnimator, languageAnimator, passportAnimator, statsAnimator;
    engine::Ref<engine::GameObject> whiteBG;
    engine::Ref<NewUICoinsIndicator> coinsIndicator;
    engine::Ref<NewRadialLevelBar> radialLevelBar;
    engine::Ref<UIPassportBookActivity> uIPassportBookActivity;

    bool showPassportView = false;
    int oldStars = 0;
    int obtainedStars = 0;
    int newStars = 0;
    float percentage = 0.0f;

    engine::Vector3 originalPosCompanion;
    engine::Vector3 originalPosBasePortal;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr playAgainClipES, playAgainClipEN, playAgainClipAR, playAgainClipPT;

    // The staging of the finish screen on show, registered when it starts (null between
    // finish screens).
    struct State {
        engine::Ref<ActivityCompletedController> actCompletedController;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Ref<ActivityCompletedController>& actCompletedController = state().actCompletedController;

    void Awake() override;
    void Start() override;

    void ChangePortalBaseColorByIntelligence();
    // The ring's percentage (the back end's completeness, else the general card's progress)
    // and its stars, stored under StarsKey; the passport shows when they changed.
    void SetValueCircleBarProgress();
    // "<activity code> <child id>" of the child being played (the student in school mode);
    // empty without a child or an activity.
    static std::string StarsKey();

    engine::Routine CompanionCelebrationJump();
    engine::Routine ScaleUpCompanion();
    engine::Routine CameraZoomOut();
    engine::Routine CameraGradientHighlight();
    engine::Routine GroundColor();
    void HideCompanionPortal();
    void ShowCompanionPortal();
    void RepeatOrExitActivityCompanionBanner();

    // The targets of the sky's keys 1 to 3 (HSV shifts, not clamped).
    static std::vector<engine::ColorGradient::Key> HighlightTargets(const engine::ColorGradient& gradient);

private:
    // t grows by dt x cameraZoomOutTimer / 1000; `step` moves by the fraction min(t, 1).
    engine::Routine EaseOut(std::function<void(float)> step);
};

}  // namespace vandoria
