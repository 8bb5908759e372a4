#pragma once

namespace engine {

class RectTransform;

// Layout sizes of a UI object, from the LayoutSources on it (axis 0 horizontal, 1 vertical).
struct LayoutUtility {
    static float GetMinSize(const RectTransform& rt, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    static float GetMinWidth(const RectTransform& rt) { return GetMinSize(rt, 0); }
    static float GetMinHeight(const RectTransform& rt) { return GetMinSize(rt, 1); }
    static float GetPreferredWidth(const RectTransform& rt) { return GetPreferredSize(rt, 0); }
    static float GetPreferredHeight(const RectTransform& rt) { return GetPreferredSize(rt, 1); }
    static float GetFlexibleWidth(const RectTransform& rt) { return GetFlexibleSize(rt, 0); }
    static float GetFlexibleHeight(const RectTransform& rt) { return GetFlexibleSize(rt, 1); }
    // A LayoutElement with ignoreLayout is on the object.
    static bool IgnoresLayout(const RectTransform& rt);
};

}  // namespace engine
