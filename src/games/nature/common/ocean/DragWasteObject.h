#pragma once
// A piece of waste the child drags into the companion's basket. It follows the finger while
// its depth moves to the basket's, grows or shrinks with its distance to the basket, and once
// it has sunk to the basket's height it settles there and reports itself collected, once.
#include <functional>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include "games/nature/common/ocean/WasteType.h"

namespace vandoria {

class DragWasteObject;

// Sends the presses on a piece's touch sphere (a child) to the piece.
class DragWasteTouch : public engine::Behaviour {
public:
    engine::Ref<DragWasteObject> piece;
    engine::Ref<DragWasteObject> handed;  // the piece behind that took this press, if any
    void OnMouseDown() override;
    void OnMouseUp() override;
};

class DragWasteObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> basket;  // where the piece flies to (the basket target)
    engine::Ref<engine::Rigidbody> _rigidbody;
    float movementDuration = 0.5f;
    float dragValueOnDrop = 30.0f;
    float scaleMultiplier = 50.0f;
    float maxDistance = 50.0f;
    engine::Ref<engine::Transform> t;
    engine::Vector3 originalScale;
    engine::Ref<engine::Camera> cam;

    bool dropped = false;  // settled in the basket
    std::function<void(engine::GameObject*)> onCollected;
    bool onCollectedInvoked = false;
    bool canDrag = true;
    WasteType wasteType = WasteType::PLASTIC;
    engine::AudioClipPtr pickClip;
    engine::AudioClipPtr dropClip;
    std::vector<engine::AudioClipPtr> hitClips;
    float lastHitPlayedTime = -std::numeric_limits<float>::infinity();
    float delayToPlaySameHitAgain = 10.0f;
    engine::Ref<engine::GameObject> highlight;  // hidden once grabbed

    bool isWasteOnAnimal = false;
    engine::Vector3 scaleOnBasket{1.0f, 1.0f, 1.0f};
    float initialDistanceToBasket = 0.0f;
    engine::Vector3 scaleDiffToBasket;

    bool initialized = false;
    std::function<void()> wasteOverBasket;
    engine::Ref<engine::SphereCollider> m_sphereCollider;  // the touch sphere
    float sphereColliderInitialRad = 0.0f;
    bool isDragging = false;
    float interpolator = 0.0f;  // how far the depth has gone to the basket's, 0 to 1
    engine::Vector3 lastInputPos;
    engine::Coroutine disablingFalling;

    // Called when created: own placement, body, scale and the main camera.
    void Awake() override;
    // First run (a worn piece's when the game switches it on): clips, the worn piece's
    // distance and scale to the basket, the touch sphere tripled; presses count from now.
    void Start() override;
    // After every update: the held piece follows the finger; one low enough settles.
    void LateUpdate() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The scale from the distance to the basket.
    void RefreshScale();
    void EnableDrag() { canDrag = true; }
    void DisableDrag() { canDrag = false; }
    float DistanceToBasket() const;
    // Whether a press now starts a drag.
    bool TakesDrag() const { return initialized && canDrag && isActiveAndEnabled(); }
    // The nearest piece under the pointer that takes a drag, looking past pieces that do not
    // (dragging off, or settled in the basket); null when something else is in the way.
    static DragWasteObject* DraggableUnderPointer();

private:
    engine::Ref<DragWasteObject> handedPress;  // the piece behind that took a press on this one
    void Press();
    void Release();
    void Contact(engine::GameObject* other);
    void Collected();
    engine::Routine FinishMovement();
    engine::Routine DisableFalling();
    // The screen depth of a world point.
    float Depth(const engine::Vector3& world) const;
};

}  // namespace vandoria
