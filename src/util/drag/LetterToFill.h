#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "util/drag/LetterDraggingPoint.h"

namespace vandoria {

// A letter shape covered by target points (its children with circular 2D colliders):
// dropped elements fill them, and once enough are filled the filled letter fades in.
class LetterToFill : public engine::Behaviour {
public:
    int filledPoints = 0;
    int maxPoints = 0;
    int minPointsToComplete = 0;
    engine::Ref<engine::SpriteRenderer> outline;
    engine::Ref<engine::SpriteRenderer> letterShape;
    std::function<void()> onEndFilling;
    int difficult = 1;
    std::vector<engine::Ref<engine::CircleCollider2D>> pointsColliders;
    std::vector<int> percetageToFillByLevel;

    // Called before the first frame: the points, the difficulty, the share, the outline fading in.
    void Start() override;
    void SetDifficult();
    void SetMinPointsToComplete();
    void AddFilledPoint();
    void EndFilling();
    // Each point becomes two half-width points side by side.
    void DuplicateColliders();
    // The points not in use, in hierarchy order.
    std::vector<LetterDraggingPoint*> GetPointsColliders() const;

private:
    engine::Routine Fade(engine::Ref<engine::SpriteRenderer> r, float from, float to, float seconds);
};

}  // namespace vandoria
