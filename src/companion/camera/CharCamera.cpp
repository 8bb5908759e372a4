/*
 * Each LateUpdate moves the camera after objectToFollow, by an orthographic or a perspective rule,
 * and then draws and advances the screen fade. Tours are coroutines that point objectToFollow at
 * another object, change the smoothing times, wait, and then put back the target and times saved
 * in Start, so Start has to run before them. Starting a tour stops all coroutines of this camera,
 * so a new tour replaces the one under way. The first camera to awake holds the static instance,
 * and a later one destroys itself.
 */
#include "companion/camera/CharCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "companion/CompanionBehavior.h"
#include "companion/joystick/JoyStick.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(CharCamera);

using engine::Time;
using engine::Vector3;

namespace {

// Null without a view manager or when its banner is of another type, so callers test the result.
UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

void EnableVoices(bool on) {
    if (CompanionWorldLinks::world) CompanionWorldLinks::world->SetEnableVoices(on);
}

bool OnboardingDone() { return DataManager::ONBOARDING_COMPLETED_APP == 1; }

}  // namespace

void CharCamera::Awake() {
    leanCameraZoom = GetComponent<engine::PinchZoomCamera>();
    if (!leanCameraZoom) leanCameraZoom = gameObject()->AddComponent<engine::PinchZoomCamera>();
    // Fade does not advance fadeTime before this moment, so the screen stays fully covered for the
    // first second.
    waitBeforeFade = Time::time() + 1.0f;
    transform()->SetPosition(offsetCamera);
    // Wall contact shortens distance3Dz, and FollowPerspective takes the normal distances back
    // from these copies.
    initialDistance3Dz = distance3Dz;
    initialDistance3Dy = distance3Dy;
    if (!instance) {
        instance = this;
    } else if (instance != this) {
        // Start and LateUpdate return at once on this flag, should they still run on this object
        // after the Destroy call.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    fadeIn = true;
    fadeTime = 0.0f;
    thisCamera = GetComponent<engine::Camera>();
    BuildFadeOverlay();
}

float CharCamera::zoom() const {
    if (!thisCamera) return 0.0f;
    return thisCamera->orthographic ? thisCamera->orthographicSize : thisCamera->fieldOfView;
}

void CharCamera::SetZoom(float value) {
    if (!thisCamera) return;
    if (thisCamera->orthographic)
        thisCamera->orthographicSize = value;
    else
        thisCamera->fieldOfView = value;
}

// Without a pinch component both limits equal the current zoom, which leaves no range to zoom in.
// Without a camera the orthographic limits are used.
float CharCamera::minZoom() const {
    const bool ortho = !thisCamera || thisCamera->orthographic;
    if (!leanCameraZoom) return zoom();
    return ortho ? leanCameraZoom->minOrthographicSize : leanCameraZoom->minFieldOfView;
}

float CharCamera::maxZoom() const {
    const bool ortho = !thisCamera || thisCamera->orthographic;
    if (!leanCameraZoom) return zoom();
    return ortho ? leanCameraZoom->maxOrthographicSize : leanCameraZoom->maxFieldOfView;
}

void CharCamera::OnDestroy() {
    // The test keeps a duplicate that is being destroyed from clearing the pointer to the first
    // camera.
    if (instance == this) instance = nullptr;
}

void CharCamera::BuildFadeOverlay() {
    engine::GameObject* canvasObject = engine::GameObject::Create("fade_overlay", gameObject());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 1000;
    auto* fill = engine::RectTransform::CreateFilling("fade", canvasObject->transform(), {0, 0}, {1, 1});
    auto* image = fill->gameObject()->AddComponent<engine::Image>();
    // The picture fills the screen and stays active even at alpha 0, so it must not catch the
    // touches meant for the UI under it.
    image->raycastTarget = false;
    fadeOverlay = image;
    // A step of zero applies the colour and alpha at once without advancing the fade.
    Fade(0.0f);
}

void CharCamera::Start() {
    if (duplicate_) return;
    if (!objectToFollow && autoFindPlayer) objectToFollow = engine::GameObject::FindWithTag(COMPANION_TAG);
    // Turns a delay into a moment on the level clock: 0.5 with Start at 0.2 seconds gives 0.7.
    // FollowOrthographic does not move the camera before then.
    waitTimeBeforeActive += Time::timeSinceLevelLoad();
    originalTarget = objectToFollow;
    originalSmoothTimeMove = smoothTimeMove;
    originalSmoothTimeRotate = smoothTimeRotate;
    // With zero times the camera reaches its place almost at once and does not turn. The saved
    // times return after 10 * fadeSpeed seconds, which is 5 at the default speed of 0.5.
    smoothTimeMove = 0.0f;
    smoothTimeRotate = 0.0f;
    StartCoroutine(RestoreSmoothingAfter(10.0f * fadeSpeed));
}

engine::Routine CharCamera::RestoreSmoothingAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    FollowRestore();
}

