#pragma once
// Pieces the login and sign-up scene's builders share.
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria::lsuparts {

// A centred, unclickable 20-point text filling [min, max] of its parent.
engine::Text* AddText(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max,
                      const std::string& text = {});
// A control centred in the part of its parent between the two anchors, at a stand-in size
// until the hub sizes it (so the hub's size is the control's whole size).
engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                              engine::Vector2 max);
// A view filling its parent, hidden and closed to input until the view machine shows it.
engine::CanvasGroup* AddView(const std::string& name, engine::Transform* parent);

}  // namespace vandoria::lsuparts
