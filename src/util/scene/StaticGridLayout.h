#pragma once
// Places a holder's children in a fixed grid of `cols` columns and `rows` rows, row 0 at the
// bottom, each child centred in its cell and sized to the cell less twice `padding`.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class StaticGridLayout : public engine::Behaviour {
public:
    float padding = 0.0f;
    int rows = 1;
    int cols = 1;
    bool arrangeOnStart = true;

    // Called before the first update: arranges the children when `arrangeOnStart`.
    void Start() override;

    // The holder's direct children, in child order (active or not).
    void Arrange();
    void Arrange(const std::vector<engine::RectTransform*>& children);
};

}  // namespace vandoria
