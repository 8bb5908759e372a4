/*
 * Rearranges a scroll's cards once at start-up and shifts the content so that the original first
 * card sits in the middle. Awake runs Init unless initByUser is set, in which case the owner calls
 * it. A repeated Init would move cards and add the listener again.
 */
#include "ui/helpers/UIInfiniteScrollSiblingsStarter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace vandoria {

ENGINE_COPYABLE(UIInfiniteScrollSiblingsStarter);

void UIInfiniteScrollSiblingsStarter::Awake() {
    if (!initByUser) Init();
}

void UIInfiniteScrollSiblingsStarter::Init() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    if (!scrollRect || !scrollRect->content) return;
    engine::RectTransform* content = scrollRect->content.get();
    const int n = content->childCount();
    if (n <= minimalChildCount) return;
    const int k = reorderLastChildren;
    // Taking the last child each time keeps the cards' order: A B C D E F with k = 3 becomes D E F
    // A B C.
    for (int i = 0; i < k; ++i) content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
    const auto* firstChild = dynamic_cast<engine::RectTransform*>(content->GetChild(0));
    const float w = firstChild ? firstChild->rect().width : 0.0f;
    const auto* layout = scrollRect->GetComponentInChildren<engine::HorizontalOrVerticalLayoutGroup>(true);
    const float s = layout ? layout->spacing : 0.0f;
    const float c = canvas ? canvas->rect().width : 0.0f;
    // Moves left past k cards, k gaps and half a card, assuming equal widths. With c = 1000, w =
    // 200, s = 20 and k = 3 this is 500 - 700 - 60 = -260; the original first card's centre, at
    // 760 in the content, lands at 500.
    content->SetAnchoredPosition(engine::Vector2(c * 0.5f - w * (k + 0.5f) - s * k, 0.0f));
    engine::Ref<UIInfiniteScrollSiblingsStarter> self(this);
    scrollRect->onValueChanged.AddListener([self](engine::Vector2 p) {
        if (self) self->ScrollPositionChanged(p);
    });
}

}  // namespace vandoria
