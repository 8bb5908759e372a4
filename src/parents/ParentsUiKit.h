#pragma once
// Small builders for the parents' area's screens: rectangles, labels, buttons and groups.
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria::parentsui {

// A rectangle anchored at `anchor` (pivot in its centre).
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 at, engine::Vector2 size);
// A rectangle stretched between two anchors, with no offsets.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                               engine::Vector2 max);
engine::Image* Fill(engine::RectTransform* rt, engine::Color color, bool raycast = false);
// A centred best-fit label filling `parent`; 18 px at least for grown-ups.
engine::Text* Label(engine::Transform* parent, const std::string& text = {});
// A button on `rt` with an image of `color` calling `onClick`.
engine::Button* MakeButton(engine::RectTransform* rt, engine::Color color, std::function<void()> onClick);
// A closed canvas group on `rt` (alpha 0, no raycasts).
engine::CanvasGroup* ClosedGroup(engine::RectTransform* rt);

}  // namespace vandoria::parentsui
