#pragma once
// Prepares a horizontal scroll of cards so that it can be scrolled both ways from the start:
// the last cards move to the front and the first card is centred.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace vandoria {

class UIInfiniteScrollSiblingsStarter : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> canvas;  // its width centres the content
    engine::Ref<engine::ScrollRect> scrollRect;
    int minimalChildCount = 5;
    int reorderLastChildren = 3;
    bool initByUser = false;

    // Called when the component exists: Init unless the owner calls it.
    void Awake() override;
    void Init();
    void ScrollPositionChanged(engine::Vector2) {}
};

}  // namespace vandoria
