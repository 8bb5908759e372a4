/*
 * Runs the finish stage as a chain of coroutines. Awake collects the scene pieces and picks the
 * sky, then Start registers the stage and begins the celebration, which launches ScaleUpCompanion.
 * That routine is the main timeline: it works out the percentage and stars on the way, and the
 * flag set there decides whether the passport step is played. It ends by starting three fades that
 * run side by side and, on a new record, the main script's own sequence. Scene references are
 * tested before use, so a missing panel or model drops its own step while the waits still run.
 */
#include "activity/finish/stage/ActivityCompletedController.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/coins/Coins.h"
#include "activity/finish/NewActivityLevelCompleted.h"
#include "activity/finish/widgets/NewRadialLevelBar.h"
#include "activity/finish/widgets/NewUICoinsIndicator.h"
#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(ActivityCompletedController);

using namespace engine;

namespace {

void Show(const Ref<Animator>& panel) {
    if (panel) panel->gameObject()->SetActive(true);
}

void Minimize(const Ref<Animator>& panel) {
    if (panel) panel->SetTrigger("minimize");
}

}  // namespace

void ActivityCompletedController::Awake() {
    if (companion) {
        companionTransform = Ref<Transform>(companion->transform());
        companionRigidbody = Ref<Rigidbody>(companion->GetComponent<Rigidbody>());
        // A component assigned beforehand is kept; otherwise the first one in the model that
        // implements CompanionVoice is taken.
        if (!companionBehavior) {
            for (Component* c : companion->GetComponentsInChildren<Component>(true)) {
                if (dynamic_cast<CompanionVoice*>(c)) {
                    companionBehavior = c;
                    break;
                }
            }
        }
    }
    // The main camera by name: cameras of the same scene may not be awake yet.
    GameObject* camObject = GameObject::Find("Main Camera");
    // Camera::main() is asked only when no object has that name. If the object exists without a
    // Camera, cam is null and the camera fields stay as they were.
    Camera* cam = camObject ? camObject->GetComponent<Camera>() : Camera::main();
    if (cam) {
        cameraTransform = Ref<Transform>(cam->transform());
        if (!cameraGradient) cameraGradient = Ref<Camera>(cam);
    }
    // One entry supplies both colours, so the sky and ground match. With an empty list both keep
    // the look they already have.
    if (!gradients.empty()) {
        const ActivityCompletedGradient& pick = gradients[Random::Range(0, static_cast<int>(gradients.size()))];
        if (cameraGradient) cameraGradient->backgroundGradient = pick.gradient;
        if (ground) ground->color = pick.groundColor;
    }
    // The growth in ScaleUpCompanion starts from zero, so the model must be shrunk here, before
    // that routine runs.
    if (companionTransform) companionTransform->localScale = Vector3::zero();
    // A body of no size collides with nothing: it is held until it has grown.
    if (companionRigidbody) companionRigidbody->isKinematic = true;
    if (whiteBG) whiteBG->SetActive(false);
}

void ActivityCompletedController::Start() {
    actCompletedController = Ref<ActivityCompletedController>(this);
    ChangePortalBaseColorByIntelligence();
    StartCoroutine(CompanionCelebrationJump());
}

// Without a DataManager the key is empty and the lookup still goes ahead. Without a ViewManager or
// a renderer the portal keeps its colour.
void ActivityCompletedController::ChangePortalBaseColorByIntelligence() {
    if (!basePortal || !ViewManager::instance) return;
    auto* renderer = basePortal->GetComponent<Renderer>();
    if (!renderer) return;
    const std::string key = DataManager::instance ? DataManager::instance->keyWorld : std::string();
    // The intelligence's material where the view has one, else its colour.
    MaterialPtr material = ViewManager::instance->GetMaterialIntelligence(key);
    const Color colour = material ? material->color() : ViewManager::GetColorIntelligences(key);
    for (const MaterialPtr& m : renderer->materials()) {
        if (m) m->SetColor(colour);
    }
}

// The growth is started, not awaited, so it runs alongside the transform animation. The
// celebration follows one second later, about 1.25 seconds after Start.
Routine ActivityCompletedController::CompanionCelebrationJump() {
    co_await Wait::Seconds(0.25f);
    StartCoroutine(ScaleUpCompanion());
    if (animateTransform) animateTransform();
    co_await Wait::Seconds(1.0f);
    if (celebrate) celebrate();
    co_await Wait::Frame();
}

