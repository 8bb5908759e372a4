/*
 * Elements are kept twice: as children of this transform, and as references in `rows`, which alone
 * decide their places. `Add` and `Clear` change both together. Each frame `Arrange` first sets all
 * positions, then looks for the tightest pair of neighbours in a row or between rows, and lastly
 * gives one scale to all elements.
 */
#include "widgets/selection/ControlledLayout.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ControlledLayout);

using engine::RectTransform;

void ControlledLayout::Start() { rect = gameObject()->GetComponent<RectTransform>(); }

// The new row becomes the target of later `Add` calls. Even while empty it takes its share of the
// height, since `Arrange` divides by the number of rows.
void ControlledLayout::Row() {
    rows.emplace_back();
    currentRow = static_cast<int>(rows.size()) - 1;
}

// A null element is ignored, and the first element opens a row by itself.
void ControlledLayout::Add(RectTransform* element) {
    if (!element) return;
    if (currentRow < 0) Row();
    rows[static_cast<size_t>(currentRow)].emplace_back(element);
    element->SetParent(transform(), false);
}

void ControlledLayout::Clear() {
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = transform()->childCount() - 1; i >= 0; --i) engine::Destroy(transform()->GetChild(i)->gameObject());
    rows.clear();
    currentRow = -1;
}

// `aW` and `bW` are half-sizes, measured from the centres. `m` is the middle between A's right and
// B's left edge, and each side may reach to half of `marging` before it. Centres 0 and 100 with
// half-sizes 60 and `marging` 1 give m = 50 and a scale of 49.5 / 60 = 0.825. A side without size
// sets no limit.
float ControlledLayout::ComputeFittingScale(float aX, float aW, float bX, float bW) const {
    const float m = (aX + aW + bX - bW) / 2.0f;
    const float sa = (m - marging / 2.0f - aX) / aW;
    const float sb = (bX - m - marging / 2.0f) / bW;
    if (aW > 0.0f && bW > 0.0f) return std::min(sa, sb);
    if (aW > 0.0f) return sa;
    if (bW > 0.0f) return sb;
    return 1.0f;
}

void ControlledLayout::Arrange() {
    if (!rect) rect = gameObject()->GetComponent<RectTransform>();
    if (!rect || currentRow < 0) return;
    const engine::Rect r = rect->rect();
    const int R = static_cast<int>(rows.size());
    for (int i = 0; i < R; ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        // Two rows in a height of 200 get their centres at 150 and 50 above the bottom edge.
        const float cy = r.y + r.height * (static_cast<float>(R - i) - 0.5f) / static_cast<float>(R);
        const int m = static_cast<int>(row.size());
        for (int j = 0; j < m; ++j) {
            if (!row[static_cast<size_t>(j)]) continue;
            const float cx = r.x + (static_cast<float>(j) + 0.5f) * r.width / static_cast<float>(m);
            row[static_cast<size_t>(j)]->localPosition = engine::Vector3(cx, cy, 0.0f);
        }
    }
    float s = 1.0f;
    // Keeps the smallest scale any pair needs. A false result ends `Arrange` before scales are
    // written, so the elements keep their earlier scale at the new positions.
    auto fit = [&](float aC, float aH, float bC, float bH) {
        if (bC - bH - (aC + aH) >= marging) return true;  // apart enough at scale 1
        const float f = ComputeFittingScale(aC, aH, bC, bH);
        if (f < 0.0f) {
            engine::Debug::LogError("resulting scale is less than 0");
            return false;
        }
        s = std::min(s, f);
        return true;
    };
    // Centre and half height of the row above, carried along for the vertical comparison.
    float prevCy = 0.0f, prevHalf = 0.0f;
    for (int i = 0; i < R; ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        float tallest = 0.0f;
        for (size_t j = 0; j < row.size(); ++j) {
            if (!row[j]) continue;
            const engine::Vector2 size = row[j]->rect().size();
            tallest = std::max(tallest, size.y / 2.0f);
            if (j > 0 && row[j - 1]) {
                const float aX = row[j - 1]->localPosition.x, aW = row[j - 1]->rect().size().x / 2.0f;
                if (!fit(aX, aW, row[j]->localPosition.x, size.x / 2.0f)) return;
            }
        }
        const float cy = r.y + r.height * (static_cast<float>(R - i) - 0.5f) / static_cast<float>(R);
        // Rows run downwards: the lower row is "A", the upper one "B".
        if (i > 0 && !fit(cy, tallest, prevCy, prevHalf)) return;
        prevCy = cy;
        prevHalf = tallest;
    }
    // `s` starts at 1 on each pass, so elements never grow past it and return to it once there is
    // room again.
    for (const auto& row : rows)
        for (const auto& e : row)
            if (e) e->localScale = engine::Vector3(s, s, s);
}

}  // namespace vandoria
