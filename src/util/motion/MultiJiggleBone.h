#pragma once
// Marks a bone of a jiggle chain; the MultiJiggleBones on the chain's root moves it.
#include <vector>

#include "engine/scene/Component.h"

namespace vandoria {

class MultiJiggleBone : public engine::Behaviour {
public:
    // The next bone of the chain; when empty at the root's start, the first child bone.
    engine::Ref<MultiJiggleBone> tail;
    // Further bones tied to this one by a distance link.
    std::vector<engine::Ref<MultiJiggleBone>> attatch;
    // The bone's slot in the root's arrays, set when the root starts.
    int index = -1;
};

}  // namespace vandoria
