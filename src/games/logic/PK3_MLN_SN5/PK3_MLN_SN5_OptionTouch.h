#pragma once
// The recorder on each number button: an attempt and a card result for the count asked.
#include "engine/scene/Component.h"

namespace vandoria {

class PK3_MLN_SN5_OptionTouch : public engine::Behaviour {
public:
    // Bound to the number button, after its OptionTextual.
    void Touch();
};

}  // namespace vandoria
