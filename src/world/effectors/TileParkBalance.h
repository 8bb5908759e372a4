#pragma once
// The park see-saw: the companion at the zone (1.2 along world X from the tile) is seated
// at once facing its partner and the see-saw swings there and back.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileParkBalance : public engine::Behaviour {
public:
    static inline const std::string CLIP = "InterParkBalance";
    static constexpr float ZONE_OFFSET_X = 1.2f;

    engine::Vector3 collisionNode;
    float collisionRadius = 0.6f;
    bool isEntering = false;
    bool isBalancing = false;
    engine::Ref<engine::Transform> AI;     // the partner
    engine::Ref<engine::Transform> pjSit;  // the companion's seat
    engine::Ref<engine::Animation> anim;

    // Called before the first frame: the 0.1 s tick.
    void Start() override;
    void UpdateParkBalance();
    void Interaction();
    void Done();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
