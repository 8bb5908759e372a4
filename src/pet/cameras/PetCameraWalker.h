#pragma once
// The plain view's walking camera: a double tap (a held touch on a phone) on free ground
// walks the rig forward, until it arrives, meets an obstacle or an item is held.
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PetCameraWalker : public engine::Behaviour {
public:
    struct State {
        engine::Ref<PetCameraWalker> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Ref<PetCameraWalker>& instance = state().instance;

    int ignoredLayers = 0;  // taps whose ray hits these layers do not walk
    float walkDistance = 2.0f;
    float walkTime = 3.0f;
    bool walkBounceEffect = false;
    engine::Vector3 walkToPosition;  // zero: no walk
    float yPosition = 0.0f;
    float doubleClickDelay = 0.2f;
    float clickTimeStamp = 0.0f;
    bool canWalk = true;

    // Called when created: the instance.
    void Awake() override { instance = this; }
    // Called before the first update: the height it walks at.
    void Start() override;
    // Called every frame: obstacle, taps and the walk.
    void Update() override;
    void OnDestroy() override;

    void StopWalk();
    // A second tap within the delay (or a touch held on), whose ray meets no ignored layer.
    bool DoubleClick();

private:
    float bob_ = 0.0f;
};

}  // namespace vandoria
