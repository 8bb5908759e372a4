#pragma once
// A coin lying on a land: it grows in, bobs and turns; anything that touches it collects it
// for the child (one coin), and it flies up and goes. In its first half second it checks
// for a floor below and takes its tile, or vanishes.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class Land;
class TileBasic;

class TileCoin : public engine::Behaviour {
public:
    static constexpr float TIME_RAY = 0.5f;
    // The floor ray. Our tiles' walkable top is their origin, not half a unit above it, so the
    // ray reaches 0.1 below the top of the tile a coin floats 1 above (0.8 would miss it).
    static constexpr float RAY_FLOOR = 1.1f;

    engine::Vector3 originalPos;  // relative to its land; what is saved
    float originalScale = 1.0f;
    float limitUp = 0.0f, limitDown = 0.0f;
    float speedRotate = 100.0f;
    float speedUpDown = 0.1f;
    float speedLauching = 12.0f;
    float timeSound = 1.0f;
    float timeLaunch = 0.4f;
    float timeDisplay = 0.2f;
    bool launchCoin = false;
    bool endLaunch = false;
    bool up = true, down = false;
    bool launching = true;
    bool doneDisplay = false;
    engine::Ref<engine::Collider> colliderCoin;
    engine::Ref<Land> landOrigin;
    bool launchRay = true;
    engine::Ref<TileBasic> tileBasic;

    // Called before the first frame: its pose, scale 0, bobbing bounds, the floor test.
    void Start() override;
    // Each physics step of its first 0.5 s: a ray of 0.8 down finds its floor.
    void FixedUpdate() override;
    // At the end of each frame: turning, growing or bobbing, or flying off once touched.
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RefreshLimits(float n);
    void ReviewHaveCoin();
    void SetStatusWithCoin(bool status);
    void DestroyCoin();

private:
    engine::Routine EndFloorTest();
    float startedAt_ = 0.0f;
    bool gone_ = false;  // removal asked for (the object goes at the end of the frame)
};

}  // namespace vandoria
