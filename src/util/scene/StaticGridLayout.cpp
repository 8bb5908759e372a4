/*
 * Divides the holder's rectangle into equal cells and sets each child's anchors, size and local
 * position from its index in the list. The overload without arguments gathers the holder's
 * children and passes them on; a caller may also supply its own list.
 */
#include "util/scene/StaticGridLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(StaticGridLayout);

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void StaticGridLayout::Start() {
    if (arrangeOnStart) Arrange();
}

void StaticGridLayout::Arrange() {
    std::vector<RectTransform*> children;
    engine::Transform* holder = transform();
    // A child without a RectTransform is left out and takes up no cell.
    for (int i = 0; i < holder->childCount(); ++i)
        if (auto* r = holder->GetChild(i)->gameObject()->GetComponent<RectTransform>()) children.push_back(r);
    Arrange(children);
}

void StaticGridLayout::Arrange(const std::vector<RectTransform*>& children) {
    auto* holder = GetComponent<RectTransform>();
    if (!holder || cols <= 0 || rows <= 0) return;  // no grid to place in
    const engine::Rect r = holder->rect();
    const float w = r.width / static_cast<float>(cols);
    const float h = r.height / static_cast<float>(rows);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        // A null entry still uses up its index, so its cell stays empty.
        if (!child) continue;
        // With 3 columns, index 4 lands in column 1 of row 1. Indices from rows * cols on continue
        // in rows above the rectangle.
        const int column = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        // Anchors at the centre keep the size exactly the size delta.
        child->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        child->SetSizeDelta(Vector2(w - 2.0f * padding, h - 2.0f * padding));
        child->localPosition = Vector3(r.xMin() + w * (static_cast<float>(column) + 0.5f),
                                       r.yMin() + h * (static_cast<float>(row) + 0.5f), 0.0f);
    }
}

}  // namespace vandoria
