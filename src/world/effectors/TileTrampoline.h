#pragma once
// The trampoline: walks the companion on top, bounces it three times in place (taps only
// turn it) and throws it 2 units along the trampoline's forward axis.
#include <any>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileTrampoline : public engine::Behaviour {
public:
    static constexpr float JUMP_SPEED = 2.0f;
    static constexpr int BOUNCES = 3;

    engine::Vector3 collisionNode;
    float collisionRadius = 1.3f;
    bool isEntering = false;
    bool isJumping = false;
    int jumpCount = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioTouch;
    engine::Vector3 tpos;
    int boings = 0;  // boing clips played in this scene

    // Called before the first frame: the zone and the top point from where it stands.
    void Start() override;
    void FixedUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Jump();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
