// The ecosystems game's scenery: the landscapes, the floor, the sky, the ambient sounds,
// the fog and the focus, and the flight from one ecosystem to the next.
#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

#include "activity/host/GameShortcuts.h"
#include "games/nature/K6_LNL_AEC/K6_LNL_AEC.h"

namespace vandoria {

using engine::Ref;
using engine::Vector3;
using E = Ecosystem;

// Turns currentOption's ecosystem into the landscape name, floor material, sky and floor height
// that the next steps read, so it has to run before InstantiateNextEcosystem, SetPlaneMaterial and
// SetSkyGradient. Landscape names can differ from ecosystem names: POLAR loads TUNDRA. nextEcoYPos
// is the height of the floor plane, not of the landscape, which comes to rest at y 0.
void K6_LNL_AEC::SetNextEcosystemValues() {
    switch (currentOption.ecosystem) {
        case E::SAVANNA:
            nextEcosystemAssetName = "SAVANNA";
            planeMaterial = builtIn.Get<engine::Material>("Savanna/Materials/naturalist_savanna_floor2");
            nextEcoSkyGradient = SABANNA_SKY_GRADIENT;
            nextEcoYPos = -0.01f;
            break;
        case E::POLAR:
            nextEcosystemAssetName = "TUNDRA";
            planeMaterial = builtIn.Get<engine::Material>("Tundra/Materials/naturalist_ice");
            nextEcoSkyGradient = TUNDRA_SKY_GRADIENT;
            nextEcoYPos = -0.42f;
            break;
        case E::JUNGLE:
            nextEcosystemAssetName = "JUNGLE";
            planeMaterial = builtIn.Get<engine::Material>("Jungle/Materials/naturalist_jungle_floor");
            nextEcoSkyGradient = JUNGLE_SKY_GRADIENT;
            nextEcoYPos = 0.13f;
            // The fog waits 3 s and then rises for 1.5 s. Started with a 4 s flight, it begins in
            // the last second and is full about half a second after landing. Coming from the sea,
            // the flight itself starts a second later, so the fog is full before landing.
            if (fogRoutine.IsRunning()) StopCoroutine(fogRoutine);
            fogRoutine = StartCoroutine(ShowFogEffect(JUNGLE_FOG_HEIGHT));
            break;
        case E::MARINE:
            nextEcosystemAssetName = "BEACH_AND_UNDERWATER";
            planeMaterial = builtIn.Get<engine::Material>("Materials/context_beach_water");
            // The sea is reached as a beach under an open sky; SetEcosystemPostEffects changes to
            // the underwater sky after the landing.
            nextEcoSkyGradient = BEACH_SKY_GRADIENT;
            nextEcoYPos = -2.37f;
            break;
        case E::DESERT:
            nextEcosystemAssetName = "DESERT";
            planeMaterial = builtIn.Get<engine::Material>("Desert/Materials/naturalist_desert_sand_2");
            nextEcoSkyGradient = DESERT_SKY_GRADIENT;
            nextEcoYPos = 0.0f;
            break;
    }
}

// Both references are cleared first, so a failed load leaves them null and the callers, which test
// them, carry on without a landscape. A new landscape is placed at the far starting point, and the
// caller moves it from there.
void K6_LNL_AEC::InstantiateNextEcosystem() {
    nextEcosystem = nullptr;
    nextEcosystemTransform = nullptr;
    const engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(nextEcosystemAssetName);
    engine::GameObject* made = t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
    if (!made) {
        engine::Debug::LogError("<K6_LNL_AEC> no landscape " + nextEcosystemAssetName);
        return;
    }
    made->transform()->localPosition = nextEcosystemInitPosition;
    made->transform()->localRotation = engine::Quaternion::identity();
    nextEcosystem = made;
    nextEcosystemTransform = made->transform();
}

void K6_LNL_AEC::SetPlaneMaterial() {
    // A null material leaves the floor with the look it had before.
    if (!plane || !planeMaterial) return;
    if (auto* r = plane->gameObject()->GetComponent<engine::MeshRenderer>()) r->sharedMaterials = {planeMaterial};
}

void K6_LNL_AEC::PlayEcosystemSound() {
    if (!audioSource) return;
    // The clip name is the ecosystem's name in lower case, so JUNGLE plays Sounds/jungle.
    audioSource->clip = Clip("Sounds/" + engine::Ascii::ToLower(EcosystemName(currentOption.ecosystem)));
    if (audioSource->clip) audioSource->Play();
}

// Called once the landscape is in place. For the sea it starts the dive, a slow change to the
// underwater sky and the blur together; TravelToNextEcosystem undoes the dive and the blur on
// leaving.
void K6_LNL_AEC::SetEcosystemPostEffects() {
    if (currentOption.ecosystem == E::MARINE) {
        if (cameraAnimator) cameraAnimator->SetTrigger("underwater_in");
        if (gradientUtils) gradientUtils->UpdateGradient(UNDERWATER_SKY_GRADIENT, 10.0f);
        // Far things blur in the water.
        SetDepthOfField(UNDERWATER_APERTURE);
    }
    if (cameraAnimator) cameraAnimator->SetBool("preview_nature", true);
}

void K6_LNL_AEC::SetSkyGradient() {
    // Uses the flight's own duration so that the sky finishes changing as the landscape arrives.
    if (gradientUtils) gradientUtils->UpdateGradient(nextEcoSkyGradient, travelDuration);
}

// Sets up the first place without a flight: the same preparation as TravelToNextEcosystem, but
// landscape, floor, camera and sky go straight to their final state. The early return also
// protects the clamp, whose upper bound would be -1 for an empty list.
void K6_LNL_AEC::SetFirstEcosystem() {
    if (optionsToPlay.empty()) return;
    currentOption = optionsToPlay[static_cast<size_t>(std::clamp(indexOpt, 0, static_cast<int>(optionsToPlay.size()) - 1))];
    SetNextEcosystemValues();
    InstantiateNextEcosystem();
    SetPlaneMaterial();
    currentEcosystem = nextEcosystem;
    if (cameraTransform) cameraTransform->localPosition = CAMERA_POS_1;
    if (nextEcosystemTransform) nextEcosystemTransform->localPosition = nextEcosystemTravelPosition;
    if (plane) plane->localPosition = Vector3(plane->localPosition.x, nextEcoYPos, plane->localPosition.z);
    // The first question is now taken, so indexOpt moves on to the one that follows, from 0 to 1
    // at the start of a game.
    indexOpt += 1;
    if (gradientUtils) gradientUtils->SetCameraGradient(nextEcoSkyGradient);
    PlayEcosystemSound();
    SetEcosystemPostEffects();
}

// Flies from the old landscape to the new one. currentOption must already hold the destination and
// previousOption the place being left. It surfaces first if leaving the sea, then moves both
// landscapes, floor and camera frame by frame, and tidies up after landing.
engine::Routine K6_LNL_AEC::TravelToNextEcosystem() {
    SetNextEcosystemValues();
    SetPlaneMaterial();
    if (previousOption.ecosystem == E::MARINE) {
        if (engine::GameObject* beach = engine::GameObject::Find("context_beach")) engine::Destroy(beach);
        if (cameraAnimator) cameraAnimator->SetTrigger("underwater_out");
        SetDepthOfField(0.0f);
        // Gives the camera time to surface and the blur its one second to fade before the new
        // landscape is created and the flight starts.
        co_await engine::Wait::Seconds(1.0f);
    }
    InstantiateNextEcosystem();
    Ref<engine::GameObject> old = currentEcosystem;
    const Vector3 oldStart = old ? Vector3(old->transform()->localPosition) : Vector3::zero();
    // Behind the camera, as far from the origin as the new landscape starts ahead of it. An old
    // landscape resting at the origin therefore moves in step with the new one: a quarter of the
    // way through they are at z 50 and -150.
    const Vector3 oldEnd(0.0f, 0.0f, 200.0f);
    const Vector3 planeStart = plane ? Vector3(plane->localPosition) : Vector3::zero();
    const Vector3 planeEnd(planeStart.x, nextEcoYPos, planeStart.z);
    SetSkyGradient();
    Play(travelSound);
    if (currentOption.ecosystem == E::MARINE) CreateBirds();
    float i = 0.0f;
    bool asked = false;
    while (true) {
        // i may pass 1 on a long frame, so positions use the clamped c while the tests below use
        // i.
        i += engine::Time::deltaTime() / travelDuration;
        const float c = std::clamp(i, 0.0f, 1.0f);
        travelProgress = c;
        if (old) old->transform()->localPosition = oldStart + (oldEnd - oldStart) * c;
        if (nextEcosystemTransform)
            nextEcosystemTransform->localPosition =
                nextEcosystemInitPosition + (nextEcosystemTravelPosition - nextEcosystemInitPosition) * c;
        if (plane) plane->localPosition = planeStart + (planeEnd - planeStart) * c;
        // The question starts about 3.2 s into the 4 s flight, so it overlaps the landing. The
        // flag keeps it to one start, and because this test comes before the break, even a frame
        // that jumps past the end still starts it.
        if (i > 0.8f && !asked) {
            asked = true;
            StartCoroutine(PlayNewOptionSound());
        }
        if (cameraTransform) {
            // The camera climbs from y 0.66 to 7 in the first fifth, 0.8 s, and sinks back over
            // the other 3.2 s. At i = 0.6 it is halfway down, at y 3.83.
            if (i < 0.2f)
                cameraTransform->localPosition = CAMERA_POS_1 + (CAMERA_POS_2 - CAMERA_POS_1) * std::clamp(i / 0.2f, 0.0f, 1.0f);
            else
                cameraTransform->localPosition =
                    CAMERA_POS_2 + (CAMERA_POS_1 - CAMERA_POS_2) * std::clamp((i - 0.2f) / 0.8f, 0.0f, 1.0f);
        }
        // Tested after the positions are written, so the last frame places everything exactly at
        // its end.
        if (i >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
    PlayEcosystemSound();
    SetEcosystemPostEffects();
    if (nextEcosystemTransform) nextEcosystemTransform->localPosition = nextEcosystemTravelPosition;
    // Signals that the flight is over, although the old landscape lives on for another second.
    travelProgress = -1.0f;
    co_await engine::Wait::Seconds(1.0f);
    if (old) engine::Destroy(old.get());
    // The next flight takes its old landscape from here, so this must be set before that flight
    // reads it.
    currentEcosystem = nextEcosystem;
}

// Judges by currentOption, so it has to be called while that still holds the place being left.
// Jungle is the one ecosystem that raises fog, so the others need no clearing.
void K6_LNL_AEC::CleanPreviousEcosystem() {
    if (currentOption.ecosystem != E::JUNGLE) return;
    if (fogRoutine.IsRunning()) StopCoroutine(fogRoutine);
    fogRoutine = StartCoroutine(RemoveFogEffect());
}

void K6_LNL_AEC::CreateBirds() {
    // Birds are optional: without a prefab the flight to the sea goes on without them.
    if (!birdPrefab) return;
    const int count = engine::Random::Range(1, 2);
    for (int k = 0; k < count; ++k)
        if (engine::GameObject* bird = engine::ObjectTemplates::Instantiate(*birdPrefab)) {
            bird->transform()->localPosition = Vector3(0.0f, 3.0f, 0.0f);
            bird->transform()->localRotation = engine::Quaternion::identity();
        }
}

// Height and density rise together from zero. With the jungle height of 6.5, halfway through the
// rise they are 3.25 and 1.75.
engine::Routine K6_LNL_AEC::ShowFogEffect(float fogHeight) {
    co_await engine::Wait::Seconds(3.0f);
    float t = 0.0f;
    while (true) {
        t += engine::Time::deltaTime();
        const float c = std::clamp(t / 1.5f, 0.0f, 1.0f);
        if (globalFog) {
            globalFog->height = fogHeight * c;
            globalFog->heightDensity = FOG_DENSITY * c;
        }
        if (c >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
}

engine::Routine K6_LNL_AEC::RemoveFogEffect() {
    // The starting height is read once, because the loop overwrites the field and reading it again
    // would compound the fade.
    const float from = globalFog ? globalFog->height : 0.0f;
    float t = 0.0f;
    while (true) {
        t += engine::Time::deltaTime();
        const float c = std::clamp(t / 0.5f, 0.0f, 1.0f);
        if (globalFog) {
            globalFog->height = from + (0.0f - from) * c;
            globalFog->heightDensity = FOG_DENSITY - FOG_DENSITY * c;
        }
        if (c >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
}

engine::Routine K6_LNL_AEC::SetDepthOfFieldEffect(float aperture) {
    // Starts from the present aperture, so a fade that replaces an unfinished one goes on without
    // a jump. From 0 to 0.6 it passes 0.3 after half a second.
    const float from = depthOfField ? depthOfField->aperture : 0.0f;
    float t = 0.0f;
    while (true) {
        t += engine::Time::deltaTime();
        const float c = std::clamp(t / 1.0f, 0.0f, 1.0f);
        if (depthOfField) depthOfField->aperture = from + (aperture - from) * c;
        if (c >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
}

void K6_LNL_AEC::ShowFog(float fogHeight) {
    // Showing and removing fog share one handle; stopping the running routine first keeps two of
    // them from writing the same fog fields in turn.
    if (fogRoutine.IsRunning()) StopCoroutine(fogRoutine);
    fogRoutine = StartCoroutine(ShowFogEffect(fogHeight));
}

void K6_LNL_AEC::RemoveFog() {
    // This also cancels fog that is still in its three-second wait, which would otherwise rise
    // after the removal.
    if (fogRoutine.IsRunning()) StopCoroutine(fogRoutine);
    fogRoutine = StartCoroutine(RemoveFogEffect());
}

void K6_LNL_AEC::SetDepthOfField(float aperture) {
    // One blur fade at a time, so a new target replaces the old one instead of competing with it.
    if (dofRoutine.IsRunning()) StopCoroutine(dofRoutine);
    dofRoutine = StartCoroutine(SetDepthOfFieldEffect(aperture));
}

// Returns at once while the flight runs on as a coroutine; travelProgress shows how far it has
// got.
void K6_LNL_AEC::SetEcosystem() { StartCoroutine(TravelToNextEcosystem()); }

// Climbs for 1 s and descends for 3 s, together the length of a flight. The routine ends when the
// descent begins, not when it is done. TravelToNextEcosystem writes the camera position itself, so
// the two should not run at the same time.
engine::Routine K6_LNL_AEC::AnimateCameraTravel() {
    if (animateCamera) animateCamera->ZoomTo(CAMERA_POS_2, 1.0f, LERP_TYPE::LINEAR);
    co_await engine::Wait::Seconds(1.0f);
    if (animateCamera) animateCamera->ZoomTo(CAMERA_POS_1, 3.0f, LERP_TYPE::LINEAR);
}

}  // namespace vandoria
