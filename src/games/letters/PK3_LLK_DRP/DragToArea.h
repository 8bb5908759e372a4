#pragma once
// A toy the child drags in the over-and-under room. Pressed, it comes a little toward the
// camera; the right toy follows the finger on the camera-facing plane through it and lands in
// its target box once the finger's ray crosses that box; let go elsewhere it goes back to
// where it was grabbed. A toy that is not the right one reports an error on the press and
// stays put.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandoria {

class DragToArea : public engine::Behaviour {
public:
    static constexpr float OUTLINE_SCALE = 1.12f;

    bool dragging = false;
    engine::Vector3 lastMousePosition;  // on the drag plane
    engine::Vector3 initPos;
    float limit = 1.0f;  // the marker's radius in the editor
    float toOffset = 0.0f;
    engine::Vector3 lastPos;  // the logical position when grabbed
    float nearOffset = 1.0f;
    float offsetVelocity = 1.0f;
    std::function<void()> onComplete, onError, onObjectGrab;
    engine::Ref<engine::BoxCollider> target;
    bool rightOption = true;
    bool center = false;
    engine::Ref<engine::AudioSource> grabSound, putSound;
    engine::Vector3 downOffset;  // position to the footing, in world space
    float approch = 0.0f;
    engine::Vector3 P;  // the logical position; the drawn one adds the approach
    bool clicked = false;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // An "outline" child under every mesh renderer of the toy, its mesh drawn with `material`.
    void CreateOutlines(const engine::MaterialPtr& material);
    void ResetPos();
    void ReleaseGrab();

    // The world point of the centre of the bottom face of the toy's box collider (its
    // position without one).
    engine::Vector3 Footing() const;
    // Where `box` puts a toy dropped with its footing at `footing`: x and z at the box's
    // centre (`centre`) or held within a quarter of its size around it, y on its bottom face.
    static engine::Vector3 DropPoint(const engine::BoxCollider& box, const engine::Vector3& footing, bool centre);

private:
    bool PointerOnPlane(const engine::Vector3& through, engine::Vector3& point) const;
};

}  // namespace vandoria
