#pragma once
// Moves a panel out of the screen's unsafe top area, 0.1 s after it starts.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class SafeZone : public engine::Behaviour {
public:
    static constexpr float DELAY = 0.1f;

    // Called before the first frame: starts the placing routine.
    void Start() override;

private:
    engine::Routine Place();
};

}  // namespace vandoria
