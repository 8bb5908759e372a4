#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// A face's eyes shut and open by themselves: every 1.5 to 2.3 s (drawn anew each time) the
// eyes' scale goes to 0 and back to full within 1 / `blinkSpeed` s.
class EyeBlinker : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> eyes;
    engine::Vector2 blinkTimeRange{1.5f, 2.3f};
    float blinkSpeed = 1.0f;
    float blink = 0.0f;       // 1 at the start of a blink, 0 when done
    float timeToBink = 0.0f;  // seconds to the next blink
    std::vector<engine::Vector3> iniscl;

    // Called before the first frame: each eye's scale and the first wait.
    void Start() override;
    // Called every frame: the running blink, else the wait.
    void Update() override;
};

}  // namespace vandoria
