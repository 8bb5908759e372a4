#pragma once
// A pedestrian crossing: it gathers up to four ground tiles it lies on and makes them
// walkable (layer 17) while its light is green and not walkable (layer 12) while it is red,
// except while the companion stands on it. A tap on it on red makes the companion say the
// crossing tip, in the banner and aloud.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "util/scene/TileTrafficLightpost.h"

namespace vandoria {

class TileBasic;
class CompanionBehavior;

class PedestrianLines : public engine::Behaviour {
public:
    static constexpr int TILE_WALK = 17;
    static constexpr int TILE_NOT_WALK = 12;
    static constexpr int MAX_TILES = 4;
    static constexpr float EXIT_CHECK = 0.25f;
    static constexpr float MESSAGE_EXTRA = 3.0f;
    static constexpr const char* CLIP_FOLDER = "Companion/Sounds/Instructions/";
    static constexpr const char* CLIP_NAME = "companion_tips_cross_the_street_peatonal_traffic_light_is_red";

    engine::Ref<TileTrafficLightpost> trafficLightPost;
    std::vector<engine::Ref<TileBasic>> tilesOnPedestrianLines;
    engine::Ref<CompanionBehavior> companion;
    int trafficLightsChange = 0;  // the listener's id on the light
    engine::AudioClipPtr trafficLightRedMessageClip;
    bool citizenOverLines = false;
    float timeOverPedestrianLines = 0.0f;
    engine::Coroutine exitsValidator;

    // Called before the first frame: listens to the light, loads the tip, finds the companion.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // A tap released over the crossing.
    void OnMouseUp() override;
    void OnDestroy() override;

    void HandleTrafficLightsChange();
    void SetPedestrianLinesWalkable();
    void SetPedestrianLinesNotWalkable();
    void ShowCompanionMessage(const engine::AudioClipPtr& clip, const std::string& text, float duration);
    engine::Routine ExitValidator();

private:
    void SetLayer(int layer);
};

}  // namespace vandoria
