/*
 * Finds the minimum, preferred and flexible size of a RectTransform by asking the active
 * LayoutSource components on its object. The highest priority decides, the larger value wins
 * between equals, and the size is zero when no source gives one.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

namespace {
template <class F>
float Property(const RectTransform& rt, F get, float fallback) {
    float value = fallback;
    // Starts at the lowest int so that a source with a negative priority can still replace the
    // fallback.
    int best = INT_MIN;
    for (auto& c : rt.gameObject()->components()) {
        auto* src = dynamic_cast<LayoutSource*>(c.get());
        if (!src) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        float v = get(*src);
        // A negative size means the source has no opinion. It is skipped before its priority
        // counts, so with 50 at priority 0, and -1 and 30 at priority 1, the result is 30, though
        // 50 is larger.
        if (v < 0) continue;
        int p = src->layoutPriority();
        if (p > best) {
            value = v;
            best = p;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const LayoutSource& s) { return s.minWidth(); }, 0.0f)
                     : Property(
                           rt, [](const LayoutSource& s) { return s.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    float pref = axis == 0 ? Property(
                                 rt, [](const LayoutSource& s) { return s.preferredWidth(); }, 0.0f)
                           : Property(
                                 rt, [](const LayoutSource& s) { return s.preferredHeight(); }, 0.0f);
    // The preferred size is raised to the minimum: 20 preferred with a minimum of 35 gives 35.
    float mn = GetMinSize(rt, axis);
    return pref > mn ? pref : mn;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const LayoutSource& s) { return s.flexibleWidth(); }, 0.0f)
                     : Property(
                           rt, [](const LayoutSource& s) { return s.flexibleHeight(); }, 0.0f);
}

// One enabled LayoutElement with the flag is enough; a disabled one has no say.
bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    for (auto* e : rt.gameObject()->GetComponents<LayoutElement>())
        if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine
