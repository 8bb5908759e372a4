#pragma once
// The roller coaster: the companion at the cart is seated in it, the cart runs its track
// faster and faster and throws the companion 8 units sideways near the end (the balloons
// burst at the landing); the empty cart runs back and the coaster is ready again.
#include <any>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileBaloon;

class TileRollerCoaster : public engine::Behaviour {
public:
    static inline const std::string CLIP = "TileRollerCoaster";
    static constexpr float START_SPEED = 0.1f;
    static constexpr float TOP_SPEED = 3.0f;

    engine::Vector3 collisionNode;
    engine::Ref<engine::Transform> cart;
    float collisionRadius = 0.6f;
    bool isEntering = false;
    engine::Ref<engine::Animation> cartAnimation;
    bool endReached = false;
    float stopTimeAtEnd = 1.0f;
    engine::Ref<TileBaloon> baloons;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioLoop, audioExplosion;
    int doneStatus = 0;

    // Called when created: the cart's clip at speed 0.1, the two clips.
    void Awake() override;
    // Called before the first frame: detaches to the world root.
    void Start() override;
    void FixedUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
};

}  // namespace vandoria
