#pragma once
// The tool scenes' few building blocks: a canvas with its camera, labels, push buttons and
// drop-downs, placed by anchor in the canvas's 1280 x 800 reference units.
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria::devui {

inline const engine::Color INK = engine::Color::FromBytes(51, 51, 51);
inline const engine::Color SKY = engine::Color::FromBytes(232, 239, 250);
inline const engine::Color BLUE = engine::Color::FromBytes(50, 203, 244);

// The scene's camera (a calm light background) and its canvas, which takes taps.
engine::RectTransform* Canvas(const std::string& name);
// A rectangle between two anchor corners of `parent` (fractions, y from the bottom).
engine::RectTransform* Area(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                            engine::Vector2 max);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A rounded button of `colour` with a white bold caption.
engine::Button* PushButton(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max,
                           const std::string& caption, engine::Color colour = BLUE);
engine::Dropdown* DropDown(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                           engine::Vector2 max);

}  // namespace vandoria::devui
