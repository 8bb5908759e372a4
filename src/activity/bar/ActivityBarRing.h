#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

// The expanding, fading ring a won round sends out of the bar: its opacity is the time it
// has left, it grows until its scale reaches sizeInc, and it destroys its object when its
// time is up.
class ActivityBarRing : public engine::Behaviour {
public:
    float lifeTime = 1.0f;  // seconds left, and the ring's opacity
    float sizeInc = 1.0f;   // scale growth per second and the scale at which growth stops
    engine::Ref<engine::Image> img;

    // Called every frame.
    void Update() override;
};

}  // namespace vandoria
