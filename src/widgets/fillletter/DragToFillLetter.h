#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "engine/ui/GraphicRaycaster.h"

#include "util/behaviours/RememberShake.h"
#include "util/drag/ElementsToDrag.h"
#include "util/drag/LetterDraggingPoint.h"
#include "util/scene/Tags.h"
#include "widgets/drag/Drag2DWithAction.h"

namespace vandoria {

class FillLetterWithElementsDynamic;

// A tray element dragged onto a letter: tilted while held, kept above its start height with
// its shadow fading, and on release placed on the nearest free point (or turned into a
// splash for the paint brush) while a fresh copy refills its tray slot.
class DragToFillLetter : public Drag2DWithAction {
public:
    std::string id;
    Tags elementToHitTag = Tags::LETTER;
    bool dropElement = false;
    std::string elementsToDropPath;
    std::vector<engine::Ref<engine::PolygonCollider2D>> colliders;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    float shadowOpacityThreshold = 4;
    engine::Color shadowColor = engine::Color::black();
    float shadowDistancePercentage = 0;
    float shadowOpacity = 0;
    engine::Vector3 shadowInitScale;
    engine::Vector3 shadowPos;
    std::function<void()> onMissDrop, onSuccessDrop;
    engine::Ref<RememberShake> shakeScr;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ElementsToDrag> elementsToDrag;
    engine::Ref<FillLetterWithElementsDynamic> fillLetterWithElementsDynamic;
    engine::Ref<engine::GraphicRaycaster> m_Raycaster;
    bool canDrag = false;
    float maxDegrees = 90;
    engine::Coroutine rotate;

    struct State {
        bool droppedWrongSpace = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // Set whenever an element goes back with the wrong sound; the game reads and clears it.
    static inline bool& droppedWrongSpace = state().droppedWrongSpace;

    void Creation() override;
    void StartStep() override;
    void DragStep() override;
    void PressStep() override;
    void ReleaseStep() override;
    void ReturnToInitialPos(const std::string& soundType) override;
    // Called when enabled: shows its shadow.
    void OnEnable() override;

    void OnHitElement();
    void UpdateShadow();
    void MoveToLetterPoint(LetterDraggingPoint* point);
    void CreateElementToDrop(LetterDraggingPoint* point);
    engine::Routine RotateOnClick();
    engine::Routine InterpolateToPosition(engine::Ref<engine::GameObject> object, engine::Vector3 target);
    void DestroyColliders();

private:
    int Difficulty() const;
    engine::Vector3 PlacedScale(const engine::Vector3& s) const;
};

}  // namespace vandoria
