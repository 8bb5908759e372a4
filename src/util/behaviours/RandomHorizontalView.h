#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// A random mirror image: when it starts the object's local scale becomes (1, 1, 1) or, for
// about half of the objects, (-1, 1, 1).
class RandomHorizontalView : public engine::Behaviour {
public:
    // Called before the first frame.
    void Start() override;
};

}  // namespace vandoria
