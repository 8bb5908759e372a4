/*
 * Applies the configured anchors and offsets to each rectangle, then switches itself off unless it
 * has to keep holding them.
 */
#include "activity/finish/widgets/ActivityLevelCompletedResponsiveFix.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ActivityLevelCompletedResponsiveFix);

void ActivityLevelCompletedResponsiveFix::Update() {
    for (const RectTransformResponsiveFix& fix : rectsToAdjust) {
        engine::RectTransform* rt = fix.rectTransform.get();
        if (!rt) continue;
        if (fix.anchorPointsAdjust) rt->SetAnchors(fix.anchorMin, fix.anchorMax);
        if (fix.offsetAdjust) {
            rt->SetOffsetMin(fix.offsetMin);
            // The upper offset is negated because inward is negative there: 40 becomes -40.
            rt->SetOffsetMax(-fix.offsetMax);
        }
    }
    if (!debug && !isIphoneX) SetEnabled(false);
}

}  // namespace vandoria
