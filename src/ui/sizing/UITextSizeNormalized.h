#pragma once
// Gives a group of best-fit texts one largest size: the smallest that any of them used,
// in canvas units, one frame after it starts.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UITextSizeNormalized : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::Text>> uiTextGroup;

    // Called before the first frame: starts the normalising routine.
    void Start() override;

private:
    engine::Routine Normalize();
};

}  // namespace vandoria
