/*
 * Creates the interface pieces the parents' screens are assembled from. Box and Stretch make a
 * rectangle, and the others add components to one or, for Label, to a new child.
 */
#include "parents/ParentsUiKit.h"

#include "core/view/ViewManager.h"

namespace vandoria::parentsui {

using namespace engine;

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // Both anchors are the same point, so the size delta is the rectangle's actual size.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

RectTransform* Stretch(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(min, max);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // With the anchors apart, a zero size delta makes the rectangle exactly the area between them,
    // and it follows the parent's size.
    rt->SetSizeDelta(Vector2());
    rt->SetAnchoredPosition(Vector2());
    return rt;
}

Image* Fill(RectTransform* rt, Color color, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Text* Label(Transform* parent, const std::string& text) {
    RectTransform* rt = Stretch("Text", parent, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = 18;
    t->resizeTextForBestFit = true;
    t->alignment = TextAnchor::MiddleCenter;
    // A label lets touches through, so one laid over a button does not block it.
    t->raycastTarget = false;
    return t;
}

Button* MakeButton(RectTransform* rt, Color color, std::function<void()> onClick) {
    // The image must take raycasts, or the button would never receive a touch.
    Image* image = Fill(rt, color, true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    button->onClick.AddListener(std::move(onClick));
    return button;
}

CanvasGroup* ClosedGroup(RectTransform* rt) {
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    ViewManager::TurnOffCanvasGroup(group);
    return group;
}

}  // namespace vandoria::parentsui