// With the default speed the growth takes about one second. Counted from Start, the ring then
// shows at about 2.75 s, the languages at 5.75 s and shrink at 7.75 s, and the statistics come at
// 10.75 s, or at 15.75 s when the passport takes its five seconds.
Routine ActivityCompletedController::ScaleUpCompanion() {
    Debug::Log("<activity> - ScaleUpCompanion()");
    float t = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() * scaleUpTimer / 1000.0f;
        const float k = Mathf::Clamp01(t);
        if (companionTransform) companionTransform->localScale = Vector3(k, k, k);
        co_await Wait::Frame();
    }
    // Physics takes over only at full size. The body must stop being kinematic before the force is
    // added, since a kinematic body does not respond to forces.
    if (companionRigidbody) {
        companionRigidbody->isKinematic = false;
        companionRigidbody->AddForce(Vector3(0.0f, initJumpForce, 0.0f));
    }
    co_await Wait::Seconds(1.5f);
    // Must come before the passport test below, because it sets showPassportView, oldStars and
    // obtainedStars.
    SetValueCircleBarProgress();
    Show(progressAnimator);
    co_await Wait::Seconds(3.0f);
    Show(languageAnimator);
    co_await Wait::Seconds(2.0f);
    Minimize(languageAnimator);
    co_await Wait::Seconds(3.0f);
    // From here on the language set follows the ring's container.
    if (languageSet && radialProgressContainer) languageSet->SetParent(radialProgressContainer.get());
    ActivityManager* host = ActivityManager::instance;
    if (showPassportView) {
        if (uIPassportBookActivity) {
            // Icon and cover are set before the panel is activated, so it does not appear with old
            // contents.
            uIPassportBookActivity->SetIconActivity(host ? host->spriteIconActivity : nullptr);
            uIPassportBookActivity->SetColorCoverByIntelligence(ActivityManager::activityIntelligence);
        }
        Show(passportAnimator);
        if (uIPassportBookActivity) uIPassportBookActivity->AnimateStars(oldStars, obtainedStars);
        co_await Wait::Seconds(5.0f);
    }
    Minimize(progressAnimator);
    Show(statsAnimator);
    if (coinsIndicator) {
        // Without a host or its coins the counter runs to 0.
        const int target = host && host->coins ? host->coins->targetAmount : 0;
        coinsIndicator->StartCoroutine(coinsIndicator->SetTextCoinsProgressively(0, target, 1));
    }
    // None of the three is awaited. They share cameraZoomOutTimer, so at the default 500 each
    // lasts about two seconds.
    StartCoroutine(CameraZoomOut());
    StartCoroutine(CameraGradientHighlight());
    StartCoroutine(GroundColor());
    if (host && host->haveNewRecord && mainScript) mainScript->StartCoroutine(mainScript->RunActionHaveRecord());
}

std::string ActivityCompletedController::StarsKey() {
    if (ActivityManager::activityToPlay.empty()) return {};
    const ZukaChild* child = ChildrenManager::CurrentChild();
    // An empty result tells the caller that there is nowhere to keep the stars, so it stops before
    // touching the preferences.
    if (!child) return {};
    return ActivityManager::activityToPlay + " " + std::to_string(child->childId);
}

// Settles the percentage first, then turns it into stars and compares them with the stored count.
// The early returns for a missing activity or child leave showPassportView as it was.
void ActivityCompletedController::SetValueCircleBarProgress() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    const bool haveData = host->activityData && !host->activityData->name.empty();
    const float backEnd = host->percentegeCompleteness;
    // The host's own value wins when it is above zero: with 80 there and 60 on the card, the ring
    // gets 80. With 0 there, it gets the card's 60.
    if (backEnd > 0.0f && haveData) {
        percentage = backEnd;
        if (radialLevelBar) radialLevelBar->SetValuesByActivityProgress(percentage);
    } else if (haveData) {
        if (host->activityData->progressActivity != 0.0f) {
            percentage = host->activityData->progressActivity;
            if (radialLevelBar) radialLevelBar->SetValuesByActivityProgress(percentage);
        } else {
            Debug::LogWarning("<activity> - progress of the activity is 0");
        }
    } else {
        Debug::LogError("<activity> - ActivityManager.instance.activityData NULL");
    }
    if (ActivityManager::activityToPlay.empty()) {
        Debug::LogError("<activity> - ActivityManager.activityToPlay NULL");
        return;
    }
    const std::string key = StarsKey();
    if (key.empty()) {
        Debug::LogError("<activity> - no child to keep the stars of " + ActivityManager::activityToPlay);
        return;
    }
    // The old count has to be read before the new one is written below, as the passport animates
    // from one to the other.
    oldStars = PlayerPrefs::GetInt(key, 0);
    obtainedStars = ActivityManager::GetStartsByPercentage(percentage);
    // The difference has no sign: going from 1 star to 3 or from 3 to 1 both give 2, and either
    // change shows the passport. Equal counts write nothing and skip it.
    newStars = std::abs(obtainedStars - oldStars);
    if (newStars == 0) {
        showPassportView = false;
        return;
    }
    PlayerPrefs::SetInt(key, obtainedStars);
    showPassportView = true;
}

