#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

// One star of a cursive letter's template: yellow when earned, grey otherwise.
class UIStarCursiveLetter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> star;
    engine::Color grey{0.78f, 0.78f, 0.8f, 1.0f};
    engine::Color yellow{1.0f, 0.78f, 0.18f, 1.0f};

    void SetCompleted();
    void SetUncompleted();
};

}  // namespace vandoria
