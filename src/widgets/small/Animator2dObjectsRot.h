#pragma once
#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// Wanders round the border of a UI rectangle, either way round, at a speed in rectangle
// diagonals per second, wobbling across the edge it is on by an amount proportional to the
// edge; it eases toward its target point at each physics step.
class Animator2dObjectsRot : public engine::Behaviour {
public:
    engine::Vector2 velocity{0.1f, 0.3f};      // range of the speed, in diagonals per second
    float vel = 0.0f;                          // the speed drawn at start
    float blending = 0.1f;                     // share of the way to the target per physics step
    engine::Ref<engine::Canvas> canvas;        // not read
    engine::Ref<engine::RectTransform> rect;   // the rectangle to follow
    std::array<engine::Vector3, 4> cornels{};  // its world corners, maybe reversed
    engine::Vector3 X;                         // the target point
    int idx = 0;                               // the corner the current edge starts at
    float t = 0.0f;                            // 0..1 along the edge
    float cl = 0.0f;                           // the edge's length
    engine::Vector3 V;                         // the edge
    float vt = 0.0f;                           // not read
    float rt = 1.0f;                           // 0..1 through the wobble
    float rl = 1.0f;                           // the wobble's length in seconds
    float rf = 2.0f;                           // the wobble's strength
    engine::Vector2 randomForce{0.0f, 1.0f};
    engine::Vector2 randomLength{1.0f, 2.0f};
    float scale = 0.0f;  // the rectangle's diagonal

    // Called before the first update: speed, direction, start edge and place on it drawn.
    void Start() override;
    // Called at every physics step.
    void FixedUpdate() override;

private:
    void NextEdge();
};

}  // namespace vandoria
