#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include "util/drag/UniversalDragNDrop.h"
#include "util/orientation/Joystick.h"

namespace vandoria {

// The stick and drag sample: the on-screen stick steers a ball in its box, and a tile
// dragged away goes back home when let go. Logs what a person did, "[SampleSensorsDrags] ...".
class SampleSensorsDrags : public engine::Behaviour {
public:
    engine::Ref<Joystick> stick;
    engine::Ref<engine::RectTransform> ball;  // steered by the stick
    engine::Vector2 ballRange{160, 60};       // the ball's reach from its box's centre
    float ballSpeed = 240;                    // units a second at the stick's rim
    engine::Ref<UniversalDragNDrop> tile;

    // Called each frame: the ball follows the stick; the stick's and the tile's changes logged.
    void Update() override;

    // Builds the scene: camera, canvas, stick, ball and tile.
    static void Build();

private:
    bool stickHeld_ = false, atRim_ = false, ready_ = false, tileHeld_ = false, dropped_ = false;
};

}  // namespace vandoria
