#pragma once
// The jump pad: a contact with the companion walks it onto the pad and throws it along an
// arc to the landing point (the pad's position + forward + `jumpTarget`), or straight up
// and back onto the pad for a free jump.
#include <any>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileJumper : public engine::Behaviour {
public:
    static constexpr float JUMP_SPEED = 2.5f;
    static constexpr float TARGET_DROP = 0.4f;
    static inline const std::string CLIP_PRESS = "land_effector_jumper_press";
    static inline const std::string CLIP_PRESSED = "land_effector_jumper_pressed";

    engine::Vector3 jumpTarget;                     // side record tgt
    bool freeJump = false;                          // side record frj
    engine::Ref<engine::Animation> anim;            // on the first child
    engine::Ref<engine::BoxCollider> meshCollider;  // on the first child
    bool isEntering = false;

    // Called when created: takes the pad's animation and box from its first child.
    void Awake() override;
    // Called before the first frame: the landing point is lowered by 0.4.
    void Start() override;
    // A contact with the companion takes it, busy or not.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
    engine::Routine DoJump();
    // Where an aimed jump lands.
    engine::Vector3 LandingPoint() const;

private:
    void PlayClip(const std::string& name);
};

}  // namespace vandoria
