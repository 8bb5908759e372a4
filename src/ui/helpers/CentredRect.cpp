/*
 * Builds rectangles in code and puts panels or labels on them. The creating functions give both
 * anchors the same point, so the size delta is the full size and doesn't stretch with the parent.
 * The adding functions attach a graphic to a rectangle that exists already and return it for
 * further settings.
 */
#include "ui/helpers/CentredRect.h"

#include "engine/scene/GameObject.h"

namespace vandoria {

using engine::RectTransform;
using engine::Vector2;

RectTransform* CreateCentredRect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return rt;
}

RectTransform* CreateAnchoredRect(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 size,
                                  Vector2 at, Vector2 pivot) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetAnchors(anchor, anchor);
    // The position is that of the pivot. With anchor and pivot both at (0, 1) and a position of
    // (10, -10), the top left corner sits 10 right of and 10 below the parent's.
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}

engine::RoundedImage* AddRoundedPanel(RectTransform* r, engine::Color colour, float radius, bool touch) {
    auto* img = r->gameObject()->AddComponent<engine::RoundedImage>();
    img->color = colour;
    img->round = false;
    img->radius = radius;
    img->raycastTarget = touch;
    return img;
}

engine::Text* AddBoldLabel(engine::RectTransform* r, int fontSize, engine::Color colour, engine::TextAnchor align,
                           int bestFitMin) {
    auto* text = r->gameObject()->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->fontStyle = engine::FontStyle::Bold;
    text->color = colour;
    text->alignment = align;
    text->raycastTarget = false;
    // The font size becomes the upper bound: size 30 with a minimum of 12 settles between the two.
    // At 0 the size stays fixed.
    if (bestFitMin > 0) {
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = bestFitMin;
        text->resizeTextMaxSize = fontSize;
    }
    return text;
}

engine::Text* CreateBoldLabel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 at, engine::Vector2 size, int fontSize, engine::Color colour) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    // The minimum for best fit is left at 0 here, so a long text keeps its size and overflows
    // instead of shrinking.
    auto* text = AddBoldLabel(rt, fontSize, colour);
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return text;
}

}  // namespace vandoria
