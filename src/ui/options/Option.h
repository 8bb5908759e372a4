#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// An answer option of a list: only whether it is a right answer.
class Option : public engine::Behaviour {
public:
    bool correct = false;
};

}  // namespace vandoria
