#pragma once

namespace engine {

class RectTransform;

// Runs layouts: sizes are gathered children first (CalculateLayoutInput), then controllers
// set rectangles parents first (SetLayout), horizontally and then vertically.
struct LayoutRebuilder {
    // Lays out `root` and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Lays out, under `root`, the layouts whose inputs changed since their last layout
    // (all of them with `everything`), each from its layout root (the highest layout group
    // in an unbroken chain of parents with layout groups).
    static void RebuildChanged(RectTransform& root, bool everything);
};

}  // namespace engine
