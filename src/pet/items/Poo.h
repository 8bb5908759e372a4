#pragma once
// One dropping of the pet's garden: it turns its back on the camera, a tap shows the
// shovel hint and squashes it, and the dragged shovel cleans it.
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class Poo : public engine::Behaviour {
public:
    // The name the shovel bears while it is dragged.
    static constexpr const char* SHOVEL_DRAG = "pet_all_shovel_drag";

    engine::Ref<engine::GameObject> pooHint;
    engine::Vector3 startSize;
    float animationTime = 0.4f;
    bool invertLook = true;
    float hideDelay = 5.0f;
    engine::Ref<engine::SpriteRenderer> pooHintIcon;

    // Called when created: the hint's icon, two levels down in the hint.
    void Awake() override;
    // Called before the first update: the rest size, the shovel icon, the hint hidden.
    void Start() override;
    // Called every frame: faces away from the camera (or towards it).
    void Update() override;
    // A tap: the hint for a while, and a squash.
    void OnMouseDown() override;
    // The dragged shovel cleans it.
    void OnTriggerEnter(engine::Collider& other) override;

    void ShowHint();
    void HideHint();
    void RestoreSize();

private:
    engine::Routine HideHintLater();
    bool cleaned_ = false;
};

}  // namespace vandoria