void CharCamera::LateUpdate() {
    if (duplicate_) return;
    const float dt = Time::deltaTime();
    if (objectToFollow && thisCamera) {
        const Vector3 target = objectToFollow->transform()->position();
        if (thisCamera->orthographic)
            FollowOrthographic(target, dt);
        else
            FollowPerspective(target, dt);
    }
    Fade(dt);
}

void CharCamera::MoveTo(const Vector3& desired, float dt) {
    if (useSmoothFollow)
        transform()->SetPosition(Vector3::SmoothDamp(transform()->position(), desired, velocity, smoothTimeMove, dt));
    else
        transform()->SetPosition(desired);
}

void CharCamera::FollowOrthographic(const Vector3& target, float dt) {
    // FollowPerspective switches the pinch zoom off, so it has to be switched on again when the
    // view is orthographic.
    if (leanCameraZoom && !leanCameraZoom->enabled()) leanCameraZoom->SetEnabled(true);
    // More than one finger means a pinch, and the camera holds still during it.
    if (engine::Input::touchCount() > 1) return;
    if (waitTimeBeforeActive > Time::timeSinceLevelLoad()) return;
    // The portal zoom replaces following: the size shrinks by one unit per second, so from 6.0 it
    // takes 5.9 seconds to reach MIN_ZOOM_SIZE.
    if (zoomIn && thisCamera->orthographic) {
        thisCamera->orthographicSize = std::max(MIN_ZOOM_SIZE, thisCamera->orthographicSize - dt);
        return;
    }
    MoveTo(target + offsetCamera, dt);
    // Measured after MoveTo, so the camera turns from its new position. A zero vector has no
    // direction to look in, hence the length test. The turning factor is dt * smoothTimeRotate, so
    // a larger value turns faster, whereas a larger smoothTimeMove moves more slowly; at 2.0 and
    // 60 frames per second it is about 0.033 per frame.
    const Vector3 look = target + offsetTarget - transform()->position();
    if (look.sqrMagnitude() > 1e-10f)
        transform()->SetRotation(engine::Quaternion::Slerp(
            transform()->rotation(), engine::Quaternion::LookRotation(look), dt * smoothTimeRotate));
}

void CharCamera::FollowPerspective(const Vector3& target, float dt) {
    const float now = Time::time();
    if (touchingWalls) {
        // Coming in from 3.0 to the minimum of 2.0 takes a tenth of a second. With distance3Dy at
        // 3.5 the shorter distance is then held for 5.0 - 3.5 = 1.5 seconds after the last
        // contact, and never for less than one.
        distance3Dz = std::max(WALL_MIN_DISTANCE, distance3Dz - WALL_APPROACH_SPEED * dt);
        timeBasedOnDistance = std::max(1.0f, 5.0f - distance3Dy);
        cameraNormalizeWaitTime = now + timeBasedOnDistance;
        targetPosOnAdjust = target;
    } else if (now > cameraNormalizeWaitTime && Vector3(target - targetPosOnAdjust).sqrMagnitude() >= 1e-10f) {
        distance3Dz = initialDistance3Dz;
        distance3Dy = initialDistance3Dy;
    }
    JoyStick* stick = JoyStick::instance;
    if (!stick) return;
    if (leanCameraZoom && leanCameraZoom->enabled()) {
        // Runs once on each change to perspective, since the pinch zoom is off afterwards.
        // Resetting t makes the field of view widen from FOV_START again.
        leanCameraZoom->SetEnabled(false);
        t = 0.0f;
    }
    Vector3 desired;
    // With forwardJoystick set the camera stays behind the target's back and swings round with it.
    // Otherwise the offset is fixed along the world's z axis, however the target turns.
    if (stick->forwardJoystick) {
        const Vector3 forward = objectToFollow->transform()->forward();
        desired = target - forward * distance3Dz + Vector3(0, distance3Dy, 0);
    } else {
        desired = target + Vector3(0, distance3Dy, distance3Dz);
    }
    if (t < fov3D) t += dt;
    // t counts seconds and is clamped to 1, so the widening takes one second: from 33 to a fov3D
    // of 60, half a second gives 46.5.
    thisCamera->fieldOfView = FOV_START + engine::Mathf::Clamp01(t) * (fov3D - FOV_START);
    MoveTo(desired, dt);
    transform()->LookAt(target + Vector3(0, offsetTarget3D, 0));
}

