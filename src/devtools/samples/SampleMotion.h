#pragma once
// The "SampleMotion" scene: a jiggling chain on a swinging hook with its rubber sound, two
// eyes that follow the finger, a toy that laughs when rubbed, and the pointer logger.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Moves its object from side to side in quick hops with rests between, so the chain below it
// swings out and wobbles back.
class SampleMotionSwing : public engine::Behaviour {
public:
    float amplitude = 1.5f;  // units either side of where it started
    float rest = 1.6f;       // seconds on each side
    float hop = 0.3f;        // seconds the hop takes

    void Start() override;
    void Update() override;

private:
    engine::Vector3 centre_;
};

// Builds the scene (registered by RegisterSampleScenes).
void BuildSampleMotion();

}  // namespace vandoria
