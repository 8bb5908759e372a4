/*
 * Turns an hour into a day part and writes that part's look to the sky material, sun light, camera
 * effects, stars, fireflies and ambient light. Init() gathers the scene's objects and the hour,
 * then SetClimate() picks the part and SetTimeOfTheDay() applies and announces it. The stored
 * timeOfTheDay is the gate: a part equal to it is not applied again.
 */
#include "world/climate/ClimateController.h"

#include <algorithm>
#include <memory>

#include "engine/platform/LocalClock.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

namespace vandoria {

ENGINE_COPYABLE(ClimateController);

namespace {
Climate Look(engine::Color sky, engine::Color ground, float thickness, float exposure, engine::Color light,
             float lightIntensity, float ambient, bool effects, bool stars, bool fireflies) {
    // Filled by position, so the arguments must follow the field order of Climate; two swapped
    // flags or floats would still compile.
    return {sky, ground, thickness, exposure, light, lightIntensity, ambient, effects, stars, fireflies};
}
}  // namespace

ClimateController::ClimateController()
    : sunrise(Look({1.0f, 0.66f, 0.5f, 1}, {0.45f, 0.38f, 0.35f, 1}, 1.3f, 1.1f, {1.0f, 0.82f, 0.62f, 1}, 0.9f,
                   0.85f, false, false, false)),
      noon(Look({0.5f, 0.74f, 0.95f, 1}, {0.45f, 0.5f, 0.4f, 1}, 1.0f, 1.0f, engine::Color::white(), 1.0f, 1.0f,
                false, false, false)),
      sunset(Look({0.95f, 0.52f, 0.38f, 1}, {0.35f, 0.3f, 0.3f, 1}, 1.5f, 1.0f, {1.0f, 0.66f, 0.46f, 1}, 0.8f, 0.75f,
                  false, false, false)),
      night(Look({0.1f, 0.13f, 0.32f, 1}, {0.05f, 0.05f, 0.1f, 1}, 0.7f, 0.8f, {0.6f, 0.65f, 0.95f, 1}, 0.55f, 0.7f,
                 true, true, true)) {
    // The material starts with the noon look, so it has usable values before the first Init().
    worldSkyboxMat = std::make_shared<engine::Material>("WorldSky", "Skybox/Procedural");
    worldSkyboxMat->SetColor("_SkyTint", noon.skyTint);
    worldSkyboxMat->SetColor("_GroundColor", noon.groundTint);
    worldSkyboxMat->SetFloat("_AtmosphereThickness", noon.atmosphereThickness);
    worldSkyboxMat->SetFloat("_Exposure", noon.exposure);
}

// Must run before a look is applied, because UpdateSkybox() overwrites this global value.
void ClimateController::Awake() { PROJECT_LIGHT_INTENSITY = engine::RenderSettings::ambientIntensity; }

void ClimateController::SetInitialRenderSettings() { engine::RenderSettings::ambientIntensity = PROJECT_LIGHT_INTENSITY; }

void ClimateController::Init() {
    engine::Camera* camera = engine::Camera::main();
    postProcessingBehaviour = camera ? camera->GetComponent<engine::PostProcessLayer>() : nullptr;
    // A hidden object is not found: the references found before stay.
    if (engine::GameObject* stars = engine::GameObject::Find("StarsOnSky")) starsOnSky = stars;
    if (engine::GameObject* flies = engine::GameObject::Find("Fireflies")) fireflies = flies;
    // Forgetting the part makes SetTimeOfTheDay() apply the look to newly found objects and fire
    // the event, even when the part has not changed.
    timeOfTheDay = TimeOfTheDay::NONE;
    if (!debug) {
        // Without debug the clock is read here and Update() is switched off, so the hour stands
        // still until the next Init() or ForceTime().
        hour = engine::LocalClock::Now().hour;
        stepOn_ = false;
    }
    initialized = true;
    SetClimate();
}

void ClimateController::SetClimate() {
    if (hour < 0 || hour > 22) return;
    // Upper bounds are inclusive and tested in rising order: hour 5 fails this test, passes the
    // next and gives sunrise.
    if (hour <= 4) return SetTimeOfTheDay(TimeOfTheDay::NIGHT, night);
    if (hour <= 6) return SetTimeOfTheDay(TimeOfTheDay::SUNRISE, sunrise);
    // Morning and afternoon share the noon look but are separate parts, so going from 11 to 12
    // still fires the event.
    if (hour <= 11) return SetTimeOfTheDay(TimeOfTheDay::MORNING, noon);
    if (hour <= 17) return SetTimeOfTheDay(TimeOfTheDay::AFTERNOON, noon);
    if (hour <= 19) return SetTimeOfTheDay(TimeOfTheDay::SUNSET, sunset);
    SetTimeOfTheDay(TimeOfTheDay::NIGHT, night);
}

void ClimateController::SetTimeOfTheDay(TimeOfTheDay part, const Climate& look) {
    if (part == timeOfTheDay) return;
    UpdateSkybox(look);
    // Stored before the event, because listeners such as CoinNightEmission read timeOfTheDay in
    // their handler.
    timeOfTheDay = part;
    timeOfTheDayChanged.Invoke();
}

void ClimateController::UpdateSkybox(const Climate& look) {
    if (worldSkyboxMat) {
        worldSkyboxMat->SetColor("_SkyTint", look.skyTint);
        worldSkyboxMat->SetColor("_GroundColor", look.groundTint);
        worldSkyboxMat->SetFloat("_AtmosphereThickness", look.atmosphereThickness);
        worldSkyboxMat->SetFloat("_Exposure", look.exposure);
    }
    if (worldLight) {
        worldLight->color = look.worldLightColor;
        worldLight->intensity = look.worldLightIntensity;
    }
    if (postProcessingBehaviour) postProcessingBehaviour->SetEnabled(look.postProcessingBehaviour);
    if (starsOnSky) starsOnSky->SetActive(look.showStarsOnSky);
    if (fireflies) fireflies->SetActive(look.showFireflies);
    engine::RenderSettings::ambientIntensity = look.ambientLightIntensity;
}

void ClimateController::ForceTime(int forcedHour) {
    // The hour is kept even when it selects no new part; outside debug, the next Init() replaces
    // it with the clock's.
    hour = forcedHour;
    SetClimate();
}

void ClimateController::SetNight() { ForceTime(0); }

void ClimateController::SetDay() { ForceTime(12); }

// Judged from the hour, not from the part applied last.
bool ClimateController::IsNight() const { return IsNightHour(hour); }

bool ClimateController::InValidScene() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    return std::any_of(VALID_SCENES.begin(), VALID_SCENES.end(), [&](const char* s) { return scene == s; });
}

void ClimateController::Update() {
    if (stepOn_ && initialized && InValidScene()) SetClimate();
}

}  // namespace vandoria
