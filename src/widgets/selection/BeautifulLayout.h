#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// Arranges its children in an automatic grid over its rectangle (about as many columns
// as suit its shape, rows from the top, a short last row spread over the width) and
// shrinks them when the closest two are nearer than an element's size.
class BeautifulLayout : public engine::Behaviour {
public:
    int margin = 5;
    bool singleColumn = false;  // not read
    float elementSize = 0.0f;
    engine::Ref<engine::RectTransform> rect;

    void Start() override;
    // Each frame: ArrangeAuto.
    void Update() override { ArrangeAuto(); }
    void ArrangeAuto();
};

}  // namespace vandoria