// The alpha runs from 1 to 0 when fading in and from 0 to 1 when fading out, while fadeTime goes
// from 0 to 1. It is cut to whole steps of 1/255: a fade in at 0.25 gives 191.25, drawn as
// 191/255.
float CharCamera::fadeAlpha() const {
    if (engine::Mathf::RoundToInt(fadeTime) > 254) return 0.0f;
    const float c = engine::Mathf::Clamp01(fadeTime);
    const int byte = static_cast<int>(fadeIn ? 255.0f - 255.0f * c : 255.0f * c);
    return static_cast<float>(byte) / 255.0f;
}

void CharCamera::Fade(float dt) {
    const bool drawn = engine::Mathf::RoundToInt(fadeTime) <= 254;
    if (fadeOverlay) {
        fadeOverlay->gameObject()->SetActive(drawn);
        engine::Color color = fadeColor;
        color.a = fadeAlpha();
        fadeOverlay->color = color;
    }
    if (!drawn) return;
    // Advanced after drawing, so a fade's first frame shows its starting alpha. At a fadeSpeed of
    // 0.5 the full change takes two seconds.
    if (Time::time() > waitBeforeFade) fadeTime += dt * fadeSpeed;
}

void CharCamera::FadeIn() {
    fadeIn = true;
    fadeTime = 0.0f;
}

void CharCamera::FadeOut() {
    fadeIn = false;
    fadeTime = 0.0f;
}

void CharCamera::ZoomIn() {
    if (thisCamera && thisCamera->orthographic) {
        // Only sets a flag; FollowOrthographic shrinks the size frame by frame.
        zoomIn = true;
    } else {
        smoothTimeMove = zoomTimeSeconds;
        offsetCamera = Vector3();
    }
}

void CharCamera::FollowOverride(float move, float rotate) {
    smoothTimeMove = move;
    smoothTimeRotate = rotate;
}

// Puts back the times saved in Start, which FollowOverride and the tours leave untouched. Before
// Start those copies are still zero.
void CharCamera::FollowRestore() {
    smoothTimeMove = originalSmoothTimeMove;
    smoothTimeRotate = originalSmoothTimeRotate;
}

// originalTarget is kept, so a later tour still ends at the object followed before. The zero times
// make the camera jump there with its angle unchanged.
void CharCamera::ShowPortalLocation(engine::GameObject* location) {
    objectToFollow = location;
    smoothTimeMove = 0.0f;
    smoothTimeRotate = 0.0f;
}

void CharCamera::SetAgent(bool on) {
    CompanionWorldCore* core = CompanionWorldCore::instance;
    if (!core || !core->m_companionWorldAgent) return;
    if (on)
        core->m_companionWorldAgent->EnableAgent();
    else
        core->m_companionWorldAgent->DisableAgent();
}

void CharCamera::ShowHintLocation(engine::GameObject* location, const std::string& key) {
    // Also cancels a pending return of the main UI, which HintTour schedules anew.
    StopAllCoroutines();
    StartCoroutine(HintTour(location, key));
}

