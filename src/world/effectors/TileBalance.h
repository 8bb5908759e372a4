#pragma once
// The tipping lever: the companion at the lever end is seated on it and the lever tips to
// its other side; it stays there until the next ride tips it back.
#include <any>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileBalance : public engine::Behaviour {
public:
    static inline const std::string CLIP_UP = "TileShapeBalance";
    static inline const std::string CLIP_DOWN = "TileShapeBalanceDown";

    engine::Ref<engine::Transform> collisionTransform;
    engine::Vector3 collisionNode;
    float collisionRadius = 0.6f;
    bool isEntering = false;
    bool isMoving = false;
    engine::Ref<engine::Animation> m_anim;
    bool isDown = false;

    // Called before the first frame: down, and the 0.1 s tick.
    void Start() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void GoUp();
    void GoDown();
    void UpdateBalance();
    void Interaction();
    void Done();
    void Complete();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
