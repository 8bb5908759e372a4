#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// Places UI elements in rows over its rectangle (first row on top, each row spread over
// the width) and shrinks them all alike until neighbours keep `marging` apart.
class ControlledLayout : public engine::Behaviour {
public:
    std::vector<std::vector<engine::Ref<engine::RectTransform>>> rows;
    int currentRow = -1;  // none
    engine::Ref<engine::RectTransform> rect;
    float marging = 1.0f;

    // Before the first frame: takes its own rectangle.
    void Start() override;
    // Each frame: Arrange.
    void Update() override { Arrange(); }

    void Row();
    void Add(engine::RectTransform* element);
    // Destroys every UI object below the layout and forgets the rows.
    void Clear();
    void Arrange();
    // The scale that keeps A's right edge and B's left edge `marging` apart; negative
    // (an error) when their centres are too close.
    float ComputeFittingScale(float aX, float aW, float bX, float bW) const;
};

}  // namespace vandoria
