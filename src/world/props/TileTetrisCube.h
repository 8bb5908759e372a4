#pragma once
// A puzzle cube: landing on water it tells the water ("Interaction"), stops being pushed
// and sinks until it is out of sight below y = -1.
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileTetrisCube : public engine::Behaviour {
public:
    static inline const char* WATER_TAG = "TileWater";

    bool inWater = false;
    engine::Ref<engine::Rigidbody> rb;

    // Called before the first frame: the 0.1 s tick.
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void UpdateTetris();
};

}  // namespace vandoria
