/*
 * Flies one carrier object after another straight across the sky and replaces it when it comes
 * near the far end. Start loads three templates and then launches the first flight; the launch
 * picks a chord and a kind, and Update moves the carrier along its own forward axis. The kind is
 * an index shared by the prefab, scale, speed, rotation and name arrays, so their order must
 * agree.
 */
#include "world/traffic/AircraftOnSky.h"

#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/bundles/ABManager.h"
#include "util/json/JsonLimits.h"

namespace vandoria {

ENGINE_COPYABLE(AircraftOnSky);

using engine::Vector3;

namespace {

constexpr const char* NAMES[3] = {"airplane", "zeppelin", "hot_air_balloon"};

// Reads a template from built-in text. Parsing runs without exceptions, so malformed text yields a
// value that is not an object and ends as null, like a missing text. The name is what follows the
// last slash.
engine::ObjectTemplatePtr BuiltIn(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text || JsonLimits::CheckText(text->text)) return nullptr;
    nlohmann::json j = nlohmann::json::parse(text->text, nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{path.substr(path.rfind('/') + 1), j});
}

}  // namespace

void AircraftOnSky::Start() {
    LoadResources();
    CreateNewAircraft();
}

void AircraftOnSky::LoadResources() {
    if (ABManager::instance) {
        aircraftPrefabs[0] = ABManager::instance->GetAsset<engine::ObjectTemplate>(AIRPLANE_BUNDLE, "airplane");
        aircraftPrefabs[1] = ABManager::instance->GetAsset<engine::ObjectTemplate>(ZEPPELIN_BUNDLE, "zeppelin");
        aircraftPrefabs[2] = ABManager::instance->GetAsset<engine::ObjectTemplate>(BALLOON_BUNDLE, "hot_air_balloon");
    } else {
        aircraftPrefabs[0] = BuiltIn(AIRPLANE_RESOURCE);
        aircraftPrefabs[1] = BuiltIn(ZEPPELIN_RESOURCE);
        aircraftPrefabs[2] = BuiltIn(BALLOON_RESOURCE);
    }
    // Copied once here, so a later change to a single scale or speed field has no effect until
    // LoadResources runs again.
    aircraftScaleAll = {airplaneScale, zeppelinScale, hotAirBalloonScale};
    aircraftSpeedAll = {airplaneSpeed, zeppelinSpeed, hotAirBalloonSpeed};
}

void AircraftOnSky::CreateNewAircraft() {
    if (aircraft) engine::Destroy(aircraft.get());
    // The two ends are opposite points of the circle. With radius 10 and 90 degrees the flight
    // goes from x = 10 to x = -10 at z = 0, a path of 20 units.
    const float a = static_cast<float>(engine::Random::Range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
    const float r = skyRadius;
    aircraftInitialPosition = Vector3(r * std::sin(a), skyPosition, r * std::cos(a));
    aircraftEndPosition = Vector3(-r * std::sin(a), skyPosition, -r * std::cos(a));
    aircraftDirection = aircraftEndPosition - aircraftInitialPosition;
    aircraftLookDirection = engine::Quaternion::LookRotation(aircraftDirection);
    aircraftType = engine::Random::Range(0, 3);

    const engine::ObjectTemplatePtr& prefab = aircraftPrefabs[aircraftType];
    // The carrier is created even when the template is missing, so the flight still runs its
    // course and the next kind gets its turn.
    engine::GameObject* carrier = engine::GameObject::Create(prefab ? prefab->name : NAMES[aircraftType]);
    if (world) carrier->transform()->SetParent(world.get(), false);
    carrier->transform()->SetPosition(aircraftInitialPosition);
    carrier->transform()->SetRotation(aircraftLookDirection);
    if (prefab)
        if (engine::GameObject* copy = engine::ObjectTemplates::Instantiate(*prefab, world.get())) {
            engine::Transform* t = copy->transform();
            t->SetPosition(aircraftInitialPosition);
            t->SetRotation(aircraftLookDirection);
            const float s = aircraftScaleAll[aircraftType];
            t->localScale = Vector3(s, s, s);
            // Turns only the copy, to correct the way its model faces. The carrier keeps its
            // heading along the chord, which Update relies on.
            t->Rotate(aircraftRotationsFix[aircraftType], engine::Transform::Space::Self);
            t->SetParent(carrier->transform(), true);
            SetAudioValues(copy->GetComponentsInChildren<engine::AudioSource>(true));
        }
    aircraft = carrier;
    aircraftTransform = carrier->transform();
    currentSpeed = aircraftSpeedAll[aircraftType];
    if (debugInitialPos) debugInitialPos->SetPosition(aircraftInitialPosition);
    if (debugEndPos) debugEndPos->SetPosition(aircraftEndPosition);
}

void AircraftOnSky::SetAudioValues(const std::vector<engine::AudioSource*>& sources) {
    for (engine::AudioSource* s : sources) {
        s->spatialBlend = 1.0f;
        s->minDistance = 5.0f;
        s->maxDistance = 100.0f;
        s->volume = 1.0f;
    }
}

void AircraftOnSky::Update() {
    if (!aircraftTransform) return;
    // A new flight replaces aircraftTransform at once, so the move below already acts on the new
    // carrier. At 4 units a second a 20-unit path takes about 4.75 seconds to come within 1 unit
    // of its end.
    if (Vector3::Distance(aircraftTransform->position(), aircraftEndPosition) < 1.0f) CreateNewAircraft();
    aircraftTransform->SetPosition(aircraftTransform->position() +
                                   aircraftTransform->forward() * (engine::Time::deltaTime() * currentSpeed));
}

}  // namespace vandoria
