#pragma once
// The cloud layer under the spiral runner's road: turns with the ride and keeps `yOffset`
// below the rider.
#include "engine/scene/Component.h"

namespace vandoria {

class SPI_Clouds : public engine::Behaviour {
public:
    float yOffset = 40.0f;

    void Update() override;
    void FixedUpdate() override;

private:
    void Step();
};

}  // namespace vandoria
