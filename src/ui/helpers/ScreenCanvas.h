#pragma once
// The screens' canvas: an overlay sized in physical units (96 dpi where the screen tells
// none) that takes taps, made inactive so the behaviours added to it wake once their
// references are in place.
#include <string>

#include "engine/ui/RectTransform.h"

namespace vandoria {

// The canvas's root; the object holds its `CanvasScaler`, `Canvas` and `GraphicRaycaster`.
engine::RectTransform* CreateScreenCanvas(const std::string& name, int sortingOrder,
                                          engine::Transform* parent = nullptr);

}  // namespace vandoria
