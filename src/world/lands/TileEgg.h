#pragma once
// An Easter egg hidden on a land: it grows in and, in its first half second, checks for a
// floor below and takes its tile, or vanishes. Anything that touches it counts one egg for
// the child's season (no coin), and it flies up and goes.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Land;
class TileBasic;

class TileEgg : public engine::Behaviour {
public:
    static constexpr float TIME_RAY = 0.5f;
    // The floor ray, as long as the coin's: it reaches just into the tile below.
    static constexpr float RAY_FLOOR = 0.8f;
    static constexpr const char* SEASON_EGGS = "SEASON_EGGS_";

    engine::Vector3 originalPos;  // relative to its land; what is saved
    float originalScale = 1.0f;
    float speedLauching = 12.0f;
    float timeSound = 1.0f;
    float timeLaunch = 0.4f;
    float timeDisplay = 0.2f;
    bool launchEgg = false;
    bool endLaunch = false;
    bool launching = true;
    bool doneDisplay = false;
    engine::Ref<engine::Collider> colliderEgg;
    engine::Ref<Land> landOrigin;
    bool launchRay = true;
    engine::Ref<TileBasic> tileBasic;

    // Called before the first physics step: its pose and scale 0.
    void Start() override;
    // Each physics step: the floor test in the first 0.5 s, growing, or flying off once touched.
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ReviewHaveEgg();
    void SetStatusWithEgg(bool status);
    void DestroyEgg();

private:
    float startedAt_ = 0.0f;
    bool started_ = false;
    bool gone_ = false;
};

}  // namespace vandoria
