#pragma once
// A rectangle of a fixed size placed from its parent's centre.
#include <string>

#include "engine/ui/RectTransform.h"

namespace vandoria {

// A new RectTransform under `parent` with centred anchors, `size` and its centre at `at`.
engine::RectTransform* CreateCentredRect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                         engine::Vector2 size);

}  // namespace vandoria
