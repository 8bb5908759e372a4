#pragma once
// The television layout: on a television it sizes and places the listed rects in fractions
// of the screen, ten times a second from one second after it starts.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class LandscapeHandler : public engine::Behaviour {
public:
    static constexpr float FIRST_DELAY = 1.0f;
    static constexpr float INTERVAL = 0.1f;

    struct LandscapeElement {
        engine::Ref<engine::RectTransform> rect;
        engine::Vector2 toGrid;       // size: screen width / x, screen height / y
        engine::Vector2 anchoredPos;  // anchored position, the same way
        std::string rectName;         // looked up while `rect` is empty
    };
    struct LandscapeElementGroup {
        std::string section;
        std::vector<LandscapeElement> elements;
    };
    std::vector<LandscapeElementGroup> elementsGroups;

    void Start() override;
    void Adjust();
    // (width / cols, height / rows) of the data store's screen, 0 where a divisor is 0; on
    // an iPhone times the dpi scale.
    engine::Vector2 ToGrid(const engine::Vector2& divisors) const;
    static engine::Vector2 ToGrid(const engine::Vector2& divisors, float width, float height, float scale);

private:
    engine::Routine Run();
};

}  // namespace vandoria
