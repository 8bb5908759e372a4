#pragma once
// One item of a ScrollRectSnap carousel: its neighbours (wrapping around), its drawing
// order through its own canvas, the owner's activation callbacks, and a tap that asks the
// carousel to travel to it.
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace vandoria {

class ScrollRectSnap;

class ScrollRectSnapItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> t;
    engine::Ref<engine::Canvas> cv;  // taken on first use
    engine::Ref<ScrollRectSnapItem> leftSibling;
    engine::Ref<ScrollRectSnapItem> rightSibling;
    int siblingIndex = 0;
    int scrollItemIndex = 0;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    engine::Ref<ScrollRectSnap> scrollRectSnap;

    // Called before the first frame: its transform, index and neighbours in the content.
    void Start() override;
    // A tap on the item: "Clicked item", then the carousel travels to it.
    void OnPointerClick(engine::PointerEventData& data) override;

    void Init(ScrollRectSnap* snap, int index);
    // The drawing order of the item's canvas (nothing without one).
    void SetSortingOrder(int sortingOrder);
    void ActivatedCard();
    void DeactivatedCard();
};

}  // namespace vandoria