// The location and key are taken by value because the routine outlives the call, and the caller's
// string may be gone after the first wait.
engine::Routine CharCamera::HintTour(engine::Ref<engine::GameObject> location, std::string key) {
    EnableVoices(false);
    SetAgent(false);
    smoothTimeMove = 0.4f;
    smoothTimeRotate = 0.0f;
    engine::AudioClipPtr clip;
    // Tested before objectToFollow changes below: the clip is loaded only if the object followed
    // until now has a CompanionBehavior.
    if (objectToFollow && objectToFollow->GetComponentInChildren<CompanionBehavior>(true))
        clip = engine::LoadAudioClip(HINT_CLIPS + std::string(LanguageName(DataManager::lang)) + "/" + key);
    if (displayedUI && OnboardingDone()) {
        if (ViewManager::instance) ViewManager::instance->HideUIMain();
        displayedUI = false;
    }
    UICompanionMessage* banner = Banner();
    if (banner) {
        banner->SetBannerWhite();
        if (OnboardingDone()) {
            banner->PutInTop();
            banner->SetLinesByLeght(DataManager::GetTextCompanion(key));
        }
    }
    float bannerTime = HINT_BANNER_DEFAULT_SECONDS;
    if (clip) {
        bannerTime = clip->length;
    } else {
        engine::Debug::Log("<hint><onboarding> >> Not have clipHint " + key);
    }
    if (banner) banner->ShowMessage(bannerTime);
    // Runs beside the tour, because the UI returns by the banner's time and not the camera's. With
    // a clip of 6 seconds the UI is back after 7, while the tour ends after 2 + 1 = 3.
    StartCoroutine(ShowAgainUIMain(bannerTime));

    objectToFollow = location;
    co_await engine::Wait::Seconds(HINT_TOUR_SECONDS);
    objectToFollow = originalTarget;
    co_await engine::Wait::Seconds(TOUR_RETURN_SECONDS);
    FollowRestore();
    // During onboarding the agent stays off when the tour ends.
    if (OnboardingDone()) SetAgent(true);
}

void CharCamera::ShowHintLocation2(engine::GameObject* location) {
    StopAllCoroutines();
    StartCoroutine(QuietTour(location));
}

engine::Routine CharCamera::QuietTour(engine::Ref<engine::GameObject> location) {
    EnableVoices(false);
    SetAgent(false);
    smoothTimeMove = 0.4f;
    smoothTimeRotate = 0.0f;
    if (UICompanionMessage* banner = Banner()) banner->SetBannerWhite();
    objectToFollow = location;
    co_await engine::Wait::Seconds(HINT_TOUR_SECONDS);
    objectToFollow = originalTarget;
    co_await engine::Wait::Seconds(TOUR_RETURN_SECONDS);
    FollowRestore();
}

engine::Routine CharCamera::ShowAgainUIMain(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // If the UI was never hidden, the routine ends here and does not switch the voices on.
    if (displayedUI) co_return;
    co_await engine::Wait::Seconds(1.0f);
    displayedUI = true;
    if (ViewManager::instance) ViewManager::instance->ShowUIMain();
    EnableVoices(true);
}

void CharCamera::ShowLands() {
    StopAllCoroutines();
    StartCoroutine(LandTour());
}

engine::Routine CharCamera::LandTour() {
    SetAgent(false);
    if (landUnlockedLists.empty()) {
        SetAgent(true);
        co_return;
    }
    smoothTimeMove = 2.0f;
    smoothTimeRotate = 0.0f;
    const size_t count = landUnlockedLists.size();
    if (UICompanionMessage* banner = Banner()) {
        banner->PutInTop();
        banner->SetDobleLineSize(
            DataManager::GetTextCompanion(count == 1 ? "companion_new_land" : "companion_new_lands"));
        banner->ShowMessage(LAND_TOUR_SECONDS * static_cast<float>(count));
    }
    // The tour walks a copy, since AddLand or RestoreLands may change the member during a wait and
    // invalidate the loop's iterators. Two lands take 10 seconds, as long as the banner shows, and
    // the way back takes 5 more.
    const std::vector<engine::Ref<engine::GameObject>> lands = landUnlockedLists;
    for (const auto& land : lands) {
        objectToFollow = land;
        co_await engine::Wait::Seconds(LAND_TOUR_SECONDS);
    }
    objectToFollow = originalTarget;
    co_await engine::Wait::Seconds(LAND_TOUR_SECONDS);
    FollowRestore();
    SetAgent(true);
}

}  // namespace vandoria
