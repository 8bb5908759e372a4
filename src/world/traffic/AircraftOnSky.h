#pragma once
// One aircraft at a time crossing the sky: a flight runs along a chord of radius
// `skyRadius` through the point above the world's centre at `skyPosition`, by a random
// angle and a random kind (airplane, zeppelin, hot-air balloon); at its end the next starts.
#include <array>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class AircraftOnSky : public engine::Behaviour {
public:
    static constexpr const char* AIRPLANE_BUNDLE = "prefabs/experiences/airplane";
    static constexpr const char* ZEPPELIN_BUNDLE = "prefabs/experiences/zeppelin";
    static constexpr const char* BALLOON_BUNDLE = "prefabs/aircraft/hot_air_balloon";
    static constexpr const char* AIRPLANE_RESOURCE = "AssetBundle/Experiences/Models/airplane/Models/airplane";
    static constexpr const char* ZEPPELIN_RESOURCE = "AssetBundle/Experiences/Models/zeppelin/Models/zeppelin";
    static constexpr const char* BALLOON_RESOURCE = "AssetBundle/Aircrafts/hot_air_balloon";

    std::array<engine::ObjectTemplatePtr, 3> aircraftPrefabs;
    float airplaneScale = 14.0f, zeppelinScale = 40.0f, hotAirBalloonScale = 3.0f;
    engine::Ref<engine::Transform> world;
    float skyPosition = 0.0f;
    float skyRadius = 10.0f;
    engine::Ref<engine::Transform> debugInitialPos, debugEndPos;
    float airplaneSpeed = 4.0f, zeppelinSpeed = 2.0f, hotAirBalloonSpeed = 1.0f;
    engine::Ref<engine::GameObject> aircraft;
    engine::Ref<engine::Transform> aircraftTransform;
    engine::Vector3 aircraftInitialPosition, aircraftEndPosition, aircraftDirection;
    engine::Quaternion aircraftLookDirection;
    int aircraftType = 0;
    float currentSpeed = 0.0f;
    std::array<float, 3> aircraftSpeedAll{}, aircraftScaleAll{};
    std::array<engine::Vector3, 3> aircraftRotationsFix{engine::Vector3(0, 180, 0), engine::Vector3(0, 14.756f, 0),
                                                        engine::Vector3(0, 0, 0)};

    // Called before the first frame: the templates, then the first flight.
    void Start() override;
    // Every frame: a new flight near the end, then the carrier moves on.
    void Update() override;
    void LoadResources();
    void CreateNewAircraft();
    static void SetAudioValues(const std::vector<engine::AudioSource*>& sources);
};

}  // namespace vandoria
