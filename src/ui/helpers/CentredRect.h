#pragma once
// Rectangles of a fixed size placed from a point of their parent, and the rounded panel
// the screens draw on them.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

namespace vandoria {

// A new RectTransform under `parent` with centred anchors, `size` and its centre at `at`.
engine::RectTransform* CreateCentredRect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                         engine::Vector2 size);

// A new RectTransform under `parent` anchored at `anchor`, with `size`, its `pivot` at `at`.
engine::RectTransform* CreateAnchoredRect(const std::string& name, engine::RectTransform* parent,
                                          engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at,
                                          engine::Vector2 pivot = engine::Vector2(0.5f, 0.5f));

// A rounded panel of `colour` on `r` with corners of `radius` (at most half the shorter side).
engine::RoundedImage* AddRoundedPanel(engine::RectTransform* r, engine::Color colour, float radius, bool touch = false);

// A bold label of `fontSize` and `colour` on `r` that takes no touches; with `bestFitMin`
// above 0 it shrinks to fit its box, down to that size.
engine::Text* AddBoldLabel(engine::RectTransform* r, int fontSize, engine::Color colour,
                           engine::TextAnchor align = engine::TextAnchor::MiddleCenter, int bestFitMin = 0);

// A bold label in the middle of its box that takes no touches and runs past its width, under
// `parent` anchored at `anchor`, with `size`, its centre at `at`.
engine::Text* CreateBoldLabel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 at, engine::Vector2 size, int fontSize, engine::Color colour);

}  // namespace vandoria
