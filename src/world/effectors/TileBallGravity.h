#pragma once
// A ball on a kinesthetic decoration: whether it falls under gravity.
#include "engine/scene/Component.h"

namespace vandoria {

class TileBallGravity : public engine::Behaviour {
public:
    bool gravity = false;
};

}  // namespace vandoria
