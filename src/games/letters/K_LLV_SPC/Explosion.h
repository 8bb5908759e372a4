#pragma once
// The burst on a found letter: destroys its object after `remtime` seconds.
#include "engine/scene/Component.h"

namespace vandoria {

class Explosion : public engine::Behaviour {
public:
    float remtime = 4.0f;

    // Every frame: the time left drops; at 0 the object goes.
    void Update() override;
};

}  // namespace vandoria
