#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"

namespace vandoria {

// A 2D item dragged on the z = 0 plane; released over other 2D colliders it calls its hit
// action, released over nothing (or only itself) it goes back with the wrong sound. Each
// step is overridable.
class Drag2DWithAction : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _transform;
    std::function<void()> onHitElementAction;
    std::vector<engine::Ref<engine::Collider2D>> lastHits;
    engine::Vector3 initPos, initLocalPos;
    engine::Quaternion initRotation;
    engine::Vector3 initDragPos;
    engine::Vector3 hittedPos;
    engine::Ref<engine::GameObject> hittedObject;  // for subclasses; never set here

    void Awake() override { Creation(); }
    void Start() override { StartStep(); }
    void OnMouseDown() override { PressStep(); }
    void OnMouseDrag() override { DragStep(); }
    void OnMouseUp() override { ReleaseStep(); }

    // The six overridable steps. Creation: the object's placement. Start: the initial pose.
    virtual void Creation();
    virtual void StartStep();
    // Onto the finger on the z = 0 plane.
    virtual void DragStep();
    virtual void PressStep();
    virtual void ReleaseStep();
    // Back to where the drag began; "SUCCESS_SOUND" or "WRONG_SOUND" plays that sound.
    virtual void ReturnToInitialPos(const std::string& soundType);

    // The other 2D colliders under the finger (none of this object or its children), in
    // the engine's order; sets hittedPos when anything is there.
    std::vector<engine::Collider2D*> HasHittedSomething();
    engine::Vector3 GetHitPosition() const { return hittedPos; }
    void SetHitPosition();
    engine::GameObject* GetHittedObject() const { return hittedObject.get(); }
    const std::vector<engine::Ref<engine::Collider2D>>& getLastHits() const { return lastHits; }
};

}  // namespace vandoria
