#pragma once
// Four border pieces stretched each frame, each about its own pivot, until its inner edge
// meets the target rectangle: a frame around a picture whose size is not known in advance.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class FillBorders : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> leftBorder;
    engine::Ref<engine::RectTransform> rightBorder;
    engine::Ref<engine::RectTransform> topBorder;
    engine::Ref<engine::RectTransform> bottomBorder;

    // Called each frame: the borders' scales are changed so their inner edges meet the target.
    void Update() override;

    // The bounding box of a rectangle's four world corners.
    static engine::Rect WorldRect(const engine::RectTransform& r);
};

}  // namespace vandoria