// The step is taken by value so that the coroutine keeps its own copy across the waits; a
// reference to the callers' temporary lambdas would dangle. The loop can end only after a step
// with exactly 1, so the target is reached whatever the frame times.
Routine ActivityCompletedController::EaseOut(std::function<void(float)> step) {
    float t = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() * cameraZoomOutTimer / 1000.0f;
        step(Mathf::Clamp01(t));
        co_await Wait::Frame();
    }
}

Routine ActivityCompletedController::CameraZoomOut() {
    return EaseOut([this](float k) {
        if (cameraTransform) {
            // Blends from the current position, not from a saved start, which makes the movement
            // fast at first and soft at the end. Steps of 0.25 and then 0.5 leave 0.75 x 0.5 =
            // 0.375 of the way, and the last step of 1 lands on the target.
            cameraTransform->SetPosition(Vector3::Lerp(cameraTransform->position(), cameraZoomOutPosition, k));
        }
    });
}

Routine ActivityCompletedController::GroundColor() {
    return EaseOut([this](float k) {
        if (ground) ground->color = Color::Lerp(ground->color, Color::white(), k);
    });
}

std::vector<ColorGradient::Key> ActivityCompletedController::HighlightTargets(const ColorGradient& gradient) {
    std::vector<ColorGradient::Key> keys = gradient.keys;
    auto shift = [](ColorGradient::Key& key, float ds, float dv) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(key.color, h, s, v);
        // The last argument keeps brightness above 1: a first key with saturation 0.5 and value
        // 0.8 becomes 0.175 and 1.05.
        key.color = Color::HSVToRGB(h, s + ds, v + dv, true);
    };
    // Each key is tested for, so a sky with two keys is shifted without reading a third. Keys
    // beyond the third keep their colour as their target.
    if (keys.size() > 0) shift(keys[0], -0.325f, 0.25f);
    if (keys.size() > 1) shift(keys[1], -0.175f, 0.15f);
    if (keys.size() > 2) shift(keys[2], -0.175f, 0.15f);
    return keys;
}

Routine ActivityCompletedController::CameraGradientHighlight() {
    if (!cameraGradient || !cameraGradient->backgroundGradient) co_return;
    // The targets are computed once, before the loop changes the sky. Recomputing them each frame
    // would shift colours that had already been shifted.
    const std::vector<ColorGradient::Key> targets = HighlightTargets(*cameraGradient->backgroundGradient);
    float t = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() * cameraZoomOutTimer / 1000.0f;
        // The camera or its gradient may have gone during the wait, so both are tested again
        // before use.
        if (!cameraGradient || !cameraGradient->backgroundGradient) co_return;
        const float k = Mathf::Clamp01(t);
        // Works on a copy and writes it back whole. The index is held below both sizes, in case
        // the gradient was replaced by one with another number of keys.
        ColorGradient sky = *cameraGradient->backgroundGradient;
        for (size_t i = 0; i < sky.keys.size() && i < targets.size(); ++i) {
            sky.keys[i].color = Color::Lerp(sky.keys[i].color, targets[i].color, k);
        }
        cameraGradient->backgroundGradient = sky;
        co_await Wait::Frame();
    }
}

// Saves the positions before moving the objects far away, for ShowCompanionPortal to restore.
// Calls must alternate: a second hide without a show between would save the far position as the
// original.
void ActivityCompletedController::HideCompanionPortal() {
    if (companion) {
        originalPosCompanion = companion->transform()->position();
        companion->transform()->SetPosition(Vector3(1000, 1000, 1000));
    }
    if (basePortal) {
        originalPosBasePortal = basePortal->transform()->position();
        basePortal->transform()->SetPosition(Vector3(1000, 998, 1000));
    }
}

void ActivityCompletedController::ShowCompanionPortal() {
    if (companion) companion->transform()->SetPosition(originalPosCompanion);
    if (basePortal) basePortal->transform()->SetPosition(originalPosBasePortal);
}

void ActivityCompletedController::RepeatOrExitActivityCompanionBanner() {
    if (whiteBG) whiteBG->SetActive(true);
    AudioClipPtr clip;
    switch (DataManager::lang) {
        case LANGUAGE::ES: clip = playAgainClipES; break;
        case LANGUAGE::EN: clip = playAgainClipEN; break;
        case LANGUAGE::AR: clip = playAgainClipAR; break;
        case LANGUAGE::PT: clip = playAgainClipPT; break;
        // Without a language the clip stays empty and nothing is played, but the banner is still
        // shown.
        case LANGUAGE::_null: break;
    }
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
    auto* banner = ViewManager::instance
                       ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                       : nullptr;
    // A banner of another type also ends here, after the background and sound have started.
    if (!banner) return;
    banner->SetBannerBlue();
    banner->SetDobleLineSize(DataManager::GetTextCompanion("companion_repeat_activity_another_language"));
    banner->ShowMessage(0.0f);
}

}  // namespace vandoria
