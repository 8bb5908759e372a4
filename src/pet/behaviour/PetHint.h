#pragma once
// The balloon over the pet's head (the love balloon); it faces the camera and fades when the
// camera is close.
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class PetHint : public engine::Behaviour {
public:
    struct State {
        engine::Ref<PetHint> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The scene's balloon; null outside a pet scene.
    static inline engine::Ref<PetHint>& instance = state().instance;

    engine::Ref<engine::Transform> balloonParent;
    engine::Ref<engine::Transform> balloonChild;
    engine::Ref<engine::Renderer> balloonIcon;
    engine::Ref<engine::Renderer> balloonParentMesh;
    engine::Vector3 camPos;

    // Called when created: becomes the instance; the body's renderer.
    void Awake() override;
    // Called before the first update: the body's pose, the balloon hidden.
    void Start() override;
    // Called every frame: the balloon faces the camera.
    void Update() override;
    // Called when removed: the instance is cleared when it is this one.
    void OnDestroy() override;
    bool IsTooNearToCam() const;
    void ShowHint(const engine::TexturePtr& tex);
    void HideHint();
};

}  // namespace vandoria
