#pragma once
// One numbered tower of the ring toss: tower N has N segments under "tower_segments" and
// takes N rings. A ring tagged "HIT" entering its trigger counts on the game and lights the
// next segment; after the last one the tower closes (its trigger off, its number grown).
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class RIN_Tower : public engine::Behaviour {
public:
    int towerNumber = 0;
    engine::Ref<engine::BoxCollider> boxCollider;
    std::vector<engine::Ref<engine::MeshRenderer>> segments;
    std::vector<engine::Color> originalSegmentColors;
    int currentSegment = 0;
    int segmentToShine = 0;
    engine::Ref<engine::Transform> numberTransform;
    engine::Color completeColor{1.0f, 0.78f, 0.0f, 1.0f};

    // Called when the tower is created: its collider, segments, their colours and number.
    void Awake() override;
    // Called when it first becomes active: the hint hand hides.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Number back to scale 1, first segment next, collider on, segments' own colours.
    void Restore();
    void Hit();
    // In Arabic: the number object hidden and a copy of `arabic` shown in its place.
    void SetARNumber(engine::Transform* arabic);
    bool full() const { return boxCollider && !boxCollider->enabled(); }

private:
    engine::Routine Shine();
    engine::Coroutine shine_;
};

}  // namespace vandoria
