#pragma once
// The paint jump pad: walks the companion on, throws it along an arc (speed 3) and leaves a
// paint mark of the pad's colour where it lands. `doneStatus` tells the walk-on "Done" (0)
// from the landing "Done" (1).
#include <any>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileJumperSplash : public engine::Behaviour {
public:
    static constexpr float ZONE_RADIUS = 0.4f;
    static constexpr float JUMP_SPEED = 3.0f;
    static constexpr float MARK_DROP = 0.48f;

    engine::Vector3 jumpTarget;  // template
    engine::Ref<engine::MeshRenderer> jumpMeshColor;
    engine::Ref<engine::ParticleSystem> paintTouch;
    engine::Ref<engine::MeshRenderer> paintSplash;  // template of the mark
    engine::Ref<engine::BoxCollider> col;
    bool isEntering = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioOnTouch, audioOnFall;
    int doneStatus = 0;
    int marks = 0;  // paint marks left in this scene

    // Called when created: the mark template off, the two clips loaded.
    void Awake() override;
    // Called before the first frame: the next strong colour in turn.
    void Start() override;
    void Update() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
    void DoJump();
    engine::Vector3 LandingPoint() const;
};

}  // namespace vandoria
