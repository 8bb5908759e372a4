#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// A target point of a LetterToFill; `inUse` once an element fills it.
class LetterDraggingPoint : public engine::Behaviour {
public:
    bool inUse = false;
};

}  // namespace vandoria
