#pragma once
// Day and night: the hour of the device's clock picks one of five day parts, each with its
// look (sky, sun light, ambient light, camera effects, stars and fireflies). Lives on the
// world manager's object, across scenes; every world refresh applies the look again and
// announces the part through `timeOfTheDayChanged`.
#include <array>

#include "engine/core/Callbacks.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "companion/citizens/TimeOfTheDay.h"
#include "world/climate/Climate.h"
#include "world/manager/WorldLinks.h"

namespace vandoria {

class ClimateController : public engine::Behaviour, public ClimateLink {
public:
    engine::Ref<engine::Light> worldLight;  // set by ClimateControllerLight
    engine::MaterialPtr worldSkyboxMat;
    int hour = 0;
    bool debug = false;  // keep a hand-set hour and apply it every frame
    Climate sunrise, noon, sunset, night;
    engine::Ref<engine::PostProcessLayer> postProcessingBehaviour;
    engine::Ref<engine::GameObject> starsOnSky;
    engine::Ref<engine::GameObject> fireflies;
    TimeOfTheDay timeOfTheDay = TimeOfTheDay::NONE;  // the part applied last
    engine::Callbacks<> timeOfTheDayChanged;
    static constexpr std::array<const char*, 4> VALID_SCENES = {"World", "WorldAR", "PetView", "PetViewVR"};
    float PROJECT_LIGHT_INTENSITY = 1.0f;
    bool initialized = false;

    // The four authored looks and the procedural sky material.
    ClimateController();
    // Called when created: takes the scene's ambient intensity.
    void Awake() override;

    // ClimateLink
    // Exactly Init().
    void Refresh() override { Init(); }
    bool IsNightHour() const override { return IsNight(); }
    // The scene's ambient intensity back to the one found when the controller was made.
    void SetInitialRenderSettings() override;

    // Finds the camera's effects, the stars and the fireflies, reads the clock (unless
    // debug), then SetClimate().
    void Init();
    // The part and look of `hour`; hour 23 or any hour outside 0 to 22 applies nothing.
    void SetClimate();
    // A new part: its look, then the part, then the event. The same part does nothing.
    void SetTimeOfTheDay(TimeOfTheDay part, const Climate& look);
    void UpdateSkybox(const Climate& look);
    void ForceTime(int forcedHour);
    void SetNight();
    void SetDay();
    bool IsNight() const;
    static bool IsNightHour(int h) { return (h >= 0 && h <= 4) || (h >= 20 && h <= 22); }
    static bool InValidScene();

    // While switched on (debug): the hand-set hour in the valid scenes.
    void Update() override;

private:
    bool stepOn_ = true;
};

}  // namespace vandoria
